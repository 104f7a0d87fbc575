#pragma once
// Street furniture and planting, built into a Site at world positions: trees and palms, lamp posts,
// benches, bins, bollards, traffic lights, street-name signs with their names and strings of lanterns. Posts and
// trunks are solid on "SimpleStaticObject" when the caller asks for it.

#include <cstdint>
#include <string>

#include "content/city/build/city_context.h"

namespace content::city {

/// Leaves from dark green to yellow-green, or autumn orange to yellow.
/// `farCrown` adds a stand-in crown to the coarse level.
void Tree(Site& site, engine::Vec3 at, float size, std::uint32_t seed, bool autumn = false, bool farCrown = true);
/// A twenty-facet clump of leaves, dark below and light on top.
void Lump(kit::MeshBuilder& b, engine::Vec3 centre, engine::Vec3 radii, std::uint32_t seed, engine::Vec4 low,
          engine::Vec4 high);
/// The stand-in of a tree in the coarse level: a trunk and one clump, leaves from `low` to `high`.
void CoarseTree(Site& site, engine::Vec3 at, float size, std::uint32_t seed, engine::Vec4 low, engine::Vec4 high);
void Palm(Site& site, engine::Vec3 at, float size, std::uint32_t seed);
/// A lamp whose arm reaches along `arm` (unit, x z).
void LampPost(Site& site, engine::Vec3 at, engine::Vec2 arm);
void Bench(Site& site, engine::Vec3 at, float yaw);
void Bin(Site& site, engine::Vec3 at);
void Bollard(Site& site, engine::Vec3 at);
/// A signal head on a post, its arm over the road along `arm`.
void TrafficLight(Site& site, engine::Vec3 at, engine::Vec2 arm, int lit);
/// A blue street-name board on a post, the board's face along `facing`, with the name on both faces.
void StreetSign(Site& site, engine::Vec3 at, engine::Vec2 facing, const std::string& name);
/// The road beside a sidewalk point, on its `out` side (unit x or z), or nullptr.
const PlanRoad* RoadBeside(const CityPlan& plan, engine::Vec2 at, engine::Vec2 out);
/// A cable of red lanterns from a to b, sagging in the middle.
void LanternString(Site& site, engine::Vec3 a, engine::Vec3 b, int lanterns);

/// A low wall (0.9 m) and a medium block (1.3 m) to vault, solid on "SimpleStaticObject", at the
/// first spot near `near` along `along` (unit x or z) inside `lot` and clear of every solid and
/// hole; none if the line has no room.
void VaultObstacles(CityContext& city, const PlanRect& lot, engine::Vec2 near, engine::Vec2 along, engine::Vec4 low,
                    engine::Vec4 medium);

/// Trees, lamps, benches, bins and signs along a block's sidewalks, and their posts' colliders.
void DressSidewalks(CityContext& city, const Block& block, bool trees, bool autumn);

}  // namespace content::city
