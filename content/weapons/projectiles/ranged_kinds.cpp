/*
 * Turns one weapon-table entry into the matching weapon component on the weapon's root, with the
 * figures that only this kind uses. AddRangedKind switches on the entry's kind, takes a launcher's
 * projectile from ProjectileTemplate and leaves the minigun to AddMinigun. Parts are found as
 * children of `hold` by name, so the model and the muzzles must be in place before the call.
 */
#include "content/weapons/projectiles/ranged_kinds.h"

#include "content/weapons/projectiles/projectile_templates.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "game/weapons/core/weapon_table.h"
#include "game/weapons/ranged/energy_ammo_ranged_weapon.h"
#include "game/weapons/ranged/fire_eyes.h"
#include "game/weapons/ranged/minigun_ranged_weapon.h"
#include "game/weapons/ranged/range_weapon_projectile.h"

namespace content::weapons::projectiles {

using game::weapons::ProjectileKind;
using game::weapons::WeaponKind;

// The templates are function-local statics, so a launcher can hold the pointer for as long as it
// likes. None gives null.
const engine::Template* ProjectileTemplate(ProjectileKind kind) {
    switch (kind) {
        case ProjectileKind::Ballistic:
            return &RocketTemplate();
        case ProjectileKind::Homing:
            return &HomingRocketTemplate();
        case ProjectileKind::Area:
            return &FireShellTemplate();
        case ProjectileKind::None:
            break;
    }
    return nullptr;
}

namespace {

game::weapons::RangedWeapon& AddMinigun(engine::SceneObject& root, engine::SceneObject& hold,
                                        const game::weapons::WeaponEntry& entry) {
    auto& minigun = root.Add<game::weapons::MinigunRangedWeapon>();
    minigun.RotateToShooting = entry.RotateToShooting;
    minigun.CrankingCounter = entry.CrankingCounter;
    // The barrels spin about the line of fire: the hold's forward, as an axis object's up.
    auto& axis = hold.AddChild("BarrelAxis");
    // A quarter turn about x brings the axis object's up (+y) onto the hold's forward (+z).
    axis.SetLocalRotation(engine::Euler({90, 0, 0}));
    minigun.RotationAxisY = engine::Ref<engine::SceneObject>(axis);
    // Without a "Model" child the minigun is still returned, with no object assigned to spin.
    if (auto* model = hold.FindChild("Model")) minigun.RotatedObject = engine::Ref<engine::SceneObject>(*model);
    return minigun;
}

}  // namespace

game::weapons::RangedWeapon& AddRangedKind(engine::SceneObject& root, engine::SceneObject& hold,
                                           const game::weapons::WeaponEntry& entry) {
    switch (entry.Kind) {
        case WeaponKind::EnergyRanged: {
            auto& energy = root.Add<game::weapons::EnergyAmmoRangedWeapon>();
            energy.EnergyPerShot = entry.EnergyPerShot;
            return energy;
        }
        case WeaponKind::Minigun:
            return AddMinigun(root, hold, entry);
        case WeaponKind::Projectile: {
            auto& launcher = root.Add<game::weapons::RangeWeaponProjectile>();
            // Stays null when the entry's projectile is None.
            launcher.Projectile = ProjectileTemplate(entry.Projectile);
            launcher.ProjectileSpeedRate = entry.ProjectileSpeed;
            launcher.CurveRate = entry.Curve;
            return launcher;
        }
        case WeaponKind::FireEyes: {
            auto& eyes = root.Add<game::weapons::FireEyes>();
            if (auto* second = hold.FindChild("SecondMuzzle"))
                eyes.SecondMuzzle = engine::Ref<engine::SceneObject>(*second);
            return eyes;
        }
        // Both end at the plain ranged weapon below, so melee entries have to be routed elsewhere
        // before this call.
        case WeaponKind::Ranged:
        case WeaponKind::Melee:
            break;
    }
    return root.Add<game::weapons::RangedWeapon>();
}

}  // namespace content::weapons::projectiles
