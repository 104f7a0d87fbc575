#pragma once
// The camera effects of the game's rig:
// - "CameraEffects" under the camera root: the registry with the eight effects, tuned from
//   resources/Config/CameraEffects.json;
// - "SpeedLines": an overlay camera that never turns and draws only the Overlay layer over the
//   game's picture, holding the speed lines; it also carries the crosshatch drawing, switched off;
// - with the stand-in walker as target, `StandInMotion` gives the speed lines its speed and plays
//   the sprint shake while it sprints, as the hero's control will.
//
// `CameraEffectKeys` (a development run only) plays the effects from developer keys until weapons,
// landings and explosions do: keypad minus a blast; holding M, S a stomp, G a landing, R a shot's
// kick, T an earthquake, V a nod, H a head-shake, C the crosshatch drawing on or off.

#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace content {

/// Measures its object's velocity (a stand-in body without physics) for the camera's player-body
/// port, and plays the sprint shake while the sprint button is held on the move.
class StandInMotion final : public engine::Component {
public:
    engine::Vec3 Velocity() const { return velocity; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    engine::Vec3 velocity{0};
    engine::Vec3 last{0};
    bool measured = false;
};

class CameraEffectKeys final : public engine::Component {
private:
    void OnFrame() override;
};

/// Everything above under `root`, over `camera`, for `target`. Returns the registry's object.
engine::SceneObject& BuildCameraEffects(engine::SceneObject& root, engine::Camera& camera, engine::SceneObject& target);

}  // namespace content
