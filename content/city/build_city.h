#pragma once
// BuildCity: the whole of Kestrel Bay from its designed plan (resources/city/plan.txt) with the
// plan's fixed seed: ground, roads, the eight districts, landmarks, named places, colliders on
// their layers, the car and sidewalk graphs with their baked road maps, the navigation mesh
// (attached to the world for its agents; see city_navigation.h), ambience areas and the sun.
// Everything goes under one root object "City"; named places under "City/Places".
//
// Throws engine::Error, naming the place, for a malformed plan, a road graph that is not connected
// a lane or sidewalk that runs through a solid, or a named place off the navigation mesh.

#include <memory>

#include "content/city/build/city_mesh.h"
#include "content/city/plan/city_plan.h"
#include "content/city/roads/road_graph.h"
#include "engine/scene/component.h"

namespace engine {
class World;
class SceneBuilder;
class SceneObject;
}  // namespace engine

namespace content::city {

struct CityBuild {
    CityCounts Counts;
    CityRoadMaps Roads;
    int Solids = 0;
    int NavigationPolygons = 0;
};

/// Builds the city into the scene being built, under its root "City", and returns that root (a
/// scene still being built is not in the world's roots: find its places from here). The Game
/// scene's build function calls this.
engine::SceneObject& BuildCity(engine::SceneBuilder& scene);
CityBuild BuildCity(engine::SceneBuilder& scene, const CityPlan& plan);
/// The same into the world's active scene (tools, tests).
void BuildCity(engine::World& world);
CityBuild BuildCity(engine::World& world, const CityPlan& plan, engine::SceneObject* root = nullptr);

/// How far chunks keep their small detail and their structure at a quality level (6 Low .. 9
/// Ultra), in metres from the chunk, and the call that applies it after a change of level.
struct CityDistances {
    float Detail = 60;
    float Structure = 170;
};
CityDistances DistancesFor(int qualityLevel);
void ApplyCityQuality(engine::World& world, int qualityLevel);
/// Switches the chunks' levels for a camera at `eye` now (the city does it after every frame).
void RefreshCityDetail(engine::World& world, engine::Vec3 eye);

}  // namespace content::city
