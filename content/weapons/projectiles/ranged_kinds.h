#pragma once
// The ranged weapon of a weapon-table entry's kind, with what only that kind has: the launcher's
// projectile, the minigun's spinning barrel, the eye beams' second muzzle, the energy weapon's
// stamina per shot. The figures every ranged weapon shares are the caller's to fill.

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace game::weapons {
class RangedWeapon;
struct WeaponEntry;
enum class ProjectileKind;
}  // namespace game::weapons

namespace content::weapons::projectiles {

/// Adds the entry's kind of ranged weapon to `root`; `hold` carries the model ("Model") and the
/// muzzles.
game::weapons::RangedWeapon& AddRangedKind(engine::SceneObject& root, engine::SceneObject& hold,
                                           const game::weapons::WeaponEntry& entry);

/// The projectile a launcher of that kind fires (none for None).
const engine::Template* ProjectileTemplate(game::weapons::ProjectileKind kind);

}  // namespace content::weapons::projectiles
