// WeaponController: initialization, the attack flow and the wiring of the weapon in hand.
#include "game/weapons/core/weapon_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"
#include "game/camera/effects/effect_manager.h"
#include "game/camera/effects/rotation_effects.h"
#include "game/character/damage/hit_entity.h"
#include "game/character/player/player.h"
#include "game/character/stats/stats_list.h"
#include "game/core/sound/base_sound_controller.h"
#include "game/interface/panels/ui_game.h"
#include "game/weapons/core/weapon.h"
#include "game/weapons/core/weapon_manager.h"
#include "game/weapons/core/weapons_ports.h"
#include "game/weapons/melee/melee_weapon.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace game::weapons {

using character::player::Player;

void WeaponController::Initialization() {
    if (auto* found = Get<Player>()) player = engine::Ref<Player>(*found);
    ActivateFists();
    if (auto* entity = Get<HitEntity>())
        owner = engine::Ref<HitEntity>(*entity);
    else
        engine::log::Error("Can't find owner!");
    if (OwnerIsPlayer() && !AmmoText) engine::log::Error("AmmoText is not set");
    // The body's shots and blows fall silent with the game's other sounds while it is paused.
    if (auto* sound = Get<core::BaseSoundController>()) sound->SetInGameSound(true);
    attackTargetParameters = AttackTargetParameters{};
    // The Contains test keeps a single subscription if Initialization runs again, so one exit does
    // not call OnExitToMenu twice.
    if (auto* ui = interface::UIGame::Instance();
        ui && !ui->OnExitInMenu.Contains(*this, &WeaponController::OnExitToMenu))
        ui->OnExitInMenu.Add(*this, &WeaponController::OnExitToMenu);
}

// Judged by the type of the entity in owner, so it is false until Initialization has set that
// field.
bool WeaponController::OwnerIsPlayer() const { return owner && dynamic_cast<Player*>(owner.Get()) != nullptr; }

Player* WeaponController::ThePlayer() const { return player.Get(); }

// Requests: recorded only.

void WeaponController::Attack() {
    // With empty hands the earlier request stays as it was.
    if (!currentWeapon) return;
    attackTargetParameters.Method = AttackMethod::Attack;
}

void WeaponController::Attack(HitEntity& entity) {
    if (!currentWeapon) return;
    attackTargetParameters.Method = AttackMethod::AttackEntity;
    attackTargetParameters.Victim = engine::Ref<HitEntity>(entity);
}

void WeaponController::Attack(engine::Vec3 direction) {
    if (!currentWeapon) return;
    attackTargetParameters.Method = AttackMethod::AttackByDirection;
    attackTargetParameters.Direction = direction;
}

void WeaponController::AttackWithWeapon() { InvokedAttack(); }

// Turns the recorded request into a call on the weapon now in hand, which may not be the one that
// was held when the request was made.
void WeaponController::InvokedAttack() {
    auto* weapon = CurrentWeapon();
    if (!weapon) return;
    switch (attackTargetParameters.Method) {
        case AttackMethod::Attack:
            weapon->Attack(OwnerEntity());
            return;
        case AttackMethod::AttackByDirection:
            weapon->Attack(OwnerEntity(), attackTargetParameters.Direction);
            return;
        case AttackMethod::AttackEntity:
            weapon->Attack(OwnerEntity(), attackTargetParameters.Victim.Get());
            return;
        // None is the state after Initialization, so a callback that comes before the first
        // recorded request ends in the error below.
        case AttackMethod::None:
            break;
    }
    engine::log::Error("Unsupported attack method!");
}

void WeaponController::MeleeWeaponAttack(int attackState) {
    // The cast drops the callback when the weapon in hand is not a melee one, for instance after a
    // switch during the animation.
    if (auto* melee = dynamic_cast<MeleeWeapon*>(CurrentWeapon())) melee->MeleeAttack(attackState);
}

// Wiring.

void WeaponController::SetAmmoLabelShown(bool shown) {
    if (AmmoText) AmmoText->SetEnabled(shown);
}

void WeaponController::InitWeapon() {
    auto* weapon = CurrentWeapon();
    if (!weapon) return;
    if (WeaponImage) WeaponImage->SetSprite(weapon->image);
    // The object was left inactive by UpdateWeaponSlotPlaceholder or DeInitWeapon, so it must be
    // switched on here to be seen.
    weapon->Owner().SetActive(true);
    weapon->Init();
    // Assign replaces the listener instead of adding one, so wiring the same weapon twice, as
    // ActivateFists can do on a locked set, does not double its damage or sounds.
    weapon->PerformAttackEvent.Assign(*this, &WeaponController::PerformAttackEvent);
    weapon->InflictDamageEvent.Assign(*this, &WeaponController::InflictDamageEvent);
    auto* ranged = dynamic_cast<RangedWeapon*>(weapon);
    // Only a ranged weapon with an energy cost of 0 shows its ammunition; melee weapons and those
    // that spend energy hide the label.
    if (ranged && ranged->EnergyCost == 0) {
        ranged->AmmoChangedEvent.Assign(*this, &WeaponController::AmmoChanged);
        ranged->RechargeStartedEvent.Assign(*this, &WeaponController::RechargeStarted);
        SetAmmoLabelShown(true);
        UpdateAmmoText(*ranged);
    } else {
        SetAmmoLabelShown(false);
    }
}

