#pragma once
// What the third-person camera reads of the weapons' aim assistance: whether it is on, the target
// it pulls toward and the point on that target (local offset). The weapons fill it when they
// exist; empty, there is no pull.

#include <functional>

#include "engine/math/types.h"

namespace engine {
class SceneObject;
}

namespace game::camera {

struct AutoAimSource {
    std::function<bool()> UseAutoAim;
    std::function<engine::SceneObject*()> AutoAimTarget;
    std::function<engine::Vec3()> TargetLocalOffset;
};

/// Process state: a fresh game starts empty.
AutoAimSource& CameraAutoAim();

}  // namespace game::camera
