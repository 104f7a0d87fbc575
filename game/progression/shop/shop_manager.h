#pragma once
// ShopManager: what the player owns. Two tables from catalogue id to owned count, one for items
// priced in coins and one for items priced in gems, kept in the save as parallel integer arrays
// ("BoughtItemsKeys" / "BoughtItemsValues", and the same names after "Gems"). The ammunition
// reserves keep their counts in the coin table.
//
// The tables live for the process and are read from the save the first time anyone asks; a fresh
// game in the same process reads them again.

#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/signal.h"

namespace game::progression::catalogue {
class GameItem;
}

namespace game::progression::shop {

using catalogue::GameItem;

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

    // Owning and buying. A purchase changes the counters and the tables within one call, and the
    // save commits a frame's changes in one transaction, so a game killed mid-purchase keeps either
    // the money or the item.

    /// The id is a key of the item's own table (the gem table for gem-priced items).
    static bool BoughtAlredy(const GameItem& item);
    /// The same for the catalogue item of `id`; an id the catalogue lacks is not owned.
    static bool BoughtAlredy(int id);
    /// Level, VIP level, the single-possession and stack caps, and the item's own test.
    static bool ItemAvailableForBuy(const GameItem& item);
    /// The displayed price is affordable with the item's currency.
    static bool EnoughMoneyToBuyItem(const GameItem& item);
    /// Owned, not equipped on sight, and the item allows it.
    static bool ItemAvailableForEquip(const GameItem& item);
    /// The price the label shows and the affordability test uses: the sale truncated off.
    static int DisplayedPrice(const GameItem& item);
    /// What a purchase charges: the sale taken off and rounded half to even.
    static int ChargedPrice(const GameItem& item);
    /// Charges the price (no test of its own: the screen offers it only when affordable), reports
    /// the purchase and gives the item.
    static void Buy(GameItem& item);
    /// Adds the item to its table (nothing more for a second single possession), equips it when it
    /// goes on at once, runs its purchase hook and stores the tables.
    static void Give(GameItem& item, bool onBuy);
    /// Equips (or, unless `equipOnly`, takes off) the item on the hero.
    static void Equip(GameItem& item, bool equipOnly);

    /// What the exchange panel offers for a coin item the player cannot afford: the coins missing,
    /// the gems they cost (one gem buys 100 coins, rounded up) and the coins those gems buy.
    struct ExchangeOffer {
        int Missing = 0;
        int PriceInGems = 0;
        int Money = 0;
    };
    static constexpr const char* NotEnoughGemsToast = "钻石不足！";
    /// The offer, or none with the toast "钻石不足！" for a gem item or too few gems.
    static std::optional<ExchangeOffer> OpenExchangePanel(const GameItem& item);
    /// Buys the missing coins with gems through the exchange item, then the item itself. False
    /// (with the toast) when the gems do not reach or the catalogue has no exchange item.
    static bool Exchange(GameItem& item);
    /// The catalogue's exchange item: a hidden, gem-priced money bonus.
    static GameItem* ExchangeItem();

    /// Raised when the shop screen opens and closes; power-ups stop counting meanwhile.
    static engine::Signal<>& ShopOpeningEvent();
    static engine::Signal<>& ShopCloseningEvent();
    /// Whether the shop screen is open.
    static bool IsOpen();
    static void Enable();
    static void Disable();

private:
    static void EnsureLoaded();
    /// Sets the count in the chosen table without storing.
    static void SetOwned(int id, bool inGems, int count);
};

}  // namespace game::progression::shop
