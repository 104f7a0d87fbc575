#pragma once
// The small parts every vehicle template carries: the authored points, the marker on the body's
// box that leads from a collider to its vehicle, the steerable wheel list, the decorative wheels,
// the sound record and the forwarder of contacts from child colliders.

#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class BoxCollider;
class SceneObject;
class WheelCollider;
}  // namespace engine

namespace game::vehicles {

class DrivableVehicle;

/// The authored points of a vehicle. EnterFromPositions: 0 left door, 1 right door, 2 driver pulled
/// out, 3 carjacker, 4 dead driver.
struct VehiclePointsContainer {
    engine::Ref<engine::SceneObject> CenterOfMass;
    engine::Ref<engine::SceneObject> DriverPosition;
    engine::Ref<engine::SceneObject> TrafficDriverPosition;
    std::vector<engine::Ref<engine::SceneObject>> EnterFromPositions;
    engine::Ref<engine::SceneObject> JumpOutPosition;
};

/// On the vehicle's body box: every drivable vehicle carries one.
class VehicleSource final : public engine::Component {
public:
    engine::Ref<engine::BoxCollider> sourceCollider;
    engine::Ref<DrivableVehicle> owner;

    /// The box on the same object when unset.
    engine::BoxCollider* SourceCollider();
    /// The vehicle in the parents when unset.
    DrivableVehicle* RootVehicle();
};

class SteeringWheels final : public engine::Component {
public:
    std::vector<engine::Ref<engine::WheelCollider>> Wheels;
};

/// Wheels shown while the real ones are off; front first.
class FakeWheels final : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> FakeWheelsArray;
};

class VehicleSound final : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> GearShiftSound;
    std::vector<std::shared_ptr<engine::AudioClip>> EngineSounds;
};

/// Passes each beginning contact of a child collider to its vehicle.
class ContactRerouting final : public engine::Component {
public:
    engine::Ref<DrivableVehicle> Reciever;

private:
    void OnContactBegin(const engine::Contact& contact) override;
};

}  // namespace game::vehicles
