// RangedWeapon: the shots, the trace and the alarm.
#include "engine/scene/scene_object.h"
#include "game/character/damage/hit_entity.h"
#include "game/weapons/aim/target_manager.h"
#include "game/weapons/core/weapon_manager.h"
#include "game/weapons/core/weapons_ports.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace game::weapons {

// Fires the weapon and reports what it hits. The three Attack forms differ in where the direction
// comes from: the camera, the caller, or the line to a victim, which is worked out and passed to
// the direction form. PrepareAttack runs first and can end the attack; after it, the aiming
// service must exist, because ShootPellets uses it unchecked. ShootPellets then casts, deals
// damage, traces and raises the alarm.
void RangedWeapon::Attack(HitEntity* owner) {
    if (!PrepareAttack()) return;
    if (!TargetManager::Instance()) return;
    ShootPellets(owner, nullptr);
}

void RangedWeapon::Attack(HitEntity* owner, engine::Vec3 direction) {
    if (!PrepareAttack()) return;
    if (!TargetManager::Instance()) return;
    ShootPellets(owner, &direction);
}

void RangedWeapon::Attack(HitEntity* owner, HitEntity* victim) {
    if (!victim) return;
    engine::Vec3 direction;
    if (Muzzle) {
        direction = victim->Owner().Position() + victim->NPCShootVectorOffset() - Muzzle->Position();
        direction = glm::normalize(direction);
    } else {
        direction = victim->Owner().Position() - (owner ? owner->Owner().Position() : Owner().Position());
    }
    // This is a virtual call, so a subclass that overrides the direction form also changes shots
    // at a victim.
    Attack(owner, direction);
}

// A null direction means aiming through the camera, where the cast itself fills in shot. Scatter
// is drawn anew in each pass, so a shotgun's 8 pellets each get their own.
void RangedWeapon::ShootPellets(HitEntity* owner, const engine::Vec3* direction) {
    auto* aim = TargetManager::Instance();
    const int pellets = RangedWeaponType == character::animation::RangedWeaponType::Shotgun ? ShotgunBulletsCount : 1;
    HitEntity* lastVictim = nullptr;
    for (int i = 0; i < pellets; ++i) {
        engine::Vec3 shot{0};
        const CastResult* result = nullptr;
        if (!direction) {
            result = &aim->ShootFromCamera(owner, GetScatterVector(), shot, AttackDistance, this, true);
        } else {
            shot = *direction + GetScatterVector();
            if (Muzzle)
                result = &aim->ShootFromAt(owner, Muzzle->Position(), glm::normalize(shot), AttackDistance);
            else
                result = &aim->ShootAt(owner, shot, AttackDistance);
        }
        if (result->TargetType == TargetType::Enemy && result->HitEntity) {
            // The last enemy hit wins: if pellet 2 hits A and pellet 5 hits B, the alarm names B.
            lastVictim = result->HitEntity;
            InflictDamageEvent.Raise(this, owner, result->HitEntity, result->HitPosition, result->HitVector,
                                     DefenceIgnorence);
            PlayHitSound(result->HitPosition);
        }
        MakeShootTrace(shot, result->RayLength);
        // Both fields are set before AfterAttackEvent, so its listeners read this pellet's hit.
        LastHitDirectionVector = shot;
        LastHitPosition = result->HitPosition;
        AfterAttackEvent.Raise(this);
    }
    // Raised once per attack, even when nothing was hit; the victim is then null.
    OnShootAlarm(owner, lastVictim);
}

void RangedWeapon::MakeShootTrace(engine::Vec3 directionVector, float traceLength) {
    if (!Tracer) return;
    auto* manager = WeaponManager::Instance();
    if (!manager || !Muzzle) return;
    manager->StartTraceSfx(*Muzzle, directionVector, traceLength,
                           WeaponDamageType == character::damage::DamageType::Energy);
}

void RangedWeapon::OnShootAlarm(HitEntity*, HitEntity* victim) {
    if (!OwnerIsThePlayer() || ShootAlarmRange <= 0 || !WeaponOwner() || !Ports().OverallAlarm) return;
    const engine::Vec3 at = Muzzle ? Muzzle->Position() : Owner().Position();
    Ports().OverallAlarm(*WeaponOwner(), victim, at, ShootAlarmRange);
}

}  // namespace game::weapons
