#include "game/core/profile/sync_stored_data.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/text/text.h"
#include "game/core/ports.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"

namespace game::core {

void SyncStoredData::OnCreate() {
    if (auto& names = GamePorts().WeaponNames) WeaponsNames = names();
}

void SyncStoredData::OnStart() {
    if (!work) return;
    auto& store = BaseProfile::Store();
    if (store.HasKey(VersionKeyHesh) && store.GetString(VersionKeyHesh) == VersionKey) {
        Show("User already have version actual key");
    } else {
        currentMoney = PlayerInfoManager::Money();
        currentExp = PlayerInfoManager::Experience();
        currentSP = PlayerInfoManager::UpgradePoints();
        // An owned weapon of the old format is refunded. The old format kept it as a bool under the
        // weapon's bare name (the shop's old reader did exactly this read, and stored false for
        // every weapon that had no entry).
        for (const auto& name : WeaponsNames)
            if (BaseProfile::ResolveValue<bool>(name, false)) currentMoney += OldWeaponRefund;
        if (currentMoney != 0 || currentExp != 0) {
            newMoney = static_cast<int>(std::trunc(MoneyExchangeRate * static_cast<float>(currentMoney)));
            newExp = static_cast<int>(std::trunc(ExpExchangeRate * static_cast<float>(currentExp)));
            PlayerInfoManager::SetMoney(newMoney);
            PlayerInfoManager::SetExperience(newExp);
            PlayerInfoManager::SetUpgradePoints(currentSP);
            store.SetString(VersionKeyHesh, VersionKey);
            store.Save();
            Show(fmt::format("old money {0}, new money {1} \n old exp {2}, new exp {3}", currentMoney, newMoney,
                             currentExp, newExp));
        }
    }
    Invoke(5.0F, [this] { DisablePanel(); });
}

void SyncStoredData::Show(const std::string& text) {
    if (auto* label = debug.Get()) label->SetText(text);
}

void SyncStoredData::ClearAllPrefs() { BaseProfile::ClearBaseProfileWithoutSystemSettings(); }

void SyncStoredData::DisablePanel() {
    if (auto* panel = Panel.Get()) panel->SetActive(false);
}

}  // namespace game::core
