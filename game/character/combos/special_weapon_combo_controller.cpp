/*
 * Turns the manager's combo notices into meter updates and effect starts. OnStart subscribes to
 * one of two combo events, and OnCombo then filters by weapon, checks the lock, updates the meter
 * and starts the effects whose thresholds are reached. The lock is a pair of fields: comboAllowed
 * closes the way, and stopCDTime holds the game time at which AutoAllowCombo, run on each frame,
 * opens it again. Player death and vehicle changes stop running effects but leave the lock as it
 * is.
 */
#include "game/character/combos/special_weapon_combo_controller.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/character/combos/base_buff.h"
#include "game/character/combos/combo_manager.h"
#include "game/character/combos/combo_ports.h"
#include "game/character/combos/combo_weapon.h"
#include "game/character/damage/hit_entity.h"
#include "game/character/owner/player_die_manager.h"
#include "game/character/player/player.h"

namespace game::character::combos {

// The lookup result is kept in LinkedWeapon, so the object is searched only while that Ref is
// empty. ComboWeapon is not itself a Component, hence the dynamic casts across the two bases in
// both directions. A linked component that does not implement ComboWeapon yields nullptr.
ComboWeapon* SpecialWeaponComboController::Weapon() {
    if (!LinkedWeapon)
        if (auto* own = Get<ComboWeapon>())
            LinkedWeapon = engine::Ref<engine::Component>(*dynamic_cast<engine::Component*>(own));
    return dynamic_cast<ComboWeapon*>(LinkedWeapon.Get());
}

void SpecialWeaponComboController::OnStart() {
    if (auto* manager = ComboManager::Instance()) {
        if (WeaponDependent)
            manager->WeaponComboEvent.Add(*this, &SpecialWeaponComboController::OnCombo);
        else
            manager->OverallComboEvent.Add(*this, &SpecialWeaponComboController::OnCombo);
    }
    if (auto* deaths = owner::PlayerDieManager::Instance())
        deaths->PlayerDiedEvent.Add(*this, &SpecialWeaponComboController::OnPlayerDie);
    // This lock leaves stopCDTime at 0, which AutoAllowCombo takes as nothing to wait for, so the
    // frame update does not lift it.
    if (WeaponDependent && !Weapon()) {
        comboAllowed = false;
        if (DebugLog) engine::log::Error("Не выставленно комбо-оружие! Комбо заблокированно!");
    }
    // OnDestroy does not take this handler off the player. It therefore captures a Ref and tests
    // it on each call instead of holding a bare pointer to the controller.
    if (auto* player = FindPlayerBody(TheWorld()))
        player->PlayerGetInOutVehicleEvent = [self = engine::Ref<SpecialWeaponComboController>(*this)](bool isIn) {
            if (auto* controller = self.Get()) controller->OnPlayerEnterVehicle(isIn);
        };
}

void SpecialWeaponComboController::OnDestroy() {
    // Removal covers both events, so it does not depend on which one OnStart chose or on
    // WeaponDependent keeping its value.
    if (auto* manager = ComboManager::Instance()) {
        manager->WeaponComboEvent.RemoveAll(*this);
        manager->OverallComboEvent.RemoveAll(*this);
    }
    if (auto* deaths = owner::PlayerDieManager::Instance()) deaths->PlayerDiedEvent.RemoveAll(*this);
}

void SpecialWeaponComboController::AutoAllowCombo() {
    // Zero means that no timed lock is pending. A lock of 10 seconds set at game time 50 stores
    // 60: frames before 60 return here, and the first one at or after 60 unlocks.
    if (stopCDTime == 0 || stopCDTime > engine::Time::GameTime()) return;
    // Cleared so that the reset below runs once per lock and not on each later frame.
    stopCDTime = 0;
    comboAllowed = true;
    if (auto* manager = ComboManager::Instance()) {
        manager->ResetWeaponCombo();
        manager->UpdateComboMeter(0, "", true);
    }
}

void SpecialWeaponComboController::DisallowCombo(float cooldown) {
    stopCDTime = engine::Time::GameTime() + cooldown;
    comboAllowed = false;
}

void SpecialWeaponComboController::TurnMeterOff() {
    if (auto* manager = ComboManager::Instance()) manager->UpdateComboMeter(0, "", true);
}

// The label is the linked weapon's shown name, or its enum name when that is empty. Without a
// linked weapon the enum name comes from the combo notice.
std::string SpecialWeaponComboController::WeaponLabel(const ComboInfo& info) {
    if (!WeaponDependent) return WeaponEnumName(info.WeaponNameInList);
    auto* weapon = Weapon();
    if (!weapon) return WeaponEnumName(info.WeaponNameInList);
    const std::string name = weapon->Name();
    return name.empty() ? WeaponEnumName(weapon->WeaponNameInList()) : name;
}

void SpecialWeaponComboController::OnCombo(const ComboInfo& info) {
    auto* weapon = WeaponDependent ? Weapon() : nullptr;
    // A kill with another weapon is that weapon's controller's business: with one controller on
    // every weapon, turning the meter off here would hide it on every kill.
    if (WeaponDependent && weapon && info.WeaponNameInList != weapon->WeaponNameInList()) return;
    // Reached only for this controller's own combos, so a locked controller clears the meter
    // instead of showing a count that starts nothing.
    if (!comboAllowed || (WeaponDependent && !weapon)) {
        TurnMeterOff();
        return;
    }
    const std::string label = WeaponLabel(info);
    if (DebugLog) engine::log::Info("X{} COMBO with {}!", info.ComboMultiplier, label);
    if (auto* manager = ComboManager::Instance()) manager->UpdateComboMeter(info.ComboMultiplier, label, false);
    // Thresholds are cumulative: with triggers at 2, 3 and 5, a multiplier of 3 reaches the first
    // two. A further notice at 4 collects the same two again, since nothing here remembers earlier
    // starts.
    std::vector<BaseComboEffect*> reached;
    for (auto& trigger : comboEffectTriggers)
        if (trigger.ComboTriggerMultiplier <= info.ComboMultiplier)
            for (auto& ref : trigger.ComboEffects)
                if (auto* effect = ref.Get()) reached.push_back(effect);
    // A finisher ends the others, whatever their place in the list: once it is reached, only the
    // finishers start, after every effect of this controller has stopped.
    const bool finishing = std::any_of(reached.begin(), reached.end(), [](auto* e) { return e->IsFinisher; });
    // If a plain effect at 3 and a finisher at 5 are both reached by a multiplier of 5, the plain
    // one is skipped here.
    for (auto* effect : reached) {
        if (finishing && !effect->IsFinisher) continue;
        if (effect->IsFinisher) {
            // The stop has to precede StartEffect, or it would also end the finisher just started.
            StopAllEffects();
            DisallowCombo(effect->EffectDuration);
        }
        effect->StartEffect(info);
    }
}

void SpecialWeaponComboController::StopAllEffects() {
    // Only running effects: stopping one that does not run would only put back its old values.
    for (auto& trigger : comboEffectTriggers)
        for (auto& ref : trigger.ComboEffects)
            if (auto* effect = ref.Get(); effect && effect->IsActive()) effect->StopEffect();
}

}  // namespace game::character::combos
