#pragma once
// The weapon table: every weapon model's figures, one entry per model, in
// resources/weapons/weapons.json. Content builds the weapon templates from it (shape, icon and
// sounds are content's); the weapons read nothing else.
//
// An entry:
//   "model"     the model's name in WeaponNameList ("Glock"), required and unique
//   "name"      the name the player reads, required
//   "kind"      Melee, Ranged, EnergyRanged (paid with stamina), Minigun, Projectile, FireEyes
//   "class"     WeaponTypes: Melee, Pistol, Rifle, Heavy, Shotgun, SMG
//   "ammo"      AmmoTypes name (mm9 .. HVBattery); ranged kinds only, None for melee
//   "family"    ranged: RangedWeaponType (Pistol .. FireEyes); melee: Hand, Knife, DoubleHand,
//               BattleAxe
//   "damage", "attackDelay" (s), "attackDistance" (m, 0: the default), "defenceIgnorence",
//   "damageType" (DamageType name, default Bullet; melee MeleeHit)
//   ranged: "muzzle" [x, y, z] (required), "magazine", "reserve", "rechargeDelay" (s),
//     "scatter" (degrees), "pellets", "fireKick", "alarmRange" (m), "energyCost", "energyPerShot",
//     "bigGun", "tracer", "shot" (ShotSFXType), "ignoreMuzzleDirection"
//   Minigun: "rotateToShooting", "crankingCounter"; Projectile: "projectile" (Ballistic, Homing,
//     Area), "projectileSpeed", "curve"; FireEyes: "secondMuzzle" [x, y, z]
//   melee: "moves" [{"move": MeleeAttackState name, "length": s}], at least one
//   "grip" [x, y, z] and "support" [x, y, z]: where the right and the left hand hold it, in the
//     model's space (support optional: one-handed)
//
// Numbers must be finite and not negative; delays, lengths and damage above 0. A faulty entry is
// logged naming the file, the entry and the field, and left out; the other entries load.

#include <optional>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "game/character/animation/attack_kinds.h"
#include "game/character/damage/damage_type.h"
#include "game/weapons/core/weapon_enums.h"

namespace game::weapons {

enum class WeaponKind { Melee, Ranged, EnergyRanged, Minigun, Projectile, FireEyes };
enum class ProjectileKind { None, Ballistic, Homing, Area };

struct MeleeMoveEntry {
    character::animation::MeleeAttackState Move = character::animation::MeleeAttackState::None;
    float Length = 1;
};

struct WeaponEntry {
    WeaponNameList Model = WeaponNameList::None;
    std::string ModelName;
    std::string Name;
    WeaponKind Kind = WeaponKind::Melee;
    WeaponTypes Class = WeaponTypes::None;
    AmmoTypes Ammo = AmmoTypes::None;
    /// RangedWeaponType or MeleeWeaponType, by kind.
    int Family = 0;
    float Damage = 1;
    float AttackDelay = 1;
    float AttackDistance = 0;
    float DefenceIgnorence = 0;
    character::damage::DamageType DamageType = character::damage::DamageType::Bullet;

    // Ranged.
    engine::Vec3 Muzzle{0};
    int Magazine = 1;
    int Reserve = 0;
    float RechargeDelay = 1;
    float Scatter = 0;
    int Pellets = 8;
    float FireKick = 0;
    float AlarmRange = 10;
    float EnergyCost = 0;
    float EnergyPerShot = 1;
    bool BigGun = false;
    bool Tracer = true;
    ShotSFXType Shot = ShotSFXType::Gun;
    bool IgnoreMuzzleDirection = false;
    float RotateToShooting = 10;
    float CrankingCounter = 1;
    ProjectileKind Projectile = ProjectileKind::None;
    float ProjectileSpeed = 50;
    float Curve = 0;
    std::optional<engine::Vec3> SecondMuzzle;

    // Melee.
    std::vector<MeleeMoveEntry> Moves;

    // Hands.
    engine::Vec3 Grip{0};
    std::optional<engine::Vec3> Support;

    bool IsRanged() const { return Kind != WeaponKind::Melee; }
};

struct WeaponTable {
    static constexpr const char* ResourcePath = "weapons/weapons.json";

    std::vector<WeaponEntry> Entries;
    /// One line per fault: file, entry and field.
    std::vector<std::string> Errors;

    const WeaponEntry* Find(WeaponNameList model) const;
    const WeaponEntry* Find(const std::string& modelName) const;

    /// Parses the text; `place` names it in the errors. Faults are logged and kept in Errors.
    static WeaponTable Parse(const std::string& text, const std::string& place);
    /// The game's table, read once.
    static const WeaponTable& Game();
};

}  // namespace game::weapons
