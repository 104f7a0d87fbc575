#pragma once
// GameItemAmmo: a stack of cartridges of one ammunition kind. When the catalogue is assembled it
// makes sure the ammunition store has a reserve for its kind.

#include "game/progression/catalogue/game_item.h"
#include "game/weapons/core/weapon_enums.h"

namespace game::progression::catalogue {

class GameItemAmmo final : public GameItem {
public:
    GameItemAmmo() { Type = ItemsTypes::PatronContainer; }

    weapons::AmmoTypes AmmoType = weapons::AmmoTypes::None;

    void Init() override;
};

}  // namespace game::progression::catalogue
