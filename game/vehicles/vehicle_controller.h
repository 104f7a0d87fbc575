#pragma once
// VehicleController: the base of the per-kind driving controllers, lent from the pool while the
// player drives. Init switches the control panel and the vehicle camera and starts the engine
// sound; each physics step lets the driver regenerate, keeps the traffic around physical, and
// switches the engine off and throws the driver out while the vehicle is deep in water.

#include <functional>
#include <string>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "game/camera/modes/modes_type.h"
#include "game/vehicles/vehicle_kinds.h"

namespace engine {
class AudioSource;
class Rigidbody;
struct Contact;
}  // namespace engine
namespace game::character::player {
class Player;
}

namespace game::vehicles {

class DrivableVehicle;
class VehicleSpecific;

class VehicleController : public engine::Component {
public:
    static constexpr float MagicConstant = 0.083f;
    static constexpr const char* DrowningText = "You are drowning.";

    camera::Modes::Type CameraModeType = camera::Modes::Type::ThirdPersonVehicle;
    std::string ConfigName = "Default";
    VehicleType Type = VehicleType::Car;
    engine::Ref<engine::AudioSource> EngineAudioSource;
    engine::Ref<engine::AudioSource> BrakeAudioSource;
    bool IsInitialized = false;
    engine::Ref<engine::Rigidbody> MainRigidbody;
    engine::Ref<vehicles::DrivableVehicle> DrivableVehicle;
    engine::Vec3 primordialCenterOfMass{0};
    engine::Ref<vehicles::VehicleSpecific> VehicleSpecific;
    bool engineEnabled = true;
    bool IsPanelSwitched = false;

    virtual VehicleType GetVehicleType() const { return Type; }
    virtual void Init(vehicles::DrivableVehicle& vehicle);
    virtual void Animate(vehicles::DrivableVehicle& vehicle) {}
    void DeInit() {
        DeInit([] {});
    }
    virtual void DeInit(std::function<void()> callbackAfterDeInit);
    virtual void StopVehicle(bool inMoment) {}
    virtual void Particles(const engine::Contact& contact) {}
    virtual void EnableEngine() { engineEnabled = true; }
    virtual void DisableEngine() { engineEnabled = false; }
    virtual bool EnabledToExit() { return true; }
    virtual void DropFrom() {}
    virtual void Drowning();
    virtual void SetCameraFollowTarget(vehicles::DrivableVehicle& vehicle);

    /// A release put off (a car's door closing) has not run yet.
    bool IsDeInitPending() const { return deInitPending; }
    /// Ends a put-off release now: with `runCallback` as it would have ended, else quietly (the
    /// vehicle is going back to its pool, or taken again before the door shut).
    void FinishPendingDeInit(bool runCallback);

protected:
    void OnStep() override;
    /// Runs the base release after `delay` seconds, unless finished or dropped before.
    void DeferDeInit(float delay, std::function<void()> callbackAfterDeInit);

    character::player::Player* player = nullptr;
    std::function<void()> deInitAction;
    bool deInitPending = false;
};

}  // namespace game::vehicles
