#pragma once
// DummyDriver: the visible driver of a traffic vehicle. A pooled figure model posed on the seat
// like the vehicle part's seat skeleton, a pooled hit-box at its hips that lets the driver be shot,
// and the way out: pulled out by the player or leaving a police car, the figure becomes a walking
// NPC (lent from DriverNPC); kicked, knocked off a motorbike or drowned, a ragdoll. The NPC's own
// side (its controllers, animation and ragdoll) belongs to the city and is reached through
// DriverFigurePorts.
//
// States: seated (driverOnVehicle, model and hit-box lent) → getting out (routine; NPC lent; model
// hidden) → cleared (model, hit-box and figure back in their pools); seated → ragdoll at once;
// seated → dead (DriverDead, the dead pose).
//
// Mended: a dead driver takes no pedestrian slot and gives none back (a slot is given back only
// when one was taken); the figure model is only hidden while the driver gets out and goes back to
// its pool once, with the hit-box, when the figure is cleared.

#include <functional>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace game::character::damage {
class HitEntity;
}
namespace game::character::driver {
class DriverStatus;
}

namespace game::vehicles {

class DrivableVehicle;

class DummyDriver : public engine::Component {
public:
    static constexpr float CorpseFallAnimationLength = 1.7f;
    static constexpr float DropForce = 20000;
    using DummyEvent = std::function<void()>;

    const engine::Template* DriverModel = nullptr;
    /// The NPC that replaces the figure when it leaves; its status is the driver's.
    const engine::Template* DriverNPC = nullptr;
    const engine::Template* DriverVehStatusPrefab = nullptr;
    float forceGetOutAnimationLength = 3;  ///< Not read: the vehicle part's value is used.
    float getOutAnimationLength = 2.8f;
    bool DriverDead = false;
    engine::Ref<character::driver::DriverStatus> DriverStatus;
    /// Raised once when the driver has got out, then cleared.
    std::vector<DummyEvent> DummyExitEvent;

    bool HaveDriver() const { return static_cast<bool>(initedDriverModel); }
    engine::SceneObject* InitedStatusNPC() const { return initedStatusNpc.Get(); }
    engine::SceneObject* DriverModelObject() const { return initedDriverModel.Get(); }
    bool DriverOnVehicle() const { return driverOnVehicle; }
    /// The status that the seat copies: the NPC template's.
    virtual character::damage::HitEntity* DriverNPCStatus() const;

    /// Seats the figure in `vehicle`.
    void InitDriver(DrivableVehicle& vehicle);
    /// Returns the figure model and the hit-box to their pools (once each).
    void DeInitDriver();
    /// The seated figure dies: the dead pose, the traffic driver gone, the vehicle stopped.
    virtual void DriverDie();
    /// The driver gets out and becomes an NPC (dragged out when `force`; as a ragdoll afterwards
    /// when `isReplaceOnRagdoll`), turning on the disturber.
    void InitOutOfVehicle(bool force, character::damage::HitEntity* disturber, bool isReplaceOnRagdoll);
    /// Swaps the seated figure for a ragdoll at its pose, pushed along `direction`.
    virtual void DropRagdoll(character::damage::HitEntity* disturber, engine::Vec3 direction, bool canWakeUp,
                             bool isOnWater, float waterHight);
    void DeInitTrafficDriver();

    /// Copies the ideal's local pose into the model, and so on for namesake direct children.
    static void CopyTransformRecurse(const engine::SceneObject* ideal, engine::SceneObject* model);

private:
    engine::Routine GetOutRoutine(bool force, engine::Ref<character::damage::HitEntity> disturber,
                                  bool isReplaceOnRagdoll);
    engine::SceneObject* LendNpc(bool& slotTaken);
    void RaiseExit();
    void ClearFigure();

    engine::Ref<engine::SceneObject> driverIdeal;
    engine::Ref<engine::SceneObject> initedDriverModel;
    engine::Ref<engine::SceneObject> driverStatusGO;
    engine::Ref<DrivableVehicle> localDrivableVehicle;
    engine::Ref<engine::SceneObject> initedStatusNpc;
    bool driverOnVehicle = false;
};

}  // namespace game::vehicles
