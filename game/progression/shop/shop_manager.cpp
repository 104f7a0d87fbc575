/*
 * Keeps what the player owns in two tables of id and count, one for items priced in money and one
 * for those priced in gems. Access by id goes through EnsureLoaded, which fills both from the
 * profile on first use. Changes are made in memory, and SaveBI writes both tables out whole.
 * SetOwned leaves that save to its caller, while SetBIValue and DeleteFromBI save at once.
 */
#include "game/progression/shop/shop_manager.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/base/process_state.h"
#include "game/core/ports.h"
#include "game/core/profile/base_profile.h"
#include "game/publisher/quenda_call_sdk.h"

namespace game::progression::shop {

// The pointer leads into the table itself, so use it before the table changes. Null means no
// entry, which differs from a count of 0.
const int* OwnedTable::Find(int id) const {
    const auto entry = std::ranges::find(entries, id, &std::pair<int, int>::first);
    return entry == entries.end() ? nullptr : &entry->second;
}

// A known id keeps its place, so entries stay in the order they were first added.
void OwnedTable::Set(int id, int count) {
    const auto entry = std::ranges::find(entries, id, &std::pair<int, int>::first);
    if (entry == entries.end())
        entries.emplace_back(id, count);
    else
        entry->second = count;
}

bool OwnedTable::Erase(int id) {
    const auto entry = std::ranges::find(entries, id, &std::pair<int, int>::first);
    if (entry == entries.end()) return false;
    entries.erase(entry);
    return true;
}

namespace {

struct Tables {
    OwnedTable Coins;
    OwnedTable Gems;
    bool Loaded = false;
    bool Open = false;  ///< The shop screen is showing.
};

Tables& State() {
    static Tables tables;
    static const bool registered = [] {
        // The fresh Tables has Loaded false, so the next access reads the profile again.
        engine::RegisterProcessState([] { tables = Tables{}; });
        return true;
    }();
    (void)registered;
    // The progress reset clears the stored tables through the core's port.
    auto& clear = core::GamePorts().ProgressReset.ClearBI;
    // Set only while the port is empty, so a handler installed elsewhere is kept.
    if (!clear) clear = [] { ShopManager::ClearBI(false); };
    return tables;
}

std::string Key(std::string_view prefix, std::string_view name) { return std::string(prefix) + std::string(name); }

// Pairs the two stored arrays by index and stops at the shorter one, so a key without a value is
// dropped.
void Fill(OwnedTable& table, std::string_view prefix) {
    using core::BaseProfile;
    table.Clear();
    const auto keys = BaseProfile::ResolveArray<int>(Key(prefix, ShopManager::BIKeysArrayName));
    const auto values = BaseProfile::ResolveArray<int>(Key(prefix, ShopManager::BIValuesArrayName));
    // The first of two equal ids wins: keys 5, 7, 5 with values 1, 2, 9 load as 5 with 1 and 7
    // with 2. Set alone would let the last one win.
    std::set<int> seen;
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i)
        if (seen.insert(keys[i]).second) table.Set(keys[i], values[i]);
}

// Both arrays are built in one pass, because Fill needs a key and its count at the same index.
void Store(const OwnedTable& table, std::string_view prefix) {
    std::vector<int> keys, values;
    for (const auto& [id, count] : table.Entries()) {
        keys.push_back(id);
        values.push_back(count);
    }
    core::BaseProfile::StoreArray(keys, Key(prefix, ShopManager::BIKeysArrayName));
    core::BaseProfile::StoreArray(values, Key(prefix, ShopManager::BIValuesArrayName));
}

}  // namespace

void ShopManager::EnsureLoaded() {
    if (!State().Loaded) LoadBI();
}

// Replaces what is in memory, so changes not yet saved are lost.
void ShopManager::LoadBI() {
    auto& tables = State();
    Fill(tables.Coins, "");
    Fill(tables.Gems, GemsPrefix);
    tables.Loaded = true;
}

void ShopManager::SaveBI() {
    const auto& tables = State();
    Store(tables.Coins, "");
    Store(tables.Gems, GemsPrefix);
}

int ShopManager::GetBIValue(int id, bool inGems) {
    EnsureLoaded();
    const int* count = (inGems ? State().Gems : State().Coins).Find(id);
    return count ? *count : 0;
}

bool ShopManager::HasBIValue(int id, bool inGems) {
    EnsureLoaded();
    return (inGems ? State().Gems : State().Coins).Find(id) != nullptr;
}

// Writes to the money table only; counts of gem items go through SetOwned.
void ShopManager::SetBIValue(int id, int value) {
    EnsureLoaded();
    State().Coins.Set(id, value);
    SaveBI();
}

void ShopManager::SetOwned(int id, bool inGems, int count) {
    EnsureLoaded();
    (inGems ? State().Gems : State().Coins).Set(id, count);
}

// The signals live outside Tables, so the process reset above does not remove their listeners.
engine::Signal<>& ShopManager::ShopOpeningEvent() {
    static engine::Signal<> opened;
    return opened;
}

engine::Signal<>& ShopManager::ShopCloseningEvent() {
    static engine::Signal<> closed;
    return closed;
}

bool ShopManager::IsOpen() { return State().Open; }

void ShopManager::Enable() {
    // Set before the signal, so a listener that asks IsOpen gets the new state.
    State().Open = true;
    ShopOpeningEvent().Raise();
    publisher::QuendaCallSDK::RaiseProgressPair("OpenShopPanelNum", "OpenShopPanelTimes", "OpenShopPanelNum");
}

void ShopManager::Disable() {
    State().Open = false;
    ShopCloseningEvent().Raise();
}

void ShopManager::DeleteFromBI(int id, bool fromGems) {
    EnsureLoaded();
    (fromGems ? State().Gems : State().Coins).Erase(id);
    SaveBI();
}

// Clearing the stored keys is enough: Fill stops at the shorter array, so values left without keys
// load as nothing.
void ShopManager::ClearBI(bool coinsOnly) {
    core::BaseProfile::ClearArray(std::string(BIKeysArrayName));
    if (!coinsOnly) core::BaseProfile::ClearArray(Key(GemsPrefix, BIKeysArrayName));
    // What is in memory follows the save at once, so a store after the reset writes no old counts.
    auto& tables = State();
    tables.Coins.Clear();
    if (!coinsOnly) tables.Gems.Clear();
}

const OwnedTable& ShopManager::BoughtItemsCoins() {
    EnsureLoaded();
    return State().Coins;
}

const OwnedTable& ShopManager::BoughtItemsGems() {
    EnsureLoaded();
    return State().Gems;
}

}  // namespace game::progression::shop
