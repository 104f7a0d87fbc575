#pragma once
// WeaponController: the weapon holder of an armed body (the player and humanoid NPCs). It owns the
// body's slots, knows the weapon in hand, wires that weapon's events to damage, sounds, muzzle
// effects and the HUD ammunition label, and runs attacks.
//
// An attack never fires when it is asked for: the body only records the request (Attack). The
// motor then drives the animator into a shooting or melee state, whose behaviour (ShootingAssistant,
// MeleeHitAssistant) calls back here (AttackWithWeapon, MeleeWeaponAttack) and the weapon decides
// whether a shot or a blow happens. So the animation paces the attacks and each weapon's cooldown
// and magazine decide each call. The request is never cleared: every callback repeats the last one.
//
// NPC bodies may instead carry a plain weapon list (`Weapons`) switched by index or archetype.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "game/character/body/weapon_holder.h"
#include "game/weapons/core/weapon.h"
#include "game/weapons/core/weapon_slot.h"

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine

namespace game::character::player {
class Player;
}

namespace game::weapons {

class RangedWeapon;

class WeaponController : public engine::Component, public character::body::WeaponHolder {
public:
    /// The loadout's key of a slot: "WeaponSlot" + index.
    static std::string KeyFromWeaponSlot(int slotIndex) { return "WeaponSlot" + std::to_string(slotIndex); }

    // Authored.
    engine::Ref<engine::AudioSource> AudioSource;
    /// The HUD ammunition label; only the player's holder needs one.
    engine::Ref<engine::Text> AmmoText;
    /// The HUD picture of the weapon in hand.
    engine::Ref<engine::Image> WeaponImage;
    /// NPC bodies: a plain list switched by index or archetype.
    std::vector<engine::Ref<Weapon>> Weapons;
    WeaponSet WeaponSet;

    /// The body's entity (the holder's `Owner`), found on the same object at initialization.
    HitEntity* OwnerEntity() const { return owner.Get(); }
    Weapon* CurrentWeapon() const { return currentWeapon.Get(); }
    int m_CurrentSoltIndex() const { return currentSlotIndex; }
    const AttackTargetParameters& PendingAttack() const { return attackTargetParameters; }
    float MeleeWeaponDamageMultipler() const { return meleeWeaponDamageMultipler; }

    /// Once, by the body's initializer: bare hands in hand, request None.
    void Initialization();

    // Requests (recorded only, when there is a weapon in hand).
    void Attack() override;
    void Attack(HitEntity& entity) override;
    void Attack(engine::Vec3 direction) override;
    // Callbacks of the animator's states.
    void AttackWithWeapon();
    void MeleeWeaponAttack(int attackState);
    void Aim() override {}
    void Hold() override {}
    void LostCurrentWeapon() {}

    // Slots.
    void ChooseSlot(int slotIndex);
    void ActivateFists() override;
    /// The item id the slot held before (0 for none), or -1 when refused.
    int EquipWeapon(int itemId, const engine::Template& weaponTemplate, int slotIndex, bool temporary);
    void UnEquipWeapon(int slotIndex);
    void UpdateWeaponSlotPlaceholder(int slotIndex);
    static WeaponSlotTypes GetTargetSlot(const Weapon& incWeapon);
    bool WeaponSlotIsEmpty(int targetSlotIndex) const { return WeaponSet.SlotIsEmpty(targetSlotIndex); }
    void LockWeponSet() { WeaponSet.Locked = true; }
    void UnlockWeponSet() { WeaponSet.Locked = false; }

    // The weapon list of NPC bodies.
    void InitWeapon(int index);
    Weapon* GetWeapon(int index) const;
    Weapon* GetWeapon(const std::string& name) const;
    void SwitchWeapon(bool right);
    bool ActivateWeaponByType(WeaponArchetype weapArchetype) override;
    void AddWeaponInList(Weapon& newWeapon);
    void RemoveWeaponFromList(Weapon& oldWeapon);
    bool CheckIsThisWeaponControllerWeapon(const Weapon* weapon) const;

    // Showing (vehicle entry and exit).
    void HideWeapon();
    void ShowWeapon();

    /// Wire and unwire the weapon in hand.
    void InitWeapon();
    void DeInitWeapon(Weapon* weapon);

    void UpdatePlayerStats();
    void CheckReloadOnWakeUp() override;
    void UpdateAmmoText();
    void UpdateAmmoText(RangedWeapon& rangedWeapon);

    // Handlers assigned to the weapon in hand.
    void PerformAttackEvent(Weapon* weapon);
    void InflictDamageEvent(Weapon* weapon, HitEntity* owner, HitEntity* victim, engine::Vec3 hitPos,
                            engine::Vec3 hitVector, float defenceReduction);
    void AmmoChanged(Weapon* weapon);
    void RechargeStarted(Weapon* weapon);
    void MakeShotFlash(engine::SceneObject* muzzle, ShotSFXType type);
    void MakeShotFireKick(float kickPower);
    void OnExitToMenu();

    // What the body asks (WeaponHolder).
    bool HasCurrentWeapon() const override;
    WeaponArchetype CurrentArchetype() const override;
    std::string CurrentWeaponName() const override;
    int CurrentRangedType() const override;
    int CurrentAmmoCount() const override;
    int CurrentAmmoType() const override;
    int RangedAttackState() const override;
    int CurrentMeleeType() const override;
    bool CurrentIsOnCooldown() const override;
    int MeleeAttackState() const override;

private:
    void InvokedAttack();
    bool OwnerIsPlayer() const;
    character::player::Player* ThePlayer() const;
    void SetAmmoLabelShown(bool shown);

    engine::Ref<HitEntity> owner;
    engine::Ref<Weapon> currentWeapon;
    int currentSlotIndex = 0;
    int currentWeaponIndex = 0;
    AttackTargetParameters attackTargetParameters;
    engine::Ref<character::player::Player> player;
    float meleeWeaponDamageMultipler = 1;
};

}  // namespace game::weapons
