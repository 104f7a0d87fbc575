/*
 * Holds one draw of discounts for the whole process, which the shop's price code reads through
 * GetSale. Init takes the time of the last draw from the profile and calls UpdateSales, which
 * reloads the stored map on the same day or makes and stores a new one. Until the map is filled,
 * GetSale returns 0 and items cost their full price.
 */
#include "game/progression/shop/sales_manager.h"

#include "engine/base/process_state.h"
#include "engine/scene/random.h"
#include "game/core/profile/base_profile.h"
#include "game/core/timing/time_manager.h"
#include "game/progression/catalogue/game_item.h"
#include "game/progression/catalogue/items_manager.h"
#include "game/progression/shop/shop_manager.h"

namespace game::progression::shop {

namespace {

constexpr const char* UpdateTimeKey = "SalesUpdateTime";
constexpr const char* SalesKey = "CurrentSales";

struct Sales {
    std::map<int, int> Current;
    std::int64_t LastUpdateTime = 0;
};

Sales& TheSales() {
    static Sales sales;
    static const bool registered = [] {
        engine::RegisterProcessState([] { sales = Sales{}; });
        return true;
    }();
    (void)registered;
    return sales;
}

// Looks at the draw in progress too, so one item cannot take both places.
bool Eligible(const catalogue::GameItem& item) {
    const auto& shop = item.ShopVariables;
    return !ShopManager::BoughtAlredy(item) && !shop.isDivision && !shop.HideInShop && shop.price != 0 &&
           !TheSales().Current.contains(item.ID);
}

}  // namespace

std::map<int, int>& SalesManager::CurrentSales() { return TheSales().Current; }

void SalesManager::Init() {
    using core::BaseProfile;
    auto& sales = TheSales();
    sales.LastUpdateTime = BaseProfile::ResolveValue<std::int64_t>(UpdateTimeKey, 0);
    // A first start stores today but keeps 0 in memory, so it draws at once.
    if (sales.LastUpdateTime == 0) BaseProfile::StoreValue(core::TimeManager::Now(), UpdateTimeKey);
    UpdateSales();
}

void SalesManager::UpdateSales() {
    using core::BaseProfile;
    auto& sales = TheSales();
    if (!core::TimeManager::AnotherDay(sales.LastUpdateTime)) {
        sales.Current = BaseProfile::ResolveValue<std::map<int, int>>(SalesKey, {});
        return;
    }
    // Must come before the draw, because Eligible refuses whatever is still in the map.
    sales.Current.clear();
    auto* catalogue = catalogue::ItemsManager::Instance();
    const auto& order = catalogue ? catalogue->Order() : std::vector<int>{};
    for (int drawn = 0; drawn < SalesCount && order.size() > 1; ++drawn) {
        // Checks that a candidate exists before trying at random. With a single eligible item, the
        // second round stops here and the day has one sale.
        bool any = false;
        for (int id : order)
            if (const auto* item = catalogue->GetItem(id); item && id != order.front() && Eligible(*item)) any = true;
        if (!any) break;
        // Picks positions until one is eligible, which gives each candidate the same chance. The
        // cap keeps the loop finite; if it is reached, this place stays empty.
        for (int attempt = 0; attempt < 10000; ++attempt) {
            // Starts at 1 to pass over the first entry, and relies on Range leaving out its upper
            // bound, since order.size() is no valid index.
            const int position = engine::Random::Range(1, static_cast<int>(order.size()));
            const auto* item = catalogue->GetItem(order[static_cast<std::size_t>(position)]);
            if (!item || !Eligible(*item)) continue;
            sales.Current[item->ID] =
                SalesValues[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(SalesValues.size())))];
            break;
        }
    }
    // The time is stored with the map, even when the draw came out empty, so the result holds for
    // the rest of the day.
    sales.LastUpdateTime = core::TimeManager::Now();
    BaseProfile::StoreValue(sales.Current, SalesKey);
    BaseProfile::StoreValue(sales.LastUpdateTime, UpdateTimeKey);
}

float SalesManager::GetSale(int itemID) {
    const auto& sales = TheSales().Current;
    const auto found = sales.find(itemID);
    return found == sales.end() ? 0.0f : static_cast<float>(found->second);
}

}  // namespace game::progression::shop