// Callers run this before they replace currentWeapon, and a null weapon is accepted so that they
// can do so with empty hands.
void WeaponController::DeInitWeapon(Weapon* weapon) {
    if (!weapon) return;
    // Both listeners go before DeInit, so an attack or hit signalled while the weapon is being put
    // away no longer reaches this holder.
    weapon->PerformAttackEvent.Clear();
    weapon->InflictDamageEvent.Clear();
    weapon->DeInit();
    SetAmmoLabelShown(false);
    weapon->Owner().SetActive(false);
}

// Handlers.

void WeaponController::PerformAttackEvent(Weapon* weapon) {
    if (!weapon) return;
    weapon->PlayAttackSound(AudioSource.Get());
    if (auto* ranged = dynamic_cast<RangedWeapon*>(weapon)) {
        MakeShotFlash(ranged->Muzzle.Get(), ranged->ShotSfx);
        MakeShotFireKick(ranged->FireKickPower);
    }
}

void WeaponController::InflictDamageEvent(Weapon* weapon, HitEntity* attacker, HitEntity* victim, engine::Vec3 hitPos,
                                          engine::Vec3 hitVector, float defenceReduction) {
    if (!weapon || !victim) return;
    float multiplier = 1;
    // Only a holder with a Player scales its melee blows: a multiplier of 1.5 and a Damage of 20
    // pass 30 to OnHit, while a ranged shot or an NPC's blow passes 20.
    if (ThePlayer() && weapon->Archetype == WeaponArchetype::Melee) multiplier = meleeWeaponDamageMultipler;
    victim->OnHit(weapon->WeaponDamageType, attacker, multiplier * weapon->Damage, hitPos, hitVector, defenceReduction);
}

void WeaponController::AmmoChanged(Weapon* weapon) {
    if (auto* ranged = dynamic_cast<RangedWeapon*>(weapon)) UpdateAmmoText(*ranged);
}

void WeaponController::RechargeStarted(Weapon* weapon) {
    if (auto* ranged = dynamic_cast<RangedWeapon*>(weapon)) ranged->PlayRechargeSound(AudioSource.Get());
}

void WeaponController::MakeShotFlash(engine::SceneObject* muzzle, ShotSFXType type) {
    auto* manager = WeaponManager::Instance();
    if (manager && muzzle) manager->StartShootSFX(*muzzle, type);
}

void WeaponController::MakeShotFireKick(float kickPower) {
    // NPC shots come through PerformAttackEvent as well, so this test keeps them from shaking the
    // camera.
    if (!OwnerIsPlayer()) return;
    auto* effects = camera::EffectManager::Instance();
    if (!effects) return;
    auto& kick = effects->Create<camera::FireKick>();
    kick.KickAngle = kickPower;
    kick.Play();
}

void WeaponController::UpdateAmmoText() {
    if (auto* ranged = dynamic_cast<RangedWeapon*>(CurrentWeapon())) UpdateAmmoText(*ranged);
}

void WeaponController::UpdateAmmoText(RangedWeapon& rangedWeapon) {
    // AmmoChanged also runs for NPC weapons; the owner test keeps their counts off the label.
    if (OwnerIsPlayer() && AmmoText) AmmoText->SetText(rangedWeapon.AmmoCountText());
}

void WeaponController::OnExitToMenu() {
    // Only the player's own body puts its magazine back before the scene goes.
    HitEntity* defaultPlayer = Ports().DefaultPlayer ? Ports().DefaultPlayer() : nullptr;
    // The plain player port is the fallback when the default player's port is unset or gives null.
    if (!defaultPlayer && Ports().Player) defaultPlayer = Ports().Player();
    if (!defaultPlayer || defaultPlayer != OwnerEntity()) return;
    // Only the weapon's own DeInit runs: the weapon stays in hand, wired and visible.
    if (auto* weapon = CurrentWeapon()) weapon->DeInit();
}

void WeaponController::UpdatePlayerStats() {
    auto* body = ThePlayer();
    // A transformer body keeps the multiplier it already had, which is 1 until a first update.
    if (!body || body->IsTransformer) return;
    meleeWeaponDamageMultipler = body->stats.GetPlayerStat(character::stats::StatsList::MeleeWeaponDamage);
    // The melee weapon of slot 1 is refreshed even when it is not in hand; a ranged weapon is
    // refreshed only while it is.
    if (WeaponSet.Slots.size() > 1)
        if (auto* melee = dynamic_cast<MeleeWeapon*>(WeaponSet.Slots[1].WeaponInstance.Get())) melee->UpdateStats(body);
    if (auto* ranged = dynamic_cast<RangedWeapon*>(CurrentWeapon())) ranged->SetPlayerStats(false);
}

void WeaponController::CheckReloadOnWakeUp() {
    auto* ranged = dynamic_cast<RangedWeapon*>(CurrentWeapon());
    // Goes straight to the end of the recharge, and only for an empty cartridge; a partly filled
    // one is left alone.
    if (ranged && ranged->IsCartridgeEmpty()) ranged->RechargeFinish();
}

void WeaponController::HideWeapon() {
    // Only the object is switched off. The weapon stays in hand with its events wired, so
    // ShowWeapon can bring it back without InitWeapon.
    if (auto* weapon = CurrentWeapon()) weapon->Owner().SetActive(false);
}

void WeaponController::ShowWeapon() {
    if (auto* weapon = CurrentWeapon()) weapon->Owner().SetActive(true);
}

}  // namespace game::weapons
