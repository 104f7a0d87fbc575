#pragma once
// DrivableVehicle: the component on the root of every vehicle (parked and traffic cars,
// two-wheelers, the tank, the helicopter, the mechs, the robot's car). It owns the authored points
// and values, finds the vehicle's damage entity, holds the current driver and, only while the
// player drives, a per-kind controller lent from the pool. The vehicle entry walks the player to
// the door and calls Drive(player); leaving calls GetOut(), and the controller goes back to the
// pool once it has finished (a car's door shuts first).
//
// States: parked (no controller; wheels off from the first release on, resting on the substrate),
// traffic-driven (a traffic driver and a seated figure), player-driven (controller, wheels on,
// simple model hidden, the status on the driver's side, camera rays pass through it).
//
// Kinds override the virtual operations; the answers of the kinds are in their own headers.

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/core/objects/initable.h"
#include "game/core/timing/slow_update_proc.h"
#include "game/vehicles/vehicle_kinds.h"
#include "game/vehicles/vehicle_parts.h"

namespace engine {
class Material;
class MeshRenderer;
class Rigidbody;
class SceneObject;
class Template;
}  // namespace engine

namespace game::character::damage {
class HitEntity;
}
namespace game::character::driver {
class DriverStatus;
}
namespace game::character::player {
class Player;
}
namespace game::character::sensors {
class WaterSensor;
}

namespace game::vehicles {

class DummyDriver;
class FakeWheels;
class VehicleController;
class VehicleSound;
class VehicleSpecific;
class VehicleStatus;

class DrivableVehicle : public engine::Component, public core::IInitable {
public:
    static constexpr float MaxSpeedToEnter = 20;  ///< m/s
    static constexpr float BrakeTorqueOnStart = 10;
    static constexpr float MagicConstant = 0.083f;
    static constexpr float relativeSpeedForStrongHit = 30;
    static constexpr float relativeSpeedForHitSmallDynamic = 7;
    static constexpr float relativeSpeedForHitBigDynamic = 2;
    /// A body renderer's material whose name, lower-cased, contains this is a paint slot.
    static constexpr const char* ColoredMarker = "#colored";

    bool DebugLog = false;
    engine::Ref<engine::SceneObject> VehicleSubstrateColider;
    engine::Ref<engine::SceneObject> Wheels;
    const engine::Template* VehicleControllerPrefab = nullptr;
    const engine::Template* VehicleSpecificPrefab = nullptr;
    engine::Ref<VehicleSound> SoundsPrefab;
    engine::Ref<engine::SceneObject> SimpleModel;
    engine::Vec3 SimpleModelPosition{0};
    engine::Ref<vehicles::FakeWheels> FakeWheels;
    std::vector<engine::Ref<engine::MeshRenderer>> BodyRenderers;
    std::vector<std::shared_ptr<engine::Material>> BodyMaterials;
    int currentMaterialIndex = 0;
    bool Tuning = false;
    bool OnGround = false;
    float Acceleration = 1;
    float MaxSpeed = 100;  ///< km/h before the player's stat
    float DamagePerSpeed = 10;
    float SpeedForImpact = 7;  ///< m/s along the contact normal
    bool DamagingFromCollision = true;
    VehiclePointsContainer VehiclePoints;
    engine::Ref<character::sensors::WaterSensor> WaterSensor;
    float MaxAcceptableWaterHigh = 0.8f;
    float ToSitPositionLerpTic = 0.15f;
    engine::Ref<character::driver::DriverStatus> CurrentDriver;
    engine::Ref<engine::Component> td;  ///< the traffic driver while traffic drives it
    float playerAccelerationStatMultiplyer = 1;
    float playerMaxSpeedStatMultiplyer = 1;
    bool AnimateGetInOut = true;
    bool DeepInWater = false;
    engine::Ref<vehicles::DummyDriver> DummyDriver;
    int bodyMaterialIndex = -1;
    float ExitRightMinDistance = 0;
    float ExitLeftMinDistance = 0;
    float ExitUpMinDistance = 3;
    /// The controller while the player drives; none otherwise.
    engine::Ref<VehicleController> controller;

