// Owning, buying and giving catalogue items.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "game/core/profile/player_info_manager.h"
#include "game/interface/panels/dialog_mgr.h"
#include "game/missions/director/game_event_manager.h"
#include "game/progression/catalogue/game_item.h"
#include "game/progression/catalogue/game_item_kinds.h"
#include "game/progression/catalogue/items_manager.h"
#include "game/progression/loadout/stuff_manager.h"
#include "game/progression/shop/sales_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/publisher/quenda_call_sdk.h"

namespace game::progression::shop {

using catalogue::ItemsTypes;
using core::PlayerInfoManager;
using core::PlayerInfoType;

namespace {

// Keeps the fraction, so each caller chooses its own rounding: 95 at 10 percent off is 85.5.
float SalePrice(const GameItem& item) {
    const float price = static_cast<float>(item.ShopVariables.price);
    const float sale = SalesManager::GetSale(item.ID);
    return price - sale / 100.0f * price;
}

// Without a counters object this reads 0, so any level requirement above 0 fails.
int Counter(PlayerInfoType type) {
    const auto* counters = PlayerInfoManager::Instance();
    return counters ? counters->GetInfoValue(type) : 0;
}

// Prefix is joined with the name of the item's scene object when the event is raised; the other
// two are passed on as they stand.
struct ProgressNames {
    const char* Prefix;
    const char* First;
    const char* Every;
};

// The publisher's purchase events by kind; none for abilities, packs, power-ups and other bonuses.
const ProgressNames* PurchaseEvents(const GameItem& item) {
    static const ProgressNames weapon{"BuyWeapon:", "BuyWeaponNum", "BuyWeaponTimes"};
    static const ProgressNames ammo{"BuyAmmo:", "BuyPatronNum", "BuyPatronTimes"};
    static const ProgressNames clothes{"BuyColthes:", "BuyClothesNum", "BuyClothesTimes"};
    static const ProgressNames head{"BuyHead:", "BuyHeadNum", "BuyHeadTimes"};
    static const ProgressNames vehicle{"BuyVehicle:", "BuyVehiclesNum", "BuyVehiclesTimes"};
    static const ProgressNames money{"BuyMoney:", "BuyMoneyNum", "BuyMoneyTimes"};
    static const ProgressNames vip{"BuyVIP:", "BuyVIPNum", "BuyVIPTimes"};
    static const ProgressNames slot{"BuySlot:", "BuyWeaponSlotNum", "BuyWeaponSlotTimes"};
    switch (item.Type) {
        case ItemsTypes::Weapon:
            return &weapon;
        case ItemsTypes::PatronContainer:
            return &ammo;
        case ItemsTypes::Clothes:
            return &clothes;
        case ItemsTypes::Accessory:
            return &head;
        case ItemsTypes::Vehicle:
            return &vehicle;
        case ItemsTypes::Bonus: {
            // The kind of a bonus comes from its scene object's name, so renaming the object
            // changes the event. The tests are case-sensitive and the first match wins: a name
            // with both "Money" and "VIP" counts as money.
            const std::string& name = item.Owner().Name();
            if (name.find("Money") != std::string::npos) return &money;
            if (name.find("VIP") != std::string::npos) return &vip;
            if (name.find("Slot") != std::string::npos) return &slot;
            return nullptr;
        }
        default:
            return nullptr;
    }
}

}  // namespace

// Cuts the fraction, so 85.5 is shown as 85.
int ShopManager::DisplayedPrice(const GameItem& item) { return static_cast<int>(SalePrice(item)); }

// Rounds to the nearest whole number, halves going to the even one in the default rounding mode,
// so 85.5 costs 86.
int ShopManager::ChargedPrice(const GameItem& item) { return static_cast<int>(std::nearbyint(SalePrice(item))); }

// Owning means having an entry, whatever its count: an entry of 0 is still bought. The item's
// currency picks the table, so the flag must stay the same between buying and asking.
bool ShopManager::BoughtAlredy(const GameItem& item) { return HasBIValue(item.ID, item.ShopVariables.gemPrice); }

bool ShopManager::BoughtAlredy(int id) {
    auto* catalogue = catalogue::ItemsManager::Instance();
    auto* item = catalogue ? catalogue->GetItem(id) : nullptr;
    return item && BoughtAlredy(*item);
}

bool ShopManager::ItemAvailableForBuy(const GameItem& item) {
    const auto& shop = item.ShopVariables;
    // The player and VIP levels matter for the first purchase only; an owned item can be topped up
    // without them.
    if (!BoughtAlredy(item))
        return Counter(PlayerInfoType::LvL) >= shop.playerLvl && Counter(PlayerInfoType::VipLvL) >= shop.VipLvl &&
               item.CanBeBought();
    // A limit of 0 means no limit, and a limit of 1 falls through to the refusal at the end once
    // the item is owned.
    if (shop.MaxAmount == 0) return item.CanBeBought();
    if (shop.MaxAmount >= 2)
        return shop.PerStackAmount + GetBIValue(item.ID, false) < shop.MaxAmount && item.CanBeBought();
    return false;
}

bool ShopManager::EnoughMoneyToBuyItem(const GameItem& item) {
    const int wallet = Counter(item.ShopVariables.gemPrice ? PlayerInfoType::Gems : PlayerInfoType::Money);
    return DisplayedPrice(item) <= wallet;
}

bool ShopManager::ItemAvailableForEquip(const GameItem& item) {
    // Only vehicles are refused for being equipped already; other types go on to the general test.
    // Items with InstantEquip are refused below, because Give equips them itself.
    if (item.Type == ItemsTypes::Vehicle && loadout::StuffManager::AlredyEquiped(item)) return false;
    return BoughtAlredy(item) && !item.ShopVariables.InstantEquip && item.CanBeEquiped();
}

// Charges without looking at the wallet or the item's availability, so callers must settle both
// beforehand. Without a counters object nothing is charged or given.
void ShopManager::Buy(GameItem& item) {
    auto* counters = PlayerInfoManager::Instance();
    if (!counters) return;
    const int cost = ChargedPrice(item);
    if (item.ShopVariables.gemPrice) {
        counters->SetInfoValue(PlayerInfoType::Gems, counters->GetInfoValue(PlayerInfoType::Gems) - cost);
    } else {
        counters->SetInfoValue(PlayerInfoType::Money, counters->GetInfoValue(PlayerInfoType::Money) - cost);
        // Only money goes into the spending tally, and as a negative amount: a price of 500 passes
        // -500.
        counters->AddSpendMoney(-cost);
    }
    // Missions and the publisher hear of the purchase before Give runs, so a listener that reads
    // the owned count still sees the old one.
    if (auto* director = missions::director::GameEventManager::InstanceOrNull()) {
        director->Event().GetShopEvent();
        director->Event().BuyItemEvent(item.ID);
    }
    if (const auto* events = PurchaseEvents(item)) {
        const std::string& name = item.Owner().Name();
        publisher::QuendaCallSDK::RaiseProgressPair(events->First, events->Every, events->Prefix + name, name);
    }
    Give(item, true);
}

// Adds one stack without charging. The order matters: the count is set first, because equipping
// and OnBuy may read it, as a power-up does to work out its time.
void ShopManager::Give(GameItem& item, bool onBuy) {
    EnsureLoaded();
    const bool gems = item.ShopVariables.gemPrice;
    const int* owned = (gems ? BoughtItemsGems() : BoughtItemsCoins()).Find(item.ID);
    // A single-copy item that is already owned ends here, with no equipping, no OnBuy and no save.
    if (owned && item.ShopVariables.MaxAmount == 1) return;
    const int count = (owned ? *owned : 0) + item.ShopVariables.PerStackAmount;
    SetOwned(item.ID, gems, count);
    if (item.ShopVariables.InstantEquip || loadout::StuffManager::CanEquipInstantly(item, onBuy)) Equip(item, true);
    item.OnBuy();
    // SetOwned changes memory only, so the new count reaches the profile here.
    SaveBI();
}

// Works out the offer without touching any counter. A refusal returns nothing and shows a toast if
// the dialog manager exists.
std::optional<ShopManager::ExchangeOffer> ShopManager::OpenExchangePanel(const GameItem& item) {
    const auto refuse = [] {
        if (auto* toast = interface::DialogMgr::Instance()) toast->ShowDialog(NotEnoughGemsToast);
        return std::nullopt;
    };
    // Gems cannot be exchanged for gems, so an item priced in them is refused at once.
    if (item.ShopVariables.gemPrice) return refuse();
    ExchangeOffer offer;
    offer.Missing = ChargedPrice(item) - Counter(PlayerInfoType::Money);
    // One gem buys 100 money, rounded up: 250 missing needs (250 + 99) / 100 = 3 gems and brings
    // 300 money. Nothing missing needs 0 gems.
    offer.PriceInGems = (std::max(offer.Missing, 0) + 99) / 100;
    offer.Money = offer.PriceInGems * 100;
    if (Counter(PlayerInfoType::Gems) < offer.PriceInGems) return refuse();
    return offer;
}

// Finds the catalogue entry that carries an exchange: a money bonus priced in gems and hidden in
// the shop. If several match, the first in catalogue order is used; null if none does.
GameItem* ShopManager::ExchangeItem() {
    auto* catalogue = catalogue::ItemsManager::Instance();
    if (!catalogue) return nullptr;
    for (int id : catalogue->Order()) {
        auto* bonus = dynamic_cast<catalogue::GameItemBonus*>(catalogue->GetItem(id));
        if (bonus && bonus->BonusType == catalogue::BonusTypes::Money && bonus->ShopVariables.gemPrice &&
            bonus->ShopVariables.HideInShop)
            return bonus;
    }
    return nullptr;
}

bool ShopManager::Exchange(GameItem& item) {
    const auto offer = OpenExchangePanel(item);
    auto* exchange = dynamic_cast<catalogue::GameItemBonus*>(ExchangeItem());
    // Both parts are checked before anything is changed, so a refused exchange leaves the counters
    // and the catalogue entry alone.
    if (!offer || !exchange) return false;
    // Overwrites the shared catalogue entry for this one deal. The daily draw skips hidden items,
    // so no discount alters the price set here.
    exchange->ShopVariables.price = offer->PriceInGems;
    exchange->BonusValue = offer->Money;
    // The exchange goes first, so that its money can be there when the item is charged.
    Buy(*exchange);
    Buy(item);
    return true;
}

void ShopManager::Equip(GameItem& item, bool equipOnly) { loadout::StuffManager::EquipItem(&item, equipOnly); }

}  // namespace game::progression::shop
