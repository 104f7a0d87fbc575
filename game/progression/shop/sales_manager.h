#pragma once
// SalesManager: the day's discounts, by item id, in percent.

#include <map>

namespace game::progression::shop {

class SalesManager {
public:
    /// The percent off the item, 0 when it is not on sale.
    static float GetSale(int itemID);
    /// The day's sales (the draw writes them; tests set them).
    static std::map<int, int>& CurrentSales();
};

}  // namespace game::progression::shop
