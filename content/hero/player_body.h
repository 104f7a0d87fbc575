#pragma once
// The hero's body: the "Player" object the game puts at the hero's front door. A 75 kg rigid body
// on a 2 m capsule, the shared skeleton with the hero's figure, the hero's animator controller on
// the root (so the motor takes the clips' root motion), the player's control, the motor, the
// ground and water sensor (its ray starts 1 m up and ends 0.2 m below the feet, so a jump lands on
// the ground, not in the air), the climbing rays and the camera volumes' probe.

#include "engine/math/types.h"

namespace engine {
class SceneBuilder;
class SceneObject;
class Template;
}  // namespace engine

namespace game::character::player {
class Player;
}

namespace content::hero {

/// Builds the body on `root` (tagged "Player", layer "Character").
void BuildPlayerBody(engine::SceneObject& root);

/// "Player": the template of BuildPlayerBody.
const engine::Template& PlayerBody();

/// The hero's body as a root "Player" of the scene being built, standing at `position`.
engine::SceneObject& BuildHero(engine::SceneBuilder& scene, engine::Vec3 position, engine::Quat rotation);

/// Sets a body built above up once it stands in its scene: the motor first, then the player's
/// control with full health.
game::character::player::Player& InitializePlayerBody(engine::SceneObject& root);

}  // namespace content::hero
