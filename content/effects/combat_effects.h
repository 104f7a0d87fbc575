#pragma once
// The look of combat in the game scene: the scene-wide effect objects (muzzle flashes with their
// light, bullet and laser traces, sparks, blood, the blast effect, the screen's blood tint) and the
// templates that weapons, vehicles and props lend from the pool (explosions, blast visuals, blood
// splashes, the burning area, the laser beam). Tuned numbers: resources/effects/combat_effects.json.

namespace engine {
class SceneBuilder;
class SceneObject;
class Template;
}  // namespace engine

namespace content::effects {

/// Puts the scene-wide effect objects under "CombatEffects" in the scene.
engine::SceneObject& BuildCombatEffects(engine::SceneBuilder& scene);

/// The three muzzle flashes that the weapon manager holds.
enum class MuzzleFlashKind { Gun, Laser, AlternativeLaser };
/// A muzzle flash (a GunSFX) under `parent`; it shows only when emitted.
engine::SceneObject& BuildMuzzleFlash(engine::SceneObject& parent, MuzzleFlashKind kind);

/// A blast that damages and throws loose things, but leaves people standing (rockets of NPCs,
/// props).
const engine::Template& ExplosionTemplate();
/// A blast that also knocks people down and throws vehicles (rockets, grenades, vehicles).
const engine::Template& RagdollExplosionTemplate();
/// The blast's look: flash, fireball, smoke, sparks, debris, light and the camera's push.
const engine::Template& BlastVisualTemplate();
/// The hero's explosive landing and ground smash: half the blast, knocking people down.
const engine::Template& LandingExplosionTemplate();
/// A small blast's look (the hero's hard landing).
const engine::Template& SmallBlastVisualTemplate();
/// A burning patch that hurts whoever stands in it (the area launcher's shell).
const engine::Template& FireAreaTemplate();
/// The beam of an energy weapon (a line renderer).
const engine::Template& LaserLineTemplate();

}  // namespace content::effects
