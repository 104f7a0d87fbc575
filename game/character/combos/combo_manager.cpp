/*
 * Turns the player's kills into two running counts that share one clock, previousKillTime, and one
 * marker, previousWeapon, where None means that the next kill is accepted whatever the time.
 * ComboCount updates both records and then raises the events. OnFrame ends a combo whose window
 * has run out and drains the slider. The meter's text changes only through UpdateComboMeter, which
 * does nothing unless the panel, text and slider are all set.
 */
#include "game/character/combos/combo_manager.h"

#include <algorithm>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "game/character/combos/combo_ports.h"
#include "game/character/damage/hit_entity.h"
#include "game/character/owner/player_die_manager.h"
#include "game/character/player/player.h"
#include "game/character/player/player_ports.h"
#include "game/city/entities/entity_manager.h"
#include "game/core/flow/quality_manager.h"
#include "game/core/objects/registered_instance.h"

namespace game::character::combos {

using damage::WeaponNameList;

std::string WeaponEnumName(WeaponNameList weapon) {
    // An empty name means the enum has no entry for this value, so its number is written instead.
    const std::string_view name = engine::EnumName(weapon);
    return name.empty() ? std::to_string(static_cast<int>(weapon)) : std::string(name);
}

ComboManager* ComboManager::Instance() {
    if (auto* registered = core::RegisteredInstance<ComboManager>().Get()) return registered;
    auto* world = engine::World::CurrentOrNull();
    return world ? world->FindComponent<ComboManager>() : nullptr;
}

// The division drops the fraction: 40 pedestrians give 2 and more than 90 give 0. The test also
// avoids a division by zero.
int ComboManager::WindowForPedestrians(int pedestrians) { return pedestrians > 0 ? 90 / pedestrians : 0; }

float ComboManager::Now() { return static_cast<float>(engine::Time::GameTime()); }

void ComboManager::OnCreate() { core::RegisteredInstance<ComboManager>() = engine::Ref<ComboManager>(*this); }

void ComboManager::OnDestroy() {
    // Both subscriptions are removed so that the signals, which belong to other objects, do not
    // call a destroyed manager.
    city::entities::EntityManager::Instance().PlayerKillEvent.RemoveAll(*this);
    if (auto* deaths = owner::PlayerDieManager::Instance()) deaths->PlayerDiedEvent.RemoveAll(*this);
}

void ComboManager::OnStart() {
    if (DebugLog) engine::log::Info("Combo manager started");
    city::entities::EntityManager::Instance().PlayerKillEvent.Add(*this, &ComboManager::ComboCount);
    // Without a death manager at this moment there is no subscription, and a death then resets
    // nothing.
    if (auto* deaths = owner::PlayerDieManager::Instance())
        deaths->PlayerDiedEvent.Add(*this, &ComboManager::OnPlayerDie);
    FindPlayer();
    if (AutoCalculateMaxTime) {
        const int k = WindowForPedestrians(core::QualityManager::CountPedestrians());
        MaxTimeBetweenKills = AutoCalculateMult * static_cast<float>(k);
    }
    // The counting uses this copy, so a change to MaxTimeBetweenKills after the start has no
    // effect on the window.
    maxTimeBetweenKills = MaxTimeBetweenKills;
    if (MeterComplete())
        ShowMeter(false);
    else
        engine::log::Warn("Some components of ComboManager was NOT be seted. It's may cause some problems.");
}

void ComboManager::FindPlayer() {
    if (auto* found = FindPlayerBody(TheWorld())) player = engine::Ref<player::Player>(*found);
}

bool ComboManager::MeterComplete() const { return ComboPanel && ComboMeterText && ComboMeterSlider; }

void ComboManager::ShowMeter(bool on) {
    // Callers must have checked MeterComplete first, since the three references are used here
    // without a test.
    ComboPanel->SetActive(on);
    ComboMeterText->Owner().SetActive(on);
    ComboMeterSlider->Owner().SetActive(on);
}

void ComboManager::ComboCount(damage::HitEntity* enemy) {
    if (!enemy) return;
    // Leaving before anything is written means a vehicle kill neither extends nor breaks a running
    // combo. With the port unset, no victim is taken for a vehicle.
    if (auto& isVehicle = Ports().IsVehicle; isVehicle && isVehicle(*enemy)) return;
    if (!player) FindPlayer();
    const float now = Now();
    WeaponNameList weapon = WeaponNameList::None;
    // A kill exactly at the end of the window still counts. The None test admits the first kill of
    // a combo, however long ago the last one was.
    if (now - previousKillTime <= maxTimeBetweenKills || previousWeapon == WeaponNameList::None) {
        // The ability that killed takes precedence over the weapon in hand; Fists stands in when
        // the port or the player is not there.
        weapon = enemy->KilledByAbillity;
        if (weapon == WeaponNameList::None) {
            auto& current = Ports().CurrentWeapon;
            weapon = current && player ? current(*player) : WeaponNameList::Fists;
        }
        ++overallComboInfo.ComboMultiplier;
        overallComboMultiplier = overallComboInfo.ComboMultiplier;
        overallComboInfo.WeaponNameInList = weapon;
        overallComboInfo.LastVictim = engine::Ref<damage::HitEntity>(*enemy);
        // previousWeapon still holds the last kill's weapon here, so it may be updated only after
        // this comparison. Kills with weapons A, A, B give weapon counts of 1, 2, 1 while the
        // overall count goes 1, 2, 3.
        weaponComboInfo.ComboMultiplier = weapon == previousWeapon ? weaponComboInfo.ComboMultiplier + 1 : 1;
        weaponComboInfo.WeaponNameInList = weapon;
        weaponComboInfo.LastVictim = engine::Ref<damage::HitEntity>(*enemy);
    }
    previousKillTime = now;
    previousWeapon = weapon;
    // Raised once the records and the clock are written, so a listener that asks the manager for
    // TimeLeft sees this kill.
    OverallComboEvent.Raise(overallComboInfo);
    const auto& inVehicle = player::Ports().InVehicle;
    // An unset port counts as being on foot.
    if (!(inVehicle && inVehicle())) WeaponComboEvent.Raise(weaponComboInfo);
    if (DebugLog) {
        engine::log::Info("{} killed. X{} overallCOMBO by {}", enemy->Owner().Name(), overallComboInfo.ComboMultiplier,
                          WeaponEnumName(weapon));
        engine::log::Info("{} killed. X{} weaponCOMBO by {}", enemy->Owner().Name(), weaponComboInfo.ComboMultiplier,
                          WeaponEnumName(weapon));
    }
}

void ComboManager::OnFrame() {
    // Only a running combo is reset: doing it while idle would stamp the meter every frame, and a
    // first kill later in the same frame would miss its "X1".
    const bool running = previousWeapon != WeaponNameList::None || overallComboInfo.ComboMultiplier != 0 ||
                         weaponComboInfo.ComboMultiplier != 0;
    // The strict comparison matches the inclusive one in ComboCount, so a combo is not reset at
    // the very moment when a kill would still count.
    if (running && Now() - previousKillTime > maxTimeBetweenKills) ResetAllCombos();
    ManageComboMeter();
}

void ComboManager::ManageComboMeter() {
    const float left = TimeLeft();
    // Zeroing the kill time below makes this turn-off happen once per run instead of on each idle
    // frame.
    if (left <= 0.001f && previousKillTime != 0) {
        UpdateComboMeter(0, "", true);
        previousKillTime = 0;
    }
    // The slider shows the share of the window left: 0.75 of 3 seconds gives 0.25. A window of 0
    // gives 0 instead of a division by zero.
    if (ComboMeterSlider && ComboMeterSlider->Owner().ActiveInHierarchy())
        ComboMeterSlider->SetValueWithoutNotify(maxTimeBetweenKills > 0 ? left / maxTimeBetweenKills : 0);
}

void ComboManager::ResetAllCombos() {
    UpdateComboMeter(0, "", true);
    ResetWeaponCombo();
    ResetOverallCombo();
}

void ComboManager::ResetWeaponCombo() {
    previousWeapon = WeaponNameList::None;
    weaponComboInfo.WeaponNameInList = WeaponNameList::None;
    weaponComboInfo.ComboMultiplier = 0;
}

void ComboManager::ResetOverallCombo() {
    // The marker is shared, so resetting only the overall combo also breaks the weapon streak: the
    // next kill with a named weapon starts again at 1.
    previousWeapon = WeaponNameList::None;
    overallComboInfo.WeaponNameInList = WeaponNameList::None;
    overallComboInfo.ComboMultiplier = 0;
    overallComboMultiplier = 0;
}

void ComboManager::UpdateComboMeter(int comboMult, const std::string& weaponName, bool turnOff) {
    if (!MeterComplete()) return;
    if (DebugLog) engine::log::Info("Обновляю стату на экране.");
    if (turnOff) {
        ShowMeter(false);
        // Only showing waits for the cooldown; a turn-off takes effect at once.
        ComboMeterText->SetText("");
    } else if (Now() - previousComboMeterUpdateTime >= ComboMeterUpdateCooldown) {
        ShowMeter(true);
        ComboMeterText->SetText("X" + std::to_string(comboMult) + " COMBO with " + weaponName);
    }
    // Turn-offs and skipped updates stamp the time too, so text appears only when the cooldown has
    // passed since the last call of any kind.
    previousComboMeterUpdateTime = Now();
}

// The delay goes on growing after the window ends, and the clamp keeps the slider's share from
// going negative.
float ComboManager::TimeLeft() const { return std::max(0.0f, maxTimeBetweenKills - KillingDellay()); }

float ComboManager::KillingDellay() const { return Now() - previousKillTime; }

}  // namespace game::character::combos
