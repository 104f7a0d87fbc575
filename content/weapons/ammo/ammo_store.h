#pragma once
// The game scene's ammunition store and item catalogue: the player's reserves, one per ammunition
// kind, made by the catalogue's ammunition items (resources/progression/ammo_items.json) from the
// counts the shop has stored.

namespace engine {
class SceneBuilder;
}

namespace content::weapons {

void BuildAmmoStore(engine::SceneBuilder& scene);

}  // namespace content::weapons
