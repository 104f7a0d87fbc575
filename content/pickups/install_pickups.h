#pragma once
// The game scene's pickups: the drop manager and its templates (money from the dead, ammunition,
// health, energy), the collectibles hidden on the city's roofs and in the air above them, a few
// respawning supplies at the hospital and the police station, the garage's respawner, and the
// stash that switches the respawners with their sectors.

#include <vector>

#include "engine/math/types.h"
#include "game/progression/pickups/pickup_types.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace game::core {
class SectorManager;
}

namespace content::pickups {

struct HiddenItem {
    game::progression::pickups::CollectionTypes Type;
    engine::Vec3 At;
};

/// Where the collectibles lie, found from the city's solids (it needs the city's colliders in the
/// physics world), in the bands of the tuning: by default paintings on roofs of 10 to 30 m, masks on
/// roofs higher up, balloons floating 6 m over roofs of 15 to 60 m. Spread over the sectors' grid,
/// the first of each near `near`.
std::vector<HiddenItem> FindHidingPlaces(engine::World& world, const game::core::SectorManager& sectors,
                                         engine::Vec3 near);

/// Installs everything on `services` (the object with the scene's pool and sectors) for `city`.
void InstallPickups(engine::SceneObject& services, engine::SceneObject& city);

}  // namespace content::pickups
