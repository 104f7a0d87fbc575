#pragma once
// Wearables: clothes drawn by a slot's renderer and accessories hung on a slot's anchor. The first
// occupied slot is the item's main slot; the others are taken with it. Worn items add their stat
// attributes to the hero's stat bonuses.

#include <vector>

#include "engine/math/types.h"
#include "game/character/setup/stuff_helper.h"
#include "game/character/stats/stats_list.h"
#include "game/progression/catalogue/game_item.h"

namespace game::progression::catalogue {

using character::setup::SkinSlot;

struct StatAttribute {
    character::stats::StatsList statType = character::stats::StatsList::none;
    float value = 0;
};

class GameItemSkin : public GameItem {
public:
    std::vector<SkinSlot> OccupiedSlots;
    std::vector<int> RelatedAbilitys;  ///< Ability item ids.
    std::vector<StatAttribute> StatAttributes;
};

class GameItemClothes final : public GameItemSkin {
public:
    GameItemClothes() { Type = ItemsTypes::Clothes; }

    /// The colour the slot's renderer takes while the item is worn.
    engine::Vec4 Tint{1, 1, 1, 1};
    std::vector<int> RelatedAccesories;  ///< Accessory item ids.
    bool HideByDefault = false;
};

class GameItemAccessory final : public GameItemSkin {
public:
    GameItemAccessory() { Type = ItemsTypes::Accessory; }

    /// The model hung on the main slot's anchor: a coloured box of this size (m).
    engine::Vec3 ModelSize{0.2f, 0.2f, 0.2f};
    engine::Vec4 Tint{1, 1, 1, 1};
};

}  // namespace game::progression::catalogue
