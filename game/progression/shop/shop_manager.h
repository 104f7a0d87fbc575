#pragma once
// ShopManager: what the player owns. Two tables from catalogue id to owned count, one for items
// priced in coins and one for items priced in gems, kept in the save as parallel integer arrays
// ("BoughtItemsKeys" / "BoughtItemsValues", and the same names after "Gems"). The ammunition
// reserves keep their counts in the coin table.
//
// The tables live for the process and are read from the save the first time anyone asks; a fresh
// game in the same process reads them again.

#include <string_view>
#include <utility>
#include <vector>

namespace game::progression::shop {

/// Owned counts by id, in the order the ids were first added (the order they are stored in).
class OwnedTable {
public:
    const int* Find(int id) const;
    void Set(int id, int count);
    bool Erase(int id);
    void Clear() { entries.clear(); }
    const std::vector<std::pair<int, int>>& Entries() const { return entries; }

private:
    std::vector<std::pair<int, int>> entries;
};

class ShopManager {
public:
    static constexpr std::string_view BIKeysArrayName = "BoughtItemsKeys";
    static constexpr std::string_view BIValuesArrayName = "BoughtItemsValues";
    static constexpr std::string_view GemsPrefix = "Gems";

    /// Both tables replaced by what the save holds; a key without a value and a repeated key are
    /// skipped.
    static void LoadBI();
    /// Stores the coin keys, coin counts, gem keys and gem counts, in this order.
    static void SaveBI();
    /// The count in the chosen table, 0 when absent.
    static int GetBIValue(int id, bool inGems);
    /// Whether the chosen table holds the id at all.
    static bool HasBIValue(int id, bool inGems);
    /// Sets the count in the coin table, then stores the tables.
    static void SetBIValue(int id, int value);
    static void DeleteFromBI(int id, bool fromGems);
    /// Clears the stored coin key array and, unless `coinsOnly`, the gem key array (the progress
    /// reset); the value arrays stay but can no longer be reached.
    static void ClearBI(bool coinsOnly);

    static const OwnedTable& BoughtItemsCoins();
    static const OwnedTable& BoughtItemsGems();

private:
    static void EnsureLoaded();
};

}  // namespace game::progression::shop
