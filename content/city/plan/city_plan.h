#pragma once
// The designed plan of Kestrel Bay as the generator reads it from resources/city/plan.txt: the
// island, the ring road, the districts, the avenues and streets, the landmarks every street ends
// on and the named places later systems look up. Metres, x east, z north, the middle at (0, 0).
//
// ParseCityPlan throws engine::Error naming the line for anything malformed: an unknown record
// or style, a missing, repeated or non-numeric field, a road of no length, two things of one name,
// a place out of the world, a plan without an island, a ring or a district.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"

namespace content::city {

enum class DistrictStyle { OldTown, Downtown, Harbour, Park, Housing, Scrapyard, Base, Beach };

struct PlanRect {
    float X0 = 0, Z0 = 0, X1 = 0, Z1 = 0;
    bool Contains(engine::Vec2 p) const { return p.x >= X0 && p.x <= X1 && p.y >= Z0 && p.y <= Z1; }
    engine::Vec2 Centre() const { return {(X0 + X1) / 2, (Z0 + Z1) / 2}; }
};

struct PlanDistrict {
    std::string Name;
    std::string Label;  ///< Shown on the map.
    DistrictStyle Style = DistrictStyle::OldTown;
    PlanRect Area;  ///< Bounded by the middles of its edge roads.
};

enum class RoadKind { Ring, Avenue, Street, Lane };

struct PlanRoad {
    std::string Name;
    RoadKind Kind = RoadKind::Street;
    engine::Vec2 From{0}, To{0};  ///< (x, z) of the centre line's ends.
    float Width = 14;             ///< Kerb to kerb, metres.
    float Median = 0;             ///< Metres between the two directions.
    bool AlongX() const { return From.y == To.y; }
    bool AlongZ() const { return From.x == To.x; }
    int LanesEachWay() const { return Kind == RoadKind::Avenue || Kind == RoadKind::Ring ? 2 : 1; }
};

struct PlanLandmark {
    std::string Name;
    std::string Kind;
    engine::Vec2 At{0};
};

struct PlanPlace {
    std::string Name;
    engine::Vec2 At{0};
    float Yaw = 0;  ///< Degrees, the way the place faces.
};

struct CityPlan {
    float IslandHalf = 450;
    float RingHalf = 405;
    float RingWidth = 16;
    std::uint32_t Seed = 1;
    std::vector<PlanDistrict> Districts;
    std::vector<PlanRoad> Roads;  ///< The ring road comes first, as its four sides.
    std::vector<PlanLandmark> Landmarks;
    std::vector<PlanPlace> Places;

    /// The district that holds the point, or nullptr (roads on an edge belong to the first).
    const PlanDistrict* DistrictAt(engine::Vec2 p) const;
    /// The named place; throws engine::Error when the plan has none of that name.
    const PlanPlace& Place(std::string_view name) const;
};

CityPlan ParseCityPlan(std::string_view text, std::string_view source = "city plan");
/// The plan from resources/city/plan.txt; throws engine::Error when it is missing or malformed.
CityPlan LoadCityPlan();

}  // namespace content::city
