#pragma once
// ClimbingSensors: two short rays ahead of a climbing body, from a point high on it and one low.
// Both hitting is a wall; only the low one hitting means the top is within reach. A missing wall
// is bridged for up to maxNoWallTick checks, so a window or a seam does not drop the climber; the
// bridged checks count until the allowance runs out, and only then does the count start again.

#include "engine/base/ref.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace game::character::sensors {

class ClimbingSensors final : public engine::Component {
public:
    float RaycastLength = 1;
    engine::Ref<engine::SceneObject> TopPoint;
    engine::Ref<engine::SceneObject> BottomPoint;
    /// Whose forward the rays follow.
    engine::Ref<engine::SceneObject> playerTransform;
    engine::LayerMask HookLayerMask = engine::Layers::Climbable();
    /// How long a jump off the wall keeps the rays off, in seconds.
    float disableTime = 1;

    void CheckWall(bool& hasWall, bool& shouldClimbToTop);
    /// The rays report nothing for disableTime seconds.
    void DisableSensorsForJumpOffTheWall();
    void EnableSensors() { disabled = false; }

private:
    bool Ray(const engine::Ref<engine::SceneObject>& from) const;

    bool prevHasWall = false;
    int timer = 0;
    int maxNoWallTick = 10;
    bool disabled = false;
    float lastCheckTime = 0;
};

}  // namespace game::character::sensors
