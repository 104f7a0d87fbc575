#pragma once
// DrivableBike: the bicycle kind. No doors and no cabin clip: the rider's body follows the bike's
// own seated skeleton ("metarig"), and only a hard knock or a jump off both wheels throws the rider.

#include <vector>

#include "engine/base/ref.h"
#include "game/vehicles/drivable_vehicle.h"

namespace engine {
class WheelCollider;
}

namespace game::vehicles::bikes {

class DrivableBike : public DrivableVehicle {
public:
    engine::Ref<engine::SceneObject> metarig;
    engine::Ref<engine::SceneObject> DriverStatPoint;

    VehicleType GetVehicleType() const override { return VehicleType::Bicycle; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }
    void CheckLocationOnGround() override;
    /// Parked, it stands on its stand (the roll frozen) until a rider falls off it.
    void Init() override;

protected:
    void Creation() override;
    /// No collision sound or damage: only whether the knock throws the rider.
    void HandleContact(const engine::Contact& contact) override;

private:
    std::vector<engine::Ref<engine::WheelCollider>> wheels;
};

}  // namespace game::vehicles::bikes
