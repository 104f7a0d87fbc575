#pragma once
// DestroyedCar: on a wreck. Its wheels fly off to both sides when it is placed, and come back to
// their places before the wreck returns to the pool.

#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace game::vehicles {

class DestroyedCar final : public engine::Component {
public:
    struct StartedTranform {
        engine::Ref<engine::SceneObject> Object;
        engine::Vec3 LocalPosition{0};
        engine::Quat LocalRotation{1, 0, 0, 0};
    };

    std::vector<engine::Ref<engine::Rigidbody>> LeftWheels;
    std::vector<engine::Ref<engine::Rigidbody>> RightWheels;
    float WheelPushStrength = 10;

    void Init();
    engine::Routine DeInit(float delay);
    void DeInitWithDelay(float delay);

private:
    std::vector<StartedTranform> startedTranforms;
};

}  // namespace game::vehicles
