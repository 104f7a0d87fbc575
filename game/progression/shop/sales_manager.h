#pragma once
// SalesManager: the day's discounts. Once a day a draw picks SalesCount catalogue items the player
// does not own (never the first entry, a divider, a hidden or a free item) and gives each a random
// percent of SalesValues; the draw and its day are stored ("CurrentSales", "SalesUpdateTime"), so
// the same sales hold until the next day.

#include <cstdint>
#include <map>
#include <vector>

namespace game::progression::shop {

class SalesManager {
public:
    static constexpr int SalesCount = 2;
    static inline const std::vector<int> SalesValues{10, 20, 30};

    /// Reads the stored draw, or draws anew on another day.
    static void Init();
    static void UpdateSales();
    /// The percent off the item, 0 when it is not on sale.
    static float GetSale(int itemID);
    /// The day's sales by id.
    static std::map<int, int>& CurrentSales();
};

}  // namespace game::progression::shop
