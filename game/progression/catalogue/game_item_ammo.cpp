/*
 * Hands the ammunition store the item's id, kind and stack amount at catalogue assembly, if a
 * store exists.
 */
#include "game/progression/catalogue/game_item_ammo.h"

#include "game/weapons/ammo/ammo_manager.h"

namespace game::progression::catalogue {

void GameItemAmmo::Init() {
    if (auto* store = weapons::ammo::AmmoManager::Instance())
        store->CreateContainer(weapons::ammo::AmmoItem{ID, AmmoType, ShopVariables.PerStackAmount});
}

}  // namespace game::progression::catalogue
