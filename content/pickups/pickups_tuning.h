#pragma once
// The pickups' tuned numbers: resources/progression/pickups.json. The custom money and energy
// amounts, the supplies' respawn time, and for each collection how many are hidden, on roofs of
// which heights and how far above them. A faulty file is logged naming the file, entry and field,
// and the defaults stay.

#include <array>
#include <string_view>

#include "game/progression/pickups/pickup_types.h"

namespace content::pickups {

struct HidingBand {
    float Low = 10;   ///< Lowest roof, m.
    float High = 30;  ///< Roofs from here up are left out, m.
    float Lift = 0;   ///< Height over the roof, m.
};

struct PickupsTuning {
    int CustomMoney = 1000;
    float Energy = 35;
    float SupplyRespawnTime = 60;  ///< s
    int ItemsPerCollection = 5;
    /// By collection: paintings on roofs to climb, masks higher up, balloons floating over roofs.
    std::array<HidingBand, game::progression::pickups::CollectionTypeCount> Bands{
        HidingBand{10, 30, 0}, HidingBand{30, 200, 0}, HidingBand{15, 60, 6}};
};

/// Reads the text of the file `file` over the defaults; throws naming file, entry and field.
PickupsTuning ParsePickupsTuning(std::string_view text, std::string_view file);
/// The game's tuning, read once (the defaults when the file is missing or faulty).
const PickupsTuning& LoadPickupsTuning();

}  // namespace content::pickups
