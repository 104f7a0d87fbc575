#pragma once
// RangedWeapon: every firearm and beam weapon. Its attack state is recomputed at every query
// (Idle while cooling down, Shoot with a loaded magazine, Recharge while a reload runs,
// ShootInFriendly with a friendly body in the line of fire); only the reload is a running routine.
// The player's weapons reload from their ammunition container; NPC weapons keep their own reserve.
// Each shot casts one ray (or ShotgunBulletsCount pellets) through the aiming service and reports
// hits to the holder.
//
// Taking a weapon in hand (Init) refills an empty magazine at once; putting it away (DeInit) puts
// the magazine back into the reserve. So putting a weapon away and drawing it again reloads it.

#include <memory>
#include <string>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "game/character/animation/attack_kinds.h"
#include "game/weapons/core/weapon.h"

namespace engine {
class AudioClip;
class AudioSource;
class SceneObject;
}  // namespace engine

namespace game::weapons {

using RangedAttackState = character::animation::RangedAttackState;

namespace ammo {
class JointAmmoContainer;
}

class RangedWeapon : public Weapon {
public:
    static constexpr const char* MuzzleName = "Muzzle";
    static constexpr float TimeToDisableBigGunModel = 1;

    // Authored.
    character::animation::RangedWeaponType RangedWeaponType = character::animation::RangedWeaponType::None;
    /// The models show only while the weapon is in use.
    bool BigGun = false;
    ShotSFXType ShotSfx = ShotSFXType::Gun;
    /// When set, each shot emits a trace.
    bool Tracer = false;
    std::shared_ptr<engine::AudioClip> RechargeSound;
    int ShotgunBulletsCount = 8;
    float RechargeDelay = 1;
    /// Half-angle of the scatter cone, degrees.
    float ScatterAngle = 0;
    float FireKickPower = 0;
    bool IsFiniteAmmo = true;
    float ShootAlarmRange = 10;
    engine::Ref<engine::SceneObject> Muzzle;
    bool IgnoreMuzzleDirection = false;
    float RangedFireDistanceNPC = 15;
    int AmmoCartridgeCapacity = 1;
    /// The reserve when there is no container.
    int AmmoOutOfCartridgeCount = 0;
    /// Stamina a shot of the player's weapon costs; 0: paid with cartridges.
    float EnergyCost = 0;

    // State.
    bool IsRecharging = false;
    engine::Ref<ammo::JointAmmoContainer> AmmoContainer;
    engine::Vec3 LastHitDirectionVector{0};
    engine::Vec3 LastHitPosition{0};
    float LastGetStateTime = 0;

    AttackEvent AmmoChangedEvent;
    AttackEvent RechargeStartedEvent;
    AttackEvent RechargeSuccessfullEvent;
    /// One ray or pellet finished.
    AttackEvent AfterAttackEvent;

    void Init() override;
    void DeInit() override;
    void Attack(HitEntity* owner) override;
    void Attack(HitEntity* owner, engine::Vec3 direction) override;
    void Attack(HitEntity* owner, HitEntity* victim) override;

    virtual int AmmoInCartridgeCount() const { return GetAmmoInCartrige(); }
    virtual void SetAmmoInCartridgeCount(int count) { ammoInCartridgeCount = count; }
    /// The reserve plus the magazine.
    virtual int AmmoCount() const;
    /// "12 / 90", or the magazine alone with unlimited ammunition.
    virtual std::string AmmoCountText() const;
    virtual RangedAttackState GetRangedAttackState();
    virtual void ChangeAmmo(int amount);

    bool IsCartridgeEmpty() const { return AmmoInCartridgeCount() <= 0; }
    engine::Vec3 ScatterVector() { return GetScatterVector(); }
    engine::Vec3 GetScatterVector();
    bool PrepareAttack();
    void OnShootAlarm(HitEntity* owner, HitEntity* victim);
    void CheckRecharge();
    void RechargeCall();
    void RechargeStart();
    void RechargeFinish();
    float GetRechargeStatus() const;
    void SetPlayerStats(bool reset);
    void Discharge();
    void MakeShootTrace(engine::Vec3 directionVector, float traceLength);
    void PlayRechargeSound(engine::AudioSource* audioSource) const { PlaySound(audioSource, RechargeSound); }
    /// The reserve: the container's count, else AmmoOutOfCartridgeCount.
    int Reserve() const;
    int MagazineField() const { return ammoInCartridgeCount; }
    float OriginDamage() const { return originDamage; }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    int GetAmmoInCartrige() const;
    /// A friendly body in the line of fire: the player's camera ray through the crosshair's home
    /// point, an NPC's ray from the muzzle along its forward, against the "Character" layer.
    bool FriendlyInLineOfFire() const;
    /// The default player body's reserve goes back into the shop's table (cartridge weapons only).
    void StorePlayerReserve() const;
    bool OwnerIsThePlayer() const;
    void SetReserve(int count);
    /// The shots after the common preparation.
    void ShootPellets(HitEntity* owner, const engine::Vec3* direction);

    int ammoInCartridgeCount = 0;
    float rechargeStartTime = 0;
    engine::Ref<HitEntity> player;
    float maxScatterRadius = 0;
    float originDamage = 0;
    bool originTaken = false;
    engine::RoutineId rechargeRoutine = 0;
};

}  // namespace game::weapons
