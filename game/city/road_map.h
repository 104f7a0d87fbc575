#pragma once
// The baked road graphs that the running game reads: one for cars, one for people on foot. A point
// is addressed by its index in the list; every link is listed from both of its ends (the bake makes
// them two-way). Lanes are not stored: RoadLanes works them out from the points on demand.

#include <limits>
#include <vector>

#include "engine/math/types.h"
#include "game/core/objects/list_asset.h"

namespace game::city {

/// One way out of a point.
struct RoadMapLink {
    int index = 0;              ///< The target point's index in its RoadMap.
    float SpacerLineWidth = 0;  ///< Metres of median between the two directions of this link.
};

struct RoadMapPoint {
    engine::Vec3 Point{0};  ///< World position, metres.
    std::vector<RoadMapLink> links;
    int LineCount = 1;  ///< Lanes in each direction.
    /// km/h (drivers convert to metres a second); the largest float means no limit.
    float SpeedLimit = std::numeric_limits<float>::max();
};

/// The list asset of a graph. Points are compared by identity: hand out references into the list
/// and never copy a point to ask which one it is.
class RoadMap : public core::BaseListScriptable<RoadMapPoint> {
public:
    /// The point a link leads to.
    const RoadMapPoint& Target(const RoadMapLink& link) const { return (*this)[link.index]; }
    /// The position of `point` in this list, or -1 when it is not one of this list's points.
    int IndexOf(const RoadMapPoint& point) const;
};

}  // namespace game::city
