#include "game/progression/shop/sales_manager.h"

#include "engine/base/process_state.h"

namespace game::progression::shop {

std::map<int, int>& SalesManager::CurrentSales() {
    static std::map<int, int> sales;
    static const bool registered = [] {
        engine::RegisterProcessState([] { sales.clear(); });
        return true;
    }();
    (void)registered;
    return sales;
}

float SalesManager::GetSale(int itemID) {
    const auto& sales = CurrentSales();
    const auto found = sales.find(itemID);
    return found == sales.end() ? 0.0f : static_cast<float>(found->second);
}

}  // namespace game::progression::shop
