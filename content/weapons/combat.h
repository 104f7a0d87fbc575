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

/// A player body's weapon holder set up on the HUD, with the starting weapons the first time and a
/// combo on each weapon; the player's owner calls it in its body set-up (after the motor, before
/// the player's own).
void InitializeWeapons(engine::SceneObject& body);

}  // namespace content::weapons
