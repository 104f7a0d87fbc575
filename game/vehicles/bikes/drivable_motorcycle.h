#pragma once
// DrivableMotorcycle: the motorcycle kind. Ridden (or carrying a traffic figure) it is held upright
// by a frozen roll; a hard knock or a jump off both wheels throws the rider, and a traffic rider
// falls off when hit. Getting off is to the side the player stands on.

#include <vector>

#include "engine/base/ref.h"
#include "game/vehicles/drivable_vehicle.h"

namespace engine {
class WheelCollider;
}

namespace game::vehicles::bikes {

class DrivableMotorcycle : public DrivableVehicle {
public:
    static constexpr float SpeedForDrop = 5;  ///< m/s along the normal that unseats a traffic rider
    static constexpr float DamageForDropMultipler = 0.003f;

    engine::Ref<engine::SceneObject> DriverStatPoint;

    VehicleType GetVehicleType() const override { return VehicleType::Motorbike; }
    bool IsAbleToEnter() const override;
    void Init() override;
    void DeInit() override;
    void Drive(character::damage::HitEntity& driver) override;
    void GetOut() override;
    void StopVehicle() override;
    void ConstraintsSetup(bool isIn) override;
    void SteerStabilization(float steer) override;
    void ApplyStabilization(float) override {}
    void CheckLocationOnGround() override;
    engine::Vec3 GetExitPosition(bool toLeft) const override;
    bool IsDoorBlockedOffset(engine::LayerMask blockedLayerMask, engine::SceneObject* driver, engine::Vec3& offset,
                             bool horizontalCheckOnly) override;
    void SetDummyDriver(vehicles::DummyDriver* driver) override;
    void OnDriverStatusDamageEvent(float damage, character::damage::HitEntity* owner) override;

protected:
    void Creation() override;
    void HandleContact(const engine::Contact& contact) override;

private:
    /// The seated traffic figure falls off; the traffic driver goes back to its pool.
    void DropFigure(character::damage::HitEntity* disturber, engine::Vec3 direction);
    void FallOver();

    std::vector<engine::Ref<engine::WheelCollider>> wheels;
};

}  // namespace game::vehicles::bikes
