#pragma once
// SpeedEffect: speed lines. While the player's body moves faster than velocityForEnableEffect
// (m/s), this object comes from local depth minZPos toward maxZPos (reached at
// velocityForMaxEffect), rolls by a random ±deltaRot degrees and each of its lines takes a random
// depth of lineLocalZPos ± deltaZ, new every frame; slower, it goes back to minZPos and stays still.
//
// The roll is set as a world rotation (pitch and yaw 0), so the object belongs under a camera that
// never turns: an overlay camera that draws only the lines over the game's picture. A paused frame
// (frame time 0) leaves the lines as they are. The body's velocity comes through the camera's port.

#include <optional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace game::camera {

class SpeedEffect final : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> lines;
    float minZPos = -8;
    float maxZPos = -4;
    float lineLocalZPos = 10;
    float deltaZ = 0.5f;    ///< ± metres.
    float deltaRot = 0.5f;  ///< ± degrees.
    float velocityForMaxEffect = 20;
    float velocityForEnableEffect = 5;

    /// The velocity of the player's body, none while there is none or it is inactive.
    static std::optional<engine::Vec3> curRbody();

private:
    void OnFrame() override;
    void SetDepth(engine::SceneObject& object, float z) const;
};

}  // namespace game::camera
