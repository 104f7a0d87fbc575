#pragma once
// The city's two road graphs as authoring nodes ("VehicleNodes" with a node at every crossing and
// road end, "PedestrianNodes" round every block's sidewalk with links over the zebras), baked by
// RoadMapPreprocessor into the car and pedestrian RoadMaps, then checked: each graph must be
// connected, and every lane and sidewalk line must keep to its surface: through no solid, onto no
// raised ground, off no edge and out over no water. A failed check throws engine::Error naming
// the street and district of the plan where it fails, and the solid or water there.

#include <memory>

#include "content/city/build/city_context.h"
#include "engine/scene/component.h"
#include "game/city/road_map.h"

namespace content::city {

struct CityRoadMaps {
    std::shared_ptr<game::city::RoadMap> Cars;
    std::shared_ptr<game::city::RoadMap> Pedestrians;
};

/// On the "City" root: the baked graphs, for the traffic and the people of the scene.
class CityRoads final : public engine::Component {
public:
    CityRoadMaps Maps;
};

CityRoadMaps BuildRoadGraphs(CityContext& city, const std::vector<Block>& blocks);

/// km/h on a road of that kind: 50 through the districts, 60 on the avenues, 70 on the ring.
float SpeedLimitOf(RoadKind kind);
/// Throws when some point cannot be reached from the first; `what` names the graph.
void CheckConnected(const game::city::RoadMap& map, const CityPlan& plan, const char* what);
/// Throws when a body on a lane of any link, up to the larger lane count of its two ends, meets a
/// solid under `city`'s "Solids"; or when the ground ("Terrain") under the lane stands higher than
/// its surface (a block, pier, ramp or slope) or lies lower (a hole, a bank, the sea floor); or when
/// one of the "Water" triggers under "Markers" covers the ground there. A sidewalk may step down a
/// kerb (onto a zebra).
void CheckLanesClear(const game::city::RoadMap& map, const CityPlan& plan, const engine::SceneObject& city,
                     bool sidewalk, const char* what);

}  // namespace content::city
