#pragma once
// The game scene's combat: the weapon manager with the muzzle flash, the aiming service on the
// HUD's crosshair, the hero's holder wired to the HUD (ammunition label, weapon picture) with its
// starting weapons, the weapons' calls to the player and the aim, and the training dummies by the
// hero's flat.

namespace engine {
class SceneBuilder;
class SceneObject;
}  // namespace engine

namespace content::weapons {

/// After the hero, the city and the interface are built.
void BuildCombat(engine::SceneBuilder& scene, engine::SceneObject& city);

}  // namespace content::weapons