    // --- The kinds' answers (virtual, in this order).
    virtual VehicleType GetVehicleType() const { return VehicleType::Car; }
    virtual bool HasExitAnimation() const { return true; }
    virtual bool HasEnterAnimation() const { return true; }
    virtual bool IsControlsPlayerAnimations() const { return false; }
    virtual void ApplyStabilization(float force) {}
    virtual void OnDriverStatusDamageEvent(float damage, character::damage::HitEntity* owner) {}
    virtual void CheckLocationOnGround() { OnGround = true; }
    virtual void SetDummyDriver(vehicles::DummyDriver* driver);
    void Init() override;
    void DeInit() override;
    virtual bool IsAbleToEnter() const;
    /// True when the point is nearer to the left side (position − right axis) than to the right.
    virtual bool PointOnTheLeft(engine::Vec3 point) const;
    virtual void ConstraintsSetup(bool isIn) {}
    /// The player (any damageable body) takes the wheel: its side becomes the vehicle's.
    virtual void Drive(character::damage::HitEntity& driver);
    virtual void SteerStabilization(float steer) {}
    virtual void GetOut();
    virtual bool AddObstacle();
    virtual void RemoveObstacle();
    virtual void StopVehicle();
    virtual void OnContactSpecific(const engine::Contact& contact) {}
    virtual void OpenVehicleDoor(VehicleDoor door, bool isGettingIn) {}
    virtual engine::Vec3 GetExitPosition(bool toLeft) const;
    /// Where the player can step out: false with the left-side offset when that side and the
    /// ground below the player are free; else true with the right side's offset, or straight up
    /// when both sides are blocked.
    virtual bool IsDoorBlockedOffset(engine::LayerMask blockedLayerMask, engine::SceneObject* driver,
                                     engine::Vec3& offset, bool horizontalCheckOnly);

    // --- Other operations.
    VehicleStatus* GetVehicleStatus();
    engine::Rigidbody* MainRigidbody();
    const engine::Rigidbody* MainRigidbody() const { return const_cast<DrivableVehicle*>(this)->MainRigidbody(); }
    bool DriverIsVulnerable();
    /// Signed forward speed in km/h.
    float Speed() const;
    void SetPlayerStats(bool reset);
    void SetFakeWheelsActive(bool active);
    void ChangeSubstrate(bool isSubstrate);
    /// With Tuning: the last paint-slot material of each renderer becomes the chosen paint. An index
    /// outside BodyMaterials keeps the authored paint.
    void ChangeBodyColor(const std::vector<engine::Ref<engine::MeshRenderer>>& renderers);
    std::shared_ptr<engine::Material> GetBodyMaterial() const;
    void ResetDriver();
    void ApplyCenterOfMass(engine::SceneObject* newCenterOfMass);
    VehicleSource* GetVehicleSource() { return vehicleSource.Get(); }
    /// The part template's prototype, for its sizes; none without a part.
    const VehicleSpecific* SpecificPrototype() const;
    /// The state `Wheels` has in the template.
    bool WheelsActiveInTemplate() const { return wheelsActiveInTemplate; }
    /// The periodic water check runs.
    bool IsCheckingIsOnWater() const { return IsCheckingIsOnWaterOn; }
    float WaterDepth() const { return waterDepth; }
    /// The robot's car marks itself: ordinary entry refuses it.
    void SetTransformer(bool on) { isTransformer = on; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStep() override;
    void OnContactBegin(const engine::Contact& contact) override;
    friend class ContactRerouting;

    /// The creation step of the kinds; the base's first.
    virtual void Creation();
    /// The contact handler: sounds, then damage.
    virtual void HandleContact(const engine::Contact& contact);
    void ReleaseController();
    void CalculateInertiaTensor();
    void FarAwayCleanUp();
    engine::Routine WaterCheck();
    void CheckWater();
    void CollisionSound(const engine::Contact& contact, float impact);

    engine::Ref<VehicleStatus> vehStatus;
    engine::Ref<VehicleSource> vehicleSource;
    engine::Ref<VehicleController> oldController;
    engine::Ref<engine::Rigidbody> mainRigidbody;
    engine::Ref<engine::Component> obstacle;
    float waterDepth = -1000;
    float hitTimer = 1;
    bool isTransformer = false;
    bool IsCheckingIsOnWaterOn = false;
    bool wheelsActiveInTemplate = true;
    std::optional<core::SlowUpdateProc> verySlowUpdateProc;
    engine::RoutineId waterRoutine{};
};

}  // namespace game::vehicles
