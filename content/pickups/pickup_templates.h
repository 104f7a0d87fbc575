#pragma once
// The pickups' templates: a trigger on the "Interaction" layer, the pickup's rule, and its model
// hovering and spinning in a soft glow. Names: "MoneyPickup", "CustomMoneyPickup", "Bullets_" + the
// ammunition's name, "HealthPack_" + the size, "EnergyPickup", "Collection_" + the collection.

#include <vector>

#include "game/progression/pickups/pickup_types.h"
#include "game/weapons/core/weapon_enums.h"

namespace engine {
class Template;
}

namespace content::pickups {

const engine::Template& MoneyPickupTemplate();
const engine::Template& CustomMoneyPickupTemplate();
const engine::Template& BulletsPickupTemplate(game::weapons::AmmoTypes type);
const engine::Template& HealthPickupTemplate(game::progression::pickups::HealthPackType size);
const engine::Template& EnergyPickupTemplate();
const engine::Template& CollectionPickupTemplate(game::progression::pickups::CollectionTypes type);

/// Every template that can drop, money first: the manager's list.
std::vector<const engine::Template*> DropTemplates();

}  // namespace content::pickups
