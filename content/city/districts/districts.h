#pragma once
// One generator per district style; each fills a block's lot (and may dress its sidewalks) so that
// the district reads at a glance: Old Town's painted shop houses, Down town's towers, the harbour's
// containers and cranes, the park's lawns and lake, the housing's courts, the scrapyard's wrecks,
// the base's hangars and the beach's palms.

#include <functional>

#include "content/city/build/city_context.h"
#include "content/city/ground/ground.h"

namespace content::city {

/// A frame on a lot's edge: origin on the edge, local +x along it, +z out towards the street.
struct Frontage {
    engine::Mat4 Place{1};
    float Length = 0;
    engine::Vec2 Out{0, 1};  ///< World direction of the street.
    engine::Vec2 Start{0};   ///< World (x, z) of the frame's origin.
    engine::Vec2 Along{1, 0};
    bool Shaded = false;  ///< Faces away from the sun: keep it low so light reaches the street.
};

/// The four edges of a lot, the two along x full length, the two along z between them, each
/// inset by `cornerDepth` so that corner buildings do not overlap.
std::vector<Frontage> Frontages(const PlanRect& lot, float cornerDepth);
/// Runs `build` with the site's four builders placed in the frame's space.
void InFrame(Site& site, const engine::Mat4& place, const std::function<void()>& build);

void BuildOldTownBlock(CityContext& city, const Block& block);
/// Lantern strings over the district's streets.
void BuildOldTownLanterns(CityContext& city, const PlanDistrict& district);
void BuildDowntownBlock(CityContext& city, const Block& block);
void BuildHarbourBlock(CityContext& city, const Block& block);
/// Cranes along the harbour's quay and the piers out to the berth and the lighthouse.
void BuildHarbourQuay(CityContext& city, const PlanDistrict& harbour);
void BuildParkBlock(CityContext& city, const Block& block);
void BuildHousingBlock(CityContext& city, const Block& block);
void BuildScrapyardBlock(CityContext& city, const Block& block);
void BuildBaseBlock(CityContext& city, const Block& block);
void BuildBeachBlock(CityContext& city, const Block& block);

/// Solid box of a building, turned with its frame (`centre` and `size` in the frame's space).
void BuildingSolid(CityContext& city, const Frontage& f, engine::Vec3 centre, engine::Vec3 size,
                   const std::string& name);

}  // namespace content::city
