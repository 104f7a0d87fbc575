#pragma once
// MotorcycleSpecific: the motorcycle's pooled part: the car part's sounds and lights plus the
// handlebar that turns with the fork, the point the front wheel model follows and how far the bike
// leans in a turn.

#include "engine/base/ref.h"
#include "game/vehicles/vehicle_specific.h"

namespace engine {
class SceneObject;
}

namespace game::vehicles::bikes {

class MotorcycleSpecific : public CarSpecific {
public:
    static constexpr float IKDriverUpdateTime = 3;

    engine::Ref<engine::SceneObject> DriverModel;
    engine::Ref<engine::SceneObject> Helm;
    float HelmAngle = 40;  ///< degrees the handlebar turns at full lock
    engine::Ref<engine::SceneObject> FrontWheelPoint;
    float MaxLeanAngle = 35;  ///< degrees

    MotorcycleSpecific() { GetOutAnimationTime = 3; }
};

}  // namespace game::vehicles::bikes
