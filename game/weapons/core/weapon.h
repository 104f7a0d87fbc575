#pragma once
// Weapon: the common base of everything a body holds to fight with, a component on the weapon's
// own object. Every weapon instance is a pooled copy of a weapon template. The holder
// (WeaponController) wires its two events while it is in hand: PerformAttackEvent for every attack
// it makes (sound, muzzle flash, camera kick) and InflictDamageEvent for every hit it lands (the
// holder applies the damage). Both hold one listener at a time: the holder assigns and clears them.
//
// The kinds: RangedWeapon (game/weapons/ranged) and MeleeWeapon (game/weapons/melee).

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "game/character/damage/damage_type.h"
#include "game/character/damage/hit_entity.h"
#include "game/weapons/core/weapon_enums.h"

namespace engine {
class AudioClip;
class AudioSource;
class SceneObject;
class Sprite;
}  // namespace engine

namespace game::weapons {

using character::damage::HitEntity;

class Weapon : public engine::Component {
public:
    /// (weapon)
    using AttackEvent = engine::Signal<Weapon*>;
    /// (weapon, owner, victim, hit position, hit vector, defence reduction)
    using DamageEvent = engine::Signal<Weapon*, HitEntity*, HitEntity*, engine::Vec3, engine::Vec3, float>;

    // Authored.
    bool DebugLog = false;
    WeaponArchetype Archetype = WeaponArchetype::Ranged;
    WeaponTypes Type = WeaponTypes::None;
    AmmoTypes AmmoType = AmmoTypes::None;
    WeaponNameList WeaponNameInList = WeaponNameList::None;
    /// The name the player reads.
    std::string Name;
    /// Metres; 0 or less: 1 m for melee, the camera's far clip for the rest.
    float AttackDistance = 0;
    float Damage = 0;
    character::damage::DamageType WeaponDamageType = character::damage::DamageType::Bullet;
    /// Passed with every hit as the defence reduction.
    float DefenceIgnorence = 0;
    /// Seconds between two attacks; 0 or less becomes 1.
    float AttackDelay = 0;
    std::shared_ptr<engine::AudioClip> SoundAttack;
    std::shared_ptr<engine::AudioClip> SoundHit;
    /// The weapon's icon.
    std::shared_ptr<const engine::Sprite> image;
    /// The weapon's visible models.
    std::vector<engine::Ref<engine::SceneObject>> WeaponObjects;
    /// The aiming body's look-at shift: x × distance along its right, y × distance up.
    engine::Vec2 AimOffset{0};

    AttackEvent PerformAttackEvent;
    DamageEvent InflictDamageEvent;

    // Virtual operations, in the kinds' order: start step (OnStart), Init, DeInit, the attacks.
    /// Taken in hand: resolves the owner.
    virtual void Init();
    /// Put away.
    virtual void DeInit() {}
    /// Straight ahead (the player's aim).
    virtual void Attack(HitEntity* owner) = 0;
    virtual void Attack(HitEntity* owner, engine::Vec3 direction) = 0;
    virtual void Attack(HitEntity* owner, HitEntity* victim) = 0;

    HitEntity* WeaponOwner() const { return weaponOwner.Get(); }
    void SetWeaponOwner(HitEntity* newOwner);
    /// Less than AttackDelay seconds since the last attack.
    bool IsOnCooldown() const;
    float LastAttackTime() const { return lastAttackTime; }
    void SetLastAttackTime(float gameTime) { lastAttackTime = gameTime; }
    static void PlaySound(engine::AudioSource* audioSource, const std::shared_ptr<engine::AudioClip>& clip);
    void PlayAttackSound(engine::AudioSource* audioSource) const { PlaySound(audioSource, SoundAttack); }
    void PlayHitSound(engine::Vec3 hitPosition) const;

protected:
    /// Fills the defaults; kinds extend it and call it first.
    void OnStart() override;

    engine::Ref<HitEntity> weaponOwner;
    /// Game seconds; far in the past at first, so a new weapon is ready.
    float lastAttackTime = -1e9f;
};

/// Now, in game seconds, as the weapons count it.
float Now();

}  // namespace game::weapons
