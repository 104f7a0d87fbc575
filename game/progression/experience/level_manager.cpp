/*
 * Turns gained experience into levels, upgrade points and progress events. The level and
 * experience live in the player's counters, while ExpForNextLevel is derived from the level at
 * creation and again after each level gained. AddExperience drives the loop and LevelUp performs
 * one step of it.
 */
#include "game/progression/experience/level_manager.h"

#include "engine/base/log.h"
#include "engine/store/key_value_store.h"
#include "game/core/flow/game_manager.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/missions/director/game_event_manager.h"
#include "game/publisher/quenda_call_sdk.h"

namespace game::progression::experience {

using core::PlayerInfoManager;
using core::PlayerInfoType;

LevelManager* LevelManager::Instance() { return core::RegisteredInstance<LevelManager>().Get(); }

void LevelManager::OnCreate() {
    core::RegisteredInstance<LevelManager>() = engine::Ref<LevelManager>(*this);
    const auto* counters = PlayerInfoManager::Instance();
    // Without counters the threshold is that of level 1.
    ExpForNextLevel = CalculateExpForLvl(counters ? counters->GetInfoValue(PlayerInfoType::LvL) : 1, ExpForFirstLevel);
}

// Grows the base lvl times, dropping the fraction at each step. With base 100 and a growth factor
// of 0.5, level 1 needs 150, level 2 needs 225 and level 3 needs 337.
int LevelManager::CalculateExpForLvl(int lvl, int exp) const {
    for (int i = 0; i < lvl; ++i) {
        const float grown = static_cast<float>(exp) * PercenOfExpForNextLevel;
        exp = static_cast<int>(grown + static_cast<float>(exp));
    }
    return exp;
}

void LevelManager::AddExperience(int exp, bool useVIPmult) {
    auto* counters = PlayerInfoManager::Instance();
    if (!counters) return;
    counters->ChangeInfoValue(PlayerInfoType::Experience, exp, useVIPmult);
    // One large gain can pass several levels. With those numbers, 400 experience at level 1 leaves
    // 250 at level 2, which passes 225 and leaves 25 at level 3.
    while (counters->GetInfoValue(PlayerInfoType::Experience) >= ExpForNextLevel) {
        LevelUp();
        // Taken before the threshold is recalculated, since the level just finished is paid for at
        // its old price.
        const int overflow = counters->GetInfoValue(PlayerInfoType::Experience) - ExpForNextLevel;
        ExpForNextLevel = CalculateExpForLvl(counters->GetInfoValue(PlayerInfoType::LvL), ExpForFirstLevel);
        counters->SetInfoValue(PlayerInfoType::Experience, 0);
        // The VIP multiplier was already applied to the gain, so the remainder is carried over
        // without it.
        counters->ChangeInfoValue(PlayerInfoType::Experience, overflow, false);
    }
}

// Uses the counters unchecked; the caller must have made sure they exist.
void LevelManager::LevelUp() {
    auto* counters = PlayerInfoManager::Instance();
    counters->SetInfoValue(PlayerInfoType::UpgradePoints, counters->GetInfoValue(PlayerInfoType::UpgradePoints) + 1);
    counters->SetInfoValue(PlayerInfoType::LvL, counters->GetInfoValue(PlayerInfoType::LvL) + 1);
    const int level = counters->GetInfoValue(PlayerInfoType::LvL);
    const std::string levelText = std::to_string(level);
    PlayerLevelKey = "PlayLevel:" + levelText;
    auto& store = core::BaseProfile::Store();
    // The stored flag limits the first event to one report per level for this store; the second is
    // sent at each level-up.
    if (store.GetInt(PlayerLevelKey) == 0) {
        store.SetInt(PlayerLevelKey, 1);
        store.Save();
        publisher::QuendaCallSDK::QndCallSDKGameProgress("PlayerLevelNum", levelText);
    }
    publisher::QuendaCallSDK::QndCallSDKGameProgress("PlayerLevelTimes", levelText);
    if (auto* director = missions::director::GameEventManager::InstanceOrNull()) director->Event().GetLevelEvent(level);
    OnLevelUpAction.Raise();
    if (core::GameManager::ShowDebugs) engine::log::Info("new lvl: {}", level);
}

}  // namespace game::progression::experience
