/*
 * After each frame, turns its own object so that forward follows the look of the weapon's owner,
 * found through the Weapon on the parent.
 */
#include "content/weapons/gun_alignment.h"

#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "game/character/player/player.h"
#include "game/weapons/core/weapon.h"

namespace content::weapons {

void GunAlignment::OnAfterFrame() {
    auto* weapon = Owner().Parent() ? Owner().Parent()->Get<game::weapons::Weapon>() : nullptr;
    game::character::damage::HitEntity* owner = weapon ? weapon->WeaponOwner() : nullptr;
    if (!owner) return;
    engine::Vec3 look = owner->Owner().Forward();
    if (auto* player = dynamic_cast<game::character::player::Player*>(owner)) look = player->LookVector();
    // A look of almost no length has no direction to normalize, so the rotation stays as it was.
    if (glm::length(look) < 1e-4f) return;
    Owner().SetRotation(engine::LookRotation(glm::normalize(look), engine::VecUp));
}

}  // namespace content::weapons
