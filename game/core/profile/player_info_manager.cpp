/*
 * Holds the player's counters in memory, keeps them within their limits, saves them and tells
 * listeners about changes. SetInfoValue and ChangeInfoValue both use InfoItem::ChangeCurrentValue
 * for the limited arithmetic and then CallChangeEvents, which saves before it notifies. The static
 * accessors reach the one registered manager and throw while there is none. That object survives
 * scene loads, but its listeners are dropped when the game or menu scene unloads, so they have to
 * be added again after the next load.
 */
#include "game/core/profile/player_info_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/core/constants.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/ports.h"
#include "game/core/profile/base_profile.h"

namespace game::core {

namespace {
// USB usage numbers of the developer keys.
constexpr engine::Scancode KeyM = 16;
constexpr engine::Scancode KeyP = 19;
}  // namespace

// Adds an amount, raised by the VIP bonus on request, and keeps the result between minValue and
// maxValue. With a multiplier of 10, VIP level 3 and an amount of 500 the bonus is 10 * 3 * 500 /
// 100 = 150, so 650 is added. The bonus reads the level through the registered manager and throws
// without one.
void PlayerInfoManager::InfoItem::ChangeCurrentValue(long long amount, bool useVipMultipler) {
    if (useVipMultipler) {
        // Single precision, truncated toward zero, as the rewards' texts expect.
        const float raised =
            vipMultipler * static_cast<float>(PlayerInfoManager::VipLevel()) * static_cast<float>(amount) / 100.0F +
            static_cast<float>(amount);
        // Converting a float beyond the 64-bit range is undefined, hence the clamp; 4e18 also
        // leaves room to add the current value below without overflow.
        amount = static_cast<long long>(std::trunc(std::clamp(raised, -4.0e18F, 4.0e18F)));
    }
    // Records the amount asked for, not the part that fitted: adding 30 to a counter at 90 with a
    // maximum of 100 leaves 30 here and 100 as the value.
    lastValueChange = static_cast<int>(
        std::clamp<long long>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    currentValue = static_cast<int>(std::clamp<long long>(currentValue + amount, minValue, maxValue));
}

// Types without a row take DefaultItem when InitInfoDictionary loads them. TotalSpentMoney is the
// one row whose lower limit is below zero.
const std::map<PlayerInfoType, PlayerInfoManager::InfoItem>& PlayerInfoManager::ItemDefaultValues() {
    static const std::map<PlayerInfoType, InfoItem> table = {
        {PlayerInfoType::Money, {0, MoneyMaxValue, MoneyVipMultipler, 200000, 0, 0}},
        {PlayerInfoType::Gems, {0, MoneyMaxValue, MoneyVipMultipler, 0, 0, 0}},
        {PlayerInfoType::Experience, {0, UniversalMaxValue, ExpVipMultipler, 0, 0, 0}},
        {PlayerInfoType::LvL, {1, LevelMaxValue, 1, 1, 0, 0}},
        {PlayerInfoType::VipLvL, {0, VipLvLmaxValue, 1, 0, 0, 0}},
        {PlayerInfoType::TotalSpentMoney, {-UniversalMaxValue, UniversalMaxValue, 0, 0, 0, 0}},
    };
    return table;
}

PlayerInfoManager::InfoItem PlayerInfoManager::DefaultItem() { return InfoItem{0, UniversalMaxValue, 1, 0, 0, 0}; }

// Lifetime totals whose stored entries ClearPlayerInfo leaves in place.
const std::vector<PlayerInfoType>& PlayerInfoManager::NotClearedInfo() {
    static const std::vector<PlayerInfoType> kept = {PlayerInfoType::AllReceivedGems,
                                                     PlayerInfoType::TotalReceivedMoney,
                                                     PlayerInfoType::TotalSpentMoney, PlayerInfoType::TotalTimeInGame};
    return kept;
}

PlayerInfoManager* PlayerInfoManager::Instance() { return RegisteredInstance<PlayerInfoManager>().Get(); }

PlayerInfoManager& PlayerInfoManager::Required() {
    auto* manager = Instance();
    if (!manager) throw engine::Error("PlayerInfoManager is not created yet");
    return *manager;
}

// The enumerator's name is part of the saved key, so renaming one loses the player's stored value
// for it. BaseProfile adds its own prefix on top.
std::string PlayerInfoManager::StoredKey(PlayerInfoType infoType) {
    std::string key(engine::EnumName(infoType));
    key += SavedInfoSubstring;
    return key;
}

// The static properties.
int PlayerInfoManager::Money() { return Required().GetInfoValue(PlayerInfoType::Money); }
// Like the setters below, this goes through SetInfoValue, so an assignment saves and notifies even
// when the value stays the same.
void PlayerInfoManager::SetMoney(int value) { Required().SetInfoValue(PlayerInfoType::Money, value); }
int PlayerInfoManager::Gems() { return Required().GetInfoValue(PlayerInfoType::Gems); }
void PlayerInfoManager::SetGems(int value) { Required().SetInfoValue(PlayerInfoType::Gems, value); }
int PlayerInfoManager::AllRecievedGems() { return Required().GetInfoValue(PlayerInfoType::AllReceivedGems); }
void PlayerInfoManager::SetAllRecievedGems(int value) {
    Required().SetInfoValue(PlayerInfoType::AllReceivedGems, value);
}
int PlayerInfoManager::Experience() { return Required().GetInfoValue(PlayerInfoType::Experience); }
void PlayerInfoManager::SetExperience(int value) { Required().SetInfoValue(PlayerInfoType::Experience, value); }
int PlayerInfoManager::Level() { return Required().GetInfoValue(PlayerInfoType::LvL); }
void PlayerInfoManager::SetLevel(int value) { Required().SetInfoValue(PlayerInfoType::LvL, value); }
int PlayerInfoManager::VipLevel() { return Required().GetInfoValue(PlayerInfoType::VipLvL); }
void PlayerInfoManager::SetVipLevel(int value) { Required().SetInfoValue(PlayerInfoType::VipLvL, value); }
int PlayerInfoManager::UpgradePoints() { return Required().GetInfoValue(PlayerInfoType::UpgradePoints); }
void PlayerInfoManager::SetUpgradePoints(int value) { Required().SetInfoValue(PlayerInfoType::UpgradePoints, value); }
int PlayerInfoManager::TotalReceivedMoney() { return Required().GetInfoValue(PlayerInfoType::TotalReceivedMoney); }
void PlayerInfoManager::SetTotalReceivedMoney(int value) {
    Required().SetInfoValue(PlayerInfoType::TotalReceivedMoney, value);
}
int PlayerInfoManager::TotalSpentMoney() { return Required().GetInfoValue(PlayerInfoType::TotalSpentMoney); }
void PlayerInfoManager::SetTotalSpentMoney(int value) {
    Required().SetInfoValue(PlayerInfoType::TotalSpentMoney, value);
}
int PlayerInfoManager::TotalTimeInGame() { return Required().GetInfoValue(PlayerInfoType::TotalTimeInGame); }
void PlayerInfoManager::SetTotalTimeInGame(int value) {
    Required().SetInfoValue(PlayerInfoType::TotalTimeInGame, value);
}

int PlayerInfoManager::GetInfoValue(PlayerInfoType infoType) const {
    auto it = infoItems.find(infoType);
    // Reading a type that is not loaded gives 0 and adds no entry, whereas the writers below
    // create one through operator[].
    return it == infoItems.end() ? 0 : it->second.currentValue;
}

void PlayerInfoManager::SetInfoValue(PlayerInfoType infoType, int value) {
    auto& item = infoItems[infoType];
    // The assignment is turned into a difference so that lastValueChange is right for listeners:
    // setting 300 over 500 records -200. The 64-bit subtraction cannot overflow for two ints.
    item.ChangeCurrentValue(static_cast<long long>(value) - item.currentValue, false);
    CallChangeEvents(infoType);
}

void PlayerInfoManager::ChangeInfoValue(PlayerInfoType infoType, int amount, bool useVipMultipler) {
    infoItems[infoType].ChangeCurrentValue(amount, useVipMultipler);
    CallChangeEvents(infoType);
}

int PlayerInfoManager::GetMaxValue(PlayerInfoType infoType) const {
    auto it = infoItems.find(infoType);
    return it == infoItems.end() ? DefaultItem().maxValue : it->second.maxValue;
}

float PlayerInfoManager::GetVipMult(PlayerInfoType infoType) const {
    auto it = infoItems.find(infoType);
    const float multiplier = it == infoItems.end() ? DefaultItem().vipMultipler : it->second.vipMultipler;
    // The bonus in percent, matching the division by 100 in ChangeCurrentValue: multiplier 10 at
    // VIP level 3 gives 30, and level 0 gives 0.
    return multiplier * static_cast<float>(GetInfoValue(PlayerInfoType::VipLvL));
}

void PlayerInfoManager::AddOnValueChangedEvent(PlayerInfoType infoType, engine::Object& owner,
                                               OnInfoValueChanged onValueChanged) {
    // Nothing checks for duplicates, so a callback added twice runs twice. The owner is held
    // weakly and its callback is skipped once it is gone.
    infoEvents[infoType].push_back(Listener{engine::Ref<engine::Object>(owner), std::move(onValueChanged)});
}

// Raises only the lifetime total; the Money balance is not touched here.
void PlayerInfoManager::AddSpendMoney(int money) { ChangeInfoValue(PlayerInfoType::TotalSpentMoney, money, false); }

void PlayerInfoManager::CallChangeEvents(PlayerInfoType infoType) {
    // Saving comes first, so the new value is already stored if a listener throws or changes
    // another counter. The value is read once, so listeners in this round receive the same number
    // even if one of them changes it again.
    SaveItemInfoValue(infoType);
    const int value = GetInfoValue(infoType);
    // A copy: a listener may add listeners, or change another counter.
    const std::vector<Listener> listeners = infoEvents[infoType];
    for (const auto& listener : listeners)
        if (listener.Owner && listener.Call) listener.Call(value);
}

void PlayerInfoManager::SaveItemInfoValue(PlayerInfoType infoType) {
    auto& item = infoItems[infoType];
    BaseProfile::StoreValue(item.currentValue, StoredKey(infoType));
    item.lastSavedValue = item.currentValue;
}

void PlayerInfoManager::SaveAllInfoValues() {
    // A duplicate manager that is being removed must not write its own counters over those of the
    // registered one.
    if (Instance() != this) return;
    // SaveItemInfoValue looks the item up with operator[], which is harmless to this loop because
    // the key already exists and nothing is inserted.
    for (const auto& [type, item] : infoItems) SaveItemInfoValue(type);
}

void PlayerInfoManager::InitInfoDictionary() {
    for (PlayerInfoType type : engine::EnumValues<PlayerInfoType>()) {
        const auto& defaults = ItemDefaultValues();
        auto row = defaults.find(type);
        InfoItem item = row == defaults.end() ? DefaultItem() : row->second;
        infoItems[type] = item;
        // A missing or unreadable entry reads as the default, which is also written to the save.
        const int stored = BaseProfile::ResolveValue<int>(StoredKey(type), item.currentValue, true);
        // Loading goes through the same limited arithmetic, so a stored value outside the range is
        // pulled back into it. lastValueChange then holds the distance from the default: a default
        // of 1 and a stored 7 leave 6. Listeners are not called.
        infoItems[type].ChangeCurrentValue(static_cast<long long>(stored) - item.currentValue, false);
    }
}

// Works on the save itself, so it can run with no manager present. Keys outside the kept list are
// deleted and read as their defaults on the next load.
void PlayerInfoManager::ClearPlayerInfo() {
    const auto& kept = NotClearedInfo();
    for (PlayerInfoType type : engine::EnumValues<PlayerInfoType>())
        if (std::find(kept.begin(), kept.end(), type) == kept.end()) BaseProfile::ClearValue(StoredKey(type));
    // The gem balance restarts from the lifetime total, which survives the reset: a player who has
    // received 120 gems and spent 100 has 120 again.
    const int lifetimeGems = BaseProfile::ResolveValue<int>(StoredKey(PlayerInfoType::AllReceivedGems), 0);
    BaseProfile::StoreValue(lifetimeGems, StoredKey(PlayerInfoType::Gems));
    // A live manager has to reload, or its next SaveAllInfoValues would write the old counters
    // back over the cleared ones.
    if (auto* manager = Instance()) {
        engine::log::Error("ClearPlayerInfo");
        manager->InitInfoDictionary();
    }
}

void PlayerInfoManager::AddPlayerLevel(int newValue) {
    (void)newValue;
    AddLastChangeAgain(PlayerInfoType::LvL);
}

void PlayerInfoManager::AddPlayerVipLevel(int newValue) {
    (void)newValue;
    AddLastChangeAgain(PlayerInfoType::VipLvL);
}

// Applies the counter's latest change once more: a level that has just gone from 4 to 5 has a last
// change of 1 and goes to 6. A negative change is only logged.
void PlayerInfoManager::AddLastChangeAgain(PlayerInfoType infoType) {
    const int change = infoItems[infoType].lastValueChange;
    engine::log::Info("{}-----{}", change, engine::EnumName(infoType));
    if (change >= 0) ChangeInfoValue(infoType, change, false);
}

// Feeds the lifetime totals from gains: 50 gems received and 20 spent add 50 to AllReceivedGems.
// Each callback changes a different counter from the one it listens to, so the notifications do
// not loop.
void PlayerInfoManager::AddLifetimeListeners() {
    AddOnValueChangedEvent(PlayerInfoType::Gems, *this, [this](int) {
        // The callback's argument is the new total, so the size of the step has to come from
        // lastValueChange.
        const int change = infoItems[PlayerInfoType::Gems].lastValueChange;
        if (change >= 1) ChangeInfoValue(PlayerInfoType::AllReceivedGems, change, false);
    });
    AddOnValueChangedEvent(PlayerInfoType::Money, *this, [this](int) {
        const int change = infoItems[PlayerInfoType::Money].lastValueChange;
        if (change >= 0) ChangeInfoValue(PlayerInfoType::TotalReceivedMoney, change, false);
    });
}

void PlayerInfoManager::OnCreate() {
    auto& instance = RegisteredInstance<PlayerInfoManager>();
    // A duplicate destroys its owner and returns before `registered` is set, the flag that
    // OnFrame, OnQuit and OnDestroy test before they act.
    if (instance && instance.Get() != this) {
        Owner().Destroy();
        return;
    }
    instance = engine::Ref<PlayerInfoManager>(*this);
    registered = true;
    TheWorld().SceneLoaded.Add(*this, &PlayerInfoManager::SceneLoaded);
    TheWorld().SceneUnloaded.Add(*this, &PlayerInfoManager::SceneUnloaded);
    engine::log::Info("PlayerInfoManager: the player's counters are loading");
    InitInfoDictionary();
    // The owner stays alive between scenes, so the counters are loaded once and remain in memory.
    TheWorld().KeepAcrossLoads(Owner());
}

void PlayerInfoManager::SceneLoaded(const std::string& scene) {
    if (scene != Scenes::Game && scene != Scenes::Menu) return;
    // Needed after each of these loads, because SceneUnloaded empties infoEvents, this manager's
    // own callbacks included.
    AddLifetimeListeners();
    if (scene == Scenes::Game) {
        // The signal outlives the game scene; subscribe once however often the game loads.
        auto& pausePanelOpen = GamePorts().Interface.PausePanelOpen;
        pausePanelOpen.Remove(*this, &PlayerInfoManager::SaveAllInfoValues);
        pausePanelOpen.Add(*this, &PlayerInfoManager::SaveAllInfoValues);
    }
}

void PlayerInfoManager::SceneUnloaded(const std::string& scene) {
    if (scene != Scenes::Game && scene != Scenes::Menu) return;
    // Drops the listeners of objects that outlive the scene too; they must subscribe again.
    infoEvents.clear();
    SaveAllInfoValues();
}

void PlayerInfoManager::OnFrame() {
    if (!registered) return;
    // P pressed while M is held resets the counters alone, without the other steps of the progress
    // reset.
    if (engine::Input::GetKey(KeyM) && engine::Input::GetKeyDown(KeyP)) ClearPlayerInfo();
}

void PlayerInfoManager::OnPause(bool paused) {
    if (paused) SaveAllInfoValues();
}

void PlayerInfoManager::OnQuit() {
    if (!registered) return;
    if (auto& beforeQuit = GamePorts().Interface.BeforeQuitSave) beforeQuit();
    SaveAllInfoValues();
}

void PlayerInfoManager::OnDestroy() {
    if (!registered) return;
    // SaveAllInfoValues still checks the registration, so nothing is written if this manager is no
    // longer the registered one.
    SaveAllInfoValues();
}

}  // namespace game::core
