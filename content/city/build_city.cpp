#include "content/city/build_city.h"

#include "content/city/build/city_context.h"
#include "content/city/districts/districts.h"
#include "content/city/ground/ground.h"
#include "content/city/places/places.h"
#include "engine/base/log.h"
#include "engine/render/light.h"
#include "engine/render/quality.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace content::city {

namespace {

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
    if (district.Style == DistrictStyle::OldTown) BuildOldTownLanterns(city, district);
    if (district.Style == DistrictStyle::Harbour) BuildHarbourQuay(city, district);
    all.insert(all.end(), blocks.begin(), blocks.end());
}

void AddSun(engine::World& world, engine::SceneObject& root) {
    if (world.Find("Sun")) return;
    auto& sun = world.CreateObject("Sun");
    sun.SetParent(&root, false);
    // Late afternoon: the sun low in the west-south-west, behind a camera looking north-east.
    sun.SetForward(-glm::normalize(engine::Vec3(-0.56f, 0.54f, -0.63f)));
    sun.Add<engine::Light>();
}

}  // namespace

CityBuild BuildCity(engine::World& world, const CityPlan& plan) {
    CityContext city(plan, world);
    std::vector<Block> blocks;
    // Districts first: the park's lake leaves a hole that the island's solid ground goes round.
    for (const PlanDistrict& district : plan.Districts) BuildDistrict(city, district, blocks);
    BuildShore(city);
    BuildRoads(city);
    BuildLandmarks(city);
    BuildNamedPlaces(city);
    BuildAmbience(city);
    CityBuild built;
    built.Roads = BuildRoadGraphs(city, blocks);
    built.Counts = city.Mesh.Flush(world, city.Root);
    built.Solids = static_cast<int>(city.Boxes.size());
    BuildSea(city);
    AddSun(world, city.Root);
    SetDetailDistance(world, DetailDistanceFor(8), engine::QualityTable()[8].LodBias);
    return built;
}

void BuildCity(engine::World& world) {
    const CityBuild built = BuildCity(world, LoadCityPlan());
    engine::log::Info("city: {} chunks, {} fine and {} coarse triangles, {} solids, {} car and {} sidewalk points",
                      built.Counts.Chunks, built.Counts.FineTriangles, built.Counts.CoarseTriangles, built.Solids,
                      built.Roads.Cars->Count(), built.Roads.Pedestrians->Count());
}

float DetailDistanceFor(int qualityLevel) {
    // Measured against the budgets on software GL: Low keeps about one ring of chunks fine.
    return qualityLevel <= 6 ? 48.0f : qualityLevel == 7 ? 110.0f : 130.0f;
}

void ApplyCityQuality(engine::World& world, int qualityLevel) {
    const auto table = engine::QualityTable();
    const int level = std::clamp(qualityLevel, 0, static_cast<int>(table.size()) - 1);
    SetDetailDistance(world, DetailDistanceFor(level), table[static_cast<std::size_t>(level)].LodBias);
}

}  // namespace content::city
