/*
 * Turns a city plan into a finished scene under one root object. Each builder works through a
 * shared CityContext, and geometry gathered in its mesh becomes scene objects only at the flush.
 * The district pass also collects the blocks that the road graphs later need, so the order of
 * steps matters. Navigation is baked last, and the remaining functions find the root by its name,
 * "City", to set or refresh the distances at which its levels of detail switch.
 */
#include "content/city/build_city.h"

#include "content/city/traffic/traffic_lights.h"

#include "content/city/build/city_context.h"
#include "content/city/districts/districts.h"
#include "content/city/ground/ground.h"
#include "content/city/places/places.h"
#include "content/city/roads/city_navigation.h"
#include "engine/base/log.h"
#include "engine/render/light.h"
#include "engine/render/quality.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace content::city {

namespace {

// Builds the blocks one by one in their district's style, then adds them to `all`, which ends up
// holding the blocks of every district for BuildRoadGraphs.
void BuildDistrict(CityContext& city, const PlanDistrict& district, std::vector<Block>& all) {
    std::vector<Block> blocks = BlocksOf(city.Plan, district);
    for (const Block& block : blocks) {
        switch (district.Style) {
            case DistrictStyle::OldTown:
                BuildOldTownBlock(city, block);
                break;
            case DistrictStyle::Downtown:
                BuildDowntownBlock(city, block);
                break;
            case DistrictStyle::Harbour:
                BuildHarbourBlock(city, block);
                break;
            case DistrictStyle::Park:
                BuildParkBlock(city, block);
                break;
            case DistrictStyle::Housing:
                BuildHousingBlock(city, block);
                break;
            case DistrictStyle::Scrapyard:
                BuildScrapyardBlock(city, block);
                break;
            case DistrictStyle::Base:
                BuildBaseBlock(city, block);
                break;
            case DistrictStyle::Beach:
                BuildBeachBlock(city, block);
                break;
        }
    }
    // Lanterns and the quay belong to the whole district, so they are laid once here; inside the
    // loop they would repeat for each block.
    if (district.Style == DistrictStyle::OldTown) BuildOldTownLanterns(city, district);
    if (district.Style == DistrictStyle::Harbour) BuildHarbourQuay(city, district);
    all.insert(all.end(), blocks.begin(), blocks.end());
}

// Reads through both road graph pointers, so it must be given the result of a completed build.
void LogBuilt(const CityBuild& built) {
    engine::log::Info(
        "city: {} chunks, {} fine ({} of them detail) and {} coarse triangles, {} solids, {} car and {} "
        "sidewalk points, {} navigation polygons",
        built.Counts.Chunks, built.Counts.FineTriangles, built.Counts.DetailTriangles, built.Counts.CoarseTriangles,
        built.Solids, built.Roads.Cars->Count(), built.Roads.Pedestrians->Count(), built.NavigationPolygons);
}

void AddSun(engine::World& world, engine::SceneObject& root) {
    // The search covers the whole world, so a scene that already has an object named "Sun" keeps
    // its own light.
    if (world.Find("Sun")) return;
    auto& sun = world.CreateObject("Sun");
    // The vector points from the city up to the sun; the minus turns it into the direction the
    // light travels.
    sun.SetParent(&root, false);
    // Late afternoon: the sun low in the west-south-west, behind a camera looking north-east.
    sun.SetForward(-glm::normalize(engine::Vec3(-0.56f, 0.54f, -0.63f)));
    sun.Add<engine::Light>();
}

}  // namespace

CityBuild BuildCity(engine::World& world, const CityPlan& plan, engine::SceneObject* root) {
    CityContext city(plan, world, root);
    std::vector<Block> blocks;
    // Holes first (metro wells, then the park's lake): the solid ground is laid round them.
    ReserveMetroWells(city);
    for (const PlanDistrict& district : plan.Districts) BuildDistrict(city, district, blocks);
    BuildShore(city);
    BuildRoads(city);
    BuildLandmarks(city);
    BuildNamedPlaces(city);
    BuildShip(city);
    BuildAmbience(city);
    // The sea before the road graphs: their check keeps every lane out of the water.
    BuildSea(city);
    CityBuild built;
    built.Roads = BuildRoadGraphs(city, blocks);
    city.Root.Add<CityRoads>().Maps = built.Roads;
    BuildTrafficLights(city.Root, plan, LoadTrafficSettings());
    // Flush empties the gathered chunks and cells, so geometry committed after it would not be
    // drawn. It also adds the CityDetail that ApplyCityQuality looks for below.
    built.Counts = city.Mesh.Flush(world, city.Root);
    built.Solids = static_cast<int>(city.Boxes.size());
    AddSun(world, city.Root);
    // Replaces CityDetail's default 60 and 170 m with level 8's 55 and 160 m; a later call can
    // choose another level.
    ApplyCityQuality(world, 8);
    auto& navigation = city.Root.Add<CityNavigation>();
    BakeCityNavigation(city.Root, navigation.Mesh);
    navigation.Mesh.Attach(world);
    built.NavigationPolygons = navigation.Mesh.PolygonCount();
    return built;
}

CityBuild BuildCity(engine::SceneBuilder& scene, const CityPlan& plan) {
    return BuildCity(scene.TheWorld(), plan, &scene.Root("City"));
}

engine::SceneObject& BuildCity(engine::SceneBuilder& scene) {
    auto& root = scene.Root("City");
    LogBuilt(BuildCity(scene.TheWorld(), LoadCityPlan(), &root));
    return root;
}

void BuildCity(engine::World& world) { LogBuilt(BuildCity(world, LoadCityPlan())); }

// A chunk 100 m away is past both distances at level 7, so its coarse form shows; from level 8 up
// it lies between them and shows structure without detail.
CityDistances DistancesFor(int qualityLevel) {
    // Measured against the budgets on software GL (Low 45k triangles, High 110k in view).
    if (qualityLevel <= 6) return {6, 6};
    if (qualityLevel == 7) return {30, 90};
    return {55, 160};
}

// Only stores the distances: renderers change at the next Refresh. GroupDistance keeps its own
// value at every level.
void ApplyCityQuality(engine::World& world, int qualityLevel) {
    engine::SceneObject* root = world.Find("City");
    CityDetail* detail = root ? root->Get<CityDetail>() : nullptr;
    if (!detail) return;
    const CityDistances d = DistancesFor(qualityLevel);
    detail->DetailDistance = d.Detail;
    detail->StructureDistance = d.Structure;
}

// Switches the levels at once for `eye`; when frames run, CityDetail does so again from the main
// camera.
void RefreshCityDetail(engine::World& world, engine::Vec3 eye) {
    engine::SceneObject* root = world.Find("City");
    if (CityDetail* detail = root ? root->Get<CityDetail>() : nullptr) detail->Refresh(eye);
}

}  // namespace content::city
