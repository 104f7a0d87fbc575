#pragma once
// DrivableTank: the tank kind. Two rows of wheels stand in for the tracks; the turret and gun are
// its own objects; whatever body of a person it runs into at speed takes a crushing hit.

#include <vector>

#include "engine/base/ref.h"
#include "game/vehicles/drivable_vehicle.h"

namespace engine {
class MeshRenderer;
class WheelCollider;
}  // namespace engine

namespace game::vehicles::tank {

class DrivableTank : public DrivableVehicle {
public:
    static constexpr float CrushDamage = 100;

    std::vector<engine::Ref<engine::SceneObject>> WheelTransformLeft, WheelTransformsRight;
    std::vector<engine::Ref<engine::WheelCollider>> WheelCollidersLeft, WheelCollidersRight;
    std::vector<engine::Ref<engine::SceneObject>> UselessGearTransformsLeft, UselessGearTransformsRight;
    std::vector<engine::Ref<engine::SceneObject>> TrackBoneTransformsLeft, TrackBoneTransformsRight;
    engine::Ref<engine::MeshRenderer> TrackObjectLeft, TrackObjectRight;
    engine::Ref<engine::SceneObject> ExhaustGasPoint, Tower, MainGun, MainGunOut;

    VehicleType GetVehicleType() const override { return VehicleType::Tank; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    void CheckLocationOnGround() override;
    void OnContactSpecific(const engine::Contact& contact) override;
};

}  // namespace game::vehicles::tank
