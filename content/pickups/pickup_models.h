#pragma once
// The pickups' models, built with the kit: a bundle of banknotes, ammunition crates striped by
// kind, first-aid cases in three sizes, an energy cell, and the three collectibles (a framed
// painting, an opera mask, a balloon). Each model comes in two meshes: the body, and the parts that
// glow. Origins sit at the model's centre; sizes in metres.

#include "engine/math/mesh_data.h"
#include "game/progression/pickups/pickup_types.h"
#include "game/weapons/core/weapon_enums.h"

namespace content::pickups {

struct PickupModel {
    engine::MeshData Body;
    engine::MeshData Glow;
};

PickupModel MoneyModel();
PickupModel AmmoModel(game::weapons::AmmoTypes type);
PickupModel HealthModel(game::progression::pickups::HealthPackType size);
PickupModel EnergyModel();
PickupModel CollectibleModel(game::progression::pickups::CollectionTypes type);

}  // namespace content::pickups
