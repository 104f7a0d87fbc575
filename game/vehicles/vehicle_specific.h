#pragma once
// VehicleSpecific: the pooled per-model part of a vehicle (driver skeletons, sizes, the radio),
// lent under the controller while the player drives and under the vehicle while a door animates.
// CarSpecific adds the door animator, tail lights and the engine, gear and brake clips, and paints
// its own body renderers like the car that lent it.

#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "game/core/objects/initable.h"
#include "game/vehicles/vehicle_kinds.h"

namespace engine {
class AudioClip;
class MeshRenderer;
class SceneObject;
}  // namespace engine

namespace game::vehicles {

class CarDoorAnimator;
class DrivableVehicle;

class VehicleSpecific : public engine::Component {
public:
    VehicleList Name = VehicleList::None;
    engine::Ref<engine::SceneObject> Skeleton;
    engine::Ref<engine::SceneObject> SkeletonDead;
    engine::Vec3 DriverStatusPosition{0};
    engine::Vec3 DriverStatusRotation{0};
    engine::Ref<engine::SceneObject> PlayerOnlySkeleton;
    engine::Ref<engine::SceneObject> PlayerOnlyDeadSkeleton;
    engine::Vec3 PlayerDriverStatusPosition{0};
    engine::Vec3 PlayerDriverStatusRotation{0};
    float MaxLength = 2;
    float MaxHeight = 3;
    float MaxWidth = 2.5f;
    bool HasRadio = true;
    float forceGetOutAnimationLength = 3;
    int PullForce = 300000;
    int EngineTorque = 10000;
    int RotateForce = 10000;
    float BrakeTorque = 50;
    int SteerMaxAngle = 60;
    engine::Vec3 ArrowPosOffset{0};

    engine::SceneObject* PlayerSkeleton() const;
    engine::SceneObject* PlayerDeadSkeleton() const;
};

class CarSpecific : public VehicleSpecific, public core::IInitable {
public:
    engine::Ref<CarDoorAnimator> CarAnimator;
    float GetOutAnimationTime = 3;
    float PitchOffset = 0;
    std::vector<engine::Ref<engine::SceneObject>> Taillights;
    std::shared_ptr<engine::AudioClip> GearShiftSound;
    std::vector<std::shared_ptr<engine::AudioClip>> EngineSounds;
    std::shared_ptr<engine::AudioClip> BrakeSound;
    std::vector<engine::Ref<engine::MeshRenderer>> BodyRenderers;

    /// Paints the body renderers like the car that lends the part: the one that lent it for a door
    /// animation, else the player's last vehicle; nothing without either.
    void Init() override;
    /// Doors shut again before the part is lent once more.
    void DeInit() override;

    /// Set by a car for the time it lends a part for its door animation: that car paints it.
    static inline DrivableVehicle* DoorLender = nullptr;
};

}  // namespace game::vehicles
