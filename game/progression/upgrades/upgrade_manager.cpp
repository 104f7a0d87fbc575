/*
 * Turns a press on a stat button into a spent point, a stored stat level and a refreshed hero.
 * Press reports the press and hands over to Upgrade, which tests the points and the level gate,
 * writes the counter and the stat, and only then calls RefreshStats. The points and stats live in
 * the shared managers and the first-time flags in the profile store, so the gate table is the only
 * data an UpgradeManager holds itself.
 */
#include "game/progression/upgrades/upgrade_manager.h"

#include <string>

#include "engine/base/enum_names.h"
#include "engine/store/key_value_store.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/owner/player_manager.h"
#include "game/character/player/player.h"
#include "game/character/stats/stats_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/interface/panels/dialog_mgr.h"
#include "game/publisher/quenda_call_sdk.h"
#include "game/weapons/core/weapon_controller.h"

namespace game::progression::upgrades {

using character::stats::StatsList;
using character::stats::StatsManager;
using core::PlayerInfoManager;
using core::PlayerInfoType;

namespace {

void Toast(const char* text) {
    if (auto* toast = interface::DialogMgr::Instance()) toast->ShowDialog(text);
}

// Without the counter service this reads 0, which Upgrade treats as having no points.
int Counter(PlayerInfoType type) {
    const auto* counters = PlayerInfoManager::Instance();
    return counters ? counters->GetInfoValue(type) : 0;
}

// True the first time the plain flag is seen; the flag is set then.
bool FirstTime(const std::string& key) {
    auto& store = core::BaseProfile::Store();
    if (store.GetInt(key) != 0) return false;
    store.SetInt(key, 1);
    store.Save();
    return true;
}

}  // namespace

// The last entry is tested first, so a player who has reached it passes without the stat being
// read. With {1, 3, 6}, a player at level 4 may raise a stat from level 1 (needs 3) but not from
// level 2 (needs 6).
bool UpgradeManager::EnoughLevelForStatUping(StatsList stat) const {
    if (LevelPerStatLevel.empty()) return true;
    const int level = Counter(PlayerInfoType::LvL);
    if (level >= LevelPerStatLevel.back()) return true;
    const int statLevel = StatsManager::GetStat(stat);
    if (statLevel < 0 || statLevel >= static_cast<int>(LevelPerStatLevel.size())) return true;
    return level >= LevelPerStatLevel[static_cast<std::size_t>(statLevel)];
}

UpgradeResult UpgradeManager::Press(StatsList stat) {
    const std::string name(engine::EnumName(stat));
    // FirstTime sets the flag as it tests it, so this event goes out once per stat for a stored
    // profile. The one below goes out on each press, even one that Upgrade then refuses.
    if (FirstTime("Upgrade:" + name)) publisher::QuendaCallSDK::QndCallSDKGameProgress("SkillUpgradNum", name);
    publisher::QuendaCallSDK::QndCallSDKGameProgress("SkillUpgradTimes", name);
    return Upgrade(stat);
}

UpgradeResult UpgradeManager::Upgrade(StatsList stat) {
    // Both refusals share one toast and return before the level events are reported.
    if (Counter(PlayerInfoType::UpgradePoints) < 1 || !EnoughLevelForStatUping(stat)) {
        Toast(NoPointsToast);
        return UpgradeResult::NoPoints;
    }
    const std::string name(engine::EnumName(stat));
    const int level = StatsManager::GetStat(stat);
    // The key holds the level before the raise, while the event carries the level after it: going
    // from 2 to 3 sets the flag ending in ":Level:2" and reports "3".
    const std::string key = name + ":Level:" + std::to_string(level);
    UpgradeResult result = UpgradeResult::AtMaximum;
    int shown = level;
    if (level < MaxStatLevel) {
        // Cannot be null here, because Counter would have given 0 and the test above would have
        // returned. A stat already at the maximum never gets this far, so it costs no point.
        auto* counters = PlayerInfoManager::Instance();
        counters->SetInfoValue(PlayerInfoType::UpgradePoints,
                               counters->GetInfoValue(PlayerInfoType::UpgradePoints) - 1);
        StatsManager::SaveStat(stat, level + 1);
        RefreshStats();
        shown = level + 1;
        result = UpgradeResult::Raised;
    } else {
        Toast(MaximumToast);
    }
    const std::string levelText = std::to_string(shown);
    if (FirstTime(key)) publisher::QuendaCallSDK::QndCallSDKGameProgress("SkillLevelNum", name, levelText);
    publisher::QuendaCallSDK::QndCallSDKGameProgress("SkillLevelTimes", name, levelText);
    return result;
}

void UpgradeManager::UpdateSP() {
    if (auto* counters = PlayerInfoManager::Instance())
        counters->SetInfoValue(PlayerInfoType::UpgradePoints,
                               counters->GetInfoValue(PlayerInfoType::UpgradePoints) + 5);
}

// Without a player nothing is pushed, but a missing motor does not keep the weapons from being
// updated. The cast gives null for a null pointer as well as for another controller type.
void UpgradeManager::RefreshStats() {
    auto* players = character::owner::PlayerManager::Instance();
    auto* player = players ? players->DefaulPlayer() : nullptr;
    if (!player) return;
    player->stats.UpdateSpentPoints();
    player->UpdateStats(false);
    if (auto* motor = players->DefaulAnimationController()) motor->SetPlayerStats();
    if (auto* holder = dynamic_cast<weapons::WeaponController*>(players->DefaultWeaponController()))
        holder->UpdatePlayerStats();
}

}  // namespace game::progression::upgrades
