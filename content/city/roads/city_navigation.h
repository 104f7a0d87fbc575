#pragma once
// The city's navigation mesh: baked from the tops of the solid ground (roads, blocks, the
// promenade, piers, ramps, the beach and the lake's floor), with every building, post and trunk
// cut out and the lake marked "Water". Each named place on land must lie on it: a place off the
// mesh throws engine::Error naming it. BuildCity runs it (about 0.9 s on three threads).

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace engine {
class World;
}  // namespace engine

namespace content::city {

/// Holds the city's baked mesh on the city's root and offers it to the world's agents.
class CityNavigation final : public engine::Component {
public:
    engine::NavMesh Mesh;
};

/// Bakes into `mesh` from the city built in `world`; throws when the bake fails or a place is off.
void BakeCityNavigation(engine::World& world, engine::NavMesh& mesh, int threads = 3);
/// The same from the city under `root` ("City"); a scene still being built is not yet in the
/// world's roots, so its build bakes through this.
void BakeCityNavigation(engine::SceneObject& root, engine::NavMesh& mesh, int threads = 3);

}  // namespace content::city
