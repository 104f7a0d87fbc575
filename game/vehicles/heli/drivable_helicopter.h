#pragma once
// DrivableHelicopter: the helicopter kind. Its blades turn at the speed the controller spins them
// up to, and keep turning down on their own once the pilot has left; the blade note rises with
// them and the air holds the body harder the faster they turn.

#include "engine/base/ref.h"
#include "game/vehicles/drivable_vehicle.h"

namespace engine {
class AudioSource;
}

namespace game::vehicles::heli {

class DrivableHelicopter : public DrivableVehicle {
public:
    engine::Ref<engine::SceneObject> MinigunPoint;
    std::vector<engine::Ref<engine::SceneObject>> RocketsPoints;
    engine::Ref<engine::SceneObject> BigBlade;
    engine::Ref<engine::SceneObject> SmallBlade;
    engine::Ref<engine::SceneObject> AdditionalObstacles;
    float RigidbodyMaxDrag = 1;
    float bladesRotateSpeed = 0;
    float maxBladeRotateSpeed = 20;

    VehicleType GetVehicleType() const override { return VehicleType::Copter; }
    void Init() override;
    void Drive(character::damage::HitEntity& driver) override;
    void GetOut() override;
    bool AddObstacle() override;
    void RemoveObstacle() override;
    /// On the ground, as the controller last checked; true without a controller.
    bool IsGrounded() const;
    float CurrentBladesRotateSpeed() const { return bladesRotateSpeed; }
    /// After `delay` s: gravity on, a push of `force` m/s to the right and a roll: it tips over.
    void TipOverIn(float delay, float force);

protected:
    void Creation() override;
    void OnStep() override;

private:
    void TurnBlades(float stepTime);

    engine::Ref<engine::AudioSource> bladesAudioSource;
    int waterLayer = -1;
};

}  // namespace game::vehicles::heli
