#pragma once
// The city's two road graphs as authoring nodes ("VehicleNodes" with a node at every crossing and
// road end, "PedestrianNodes" round every block's sidewalk with links over the zebras), baked by
// RoadMapPreprocessor into the car and pedestrian RoadMaps, then checked: each graph must be
// connected, and no lane or sidewalk line may run through a solid. A failed check throws
// engine::Error naming the point or the solid.

#include <memory>

#include "content/city/build/city_context.h"
#include "game/city/road_map.h"

namespace content::city {

struct CityRoadMaps {
    std::shared_ptr<game::city::RoadMap> Cars;
    std::shared_ptr<game::city::RoadMap> Pedestrians;
};

CityRoadMaps BuildRoadGraphs(CityContext& city, const std::vector<Block>& blocks);

/// km/h on a road of that kind: 50 through the districts, 60 on the avenues, 70 on the ring.
float SpeedLimitOf(RoadKind kind);
/// Throws when some point cannot be reached from the first; `what` names the graph.
void CheckConnected(const game::city::RoadMap& map, const char* what);
/// Throws when a lane line of any link, lifted to walking or driving height, crosses one of the
/// boxes (ground boxes on "Terrain" are left out).
void CheckLanesClear(const game::city::RoadMap& map, const std::vector<SolidBox>& boxes, bool sidewalk,
                     const char* what);

}  // namespace content::city
