#pragma once
// The weapon templates, one per entry of the weapon table ("Weapon.<model>", its object named after
// the model: "Fists", "Glock" ...): the model under "Hold" (turned from the weapons' frame into the
// hand's), "Muzzle" (and "SecondMuzzle") for ranged weapons, "IKPointOnGun" where the left hand
// holds a two-handed weapon, the trigger volume of melee moves, and the weapon component with the
// table's figures. Each weapon has an icon drawn from its own model's side view.

#include <memory>

#include "game/weapons/core/weapon_enums.h"

namespace engine {
class SceneObject;
class Sprite;
class Template;
}  // namespace engine

namespace game::weapons {
struct WeaponEntry;
}

namespace content::weapons {

/// The template of a model of the game's table; throws for a model the table lacks.
const engine::Template& WeaponTemplate(game::weapons::WeaponNameList model);
/// Builds the weapon of one entry on `root`.
void BuildWeapon(engine::SceneObject& root, const game::weapons::WeaponEntry& entry);
/// The model's icon: its silhouette from the side, barrel to the right.
std::shared_ptr<const engine::Sprite> WeaponIcon(game::weapons::WeaponNameList model);

/// The turn from the weapons' frame (barrel +z, up +y) into the right hand's placeholder.
engine::Quat HoldRotation();

}  // namespace content::weapons
