#pragma once
// The game's camera rig, built under the camera root "GameCamera" (which already holds
// "CameraInput" with the input hub): the obstruction solver with its presets on the root, the
// see-through fader, one object per camera mode with its preset store, and last the director,
// which takes over the main camera and starts in the third-person mode on `target`; then the
// camera effects and the speed lines (camera_effects.h).
//
// Until the hero exists, `StandInWalker` is the target: a small figure that walks with the move
// axes relative to the camera's view, faces where it walks, and names the camera preset of its
// state when the state changes ("Aim" while aiming, "Crouch", "Sprint" while running, else
// "Default") to the on-foot camera; while another camera mode runs it names none. It carries the
// probe that the camera event volumes answer to.

#include <string_view>

#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {
class SceneBuilder;
class SceneObject;
class Camera;
}  // namespace engine

namespace content {

class StandInWalker final : public engine::Component {
public:
    float Speed = 4;                 ///< Metres a second.
    float SprintSpeed = 7;           ///< With the sprint button.
    float TurnSeconds = 0.12f;       ///< Smoothing of the turn toward the walking direction.
    engine::Vec2 AreaMin{-90, -55};  ///< The square's bounds in x and z.
    engine::Vec2 AreaMax{90, 28};

private:
    void OnStep() override;
    float yawVelocity = 0;
    std::string_view statePreset;  ///< The preset last named.
};

/// A walking figure at `position` named "Player" (no collider: nothing to push against yet).
engine::SceneObject& BuildStandInTarget(engine::SceneBuilder& scene, engine::Vec3 position);

/// The rig under `root`, driving `camera` and following `target`. Returns the director's object.
engine::SceneObject& BuildCameraRig(engine::SceneObject& root, engine::Camera& camera, engine::SceneObject& target);

}  // namespace content
