#pragma once
// RoadLanes: the lane geometry and route steps over the baked road graphs, for the traffic
// director to own and its drivers and walkers to call. Lanes lie to the right of the direction of
// travel (right-hand traffic); lane 1 is nearest the median. Nothing is stored: every lane line is
// worked out from the two points of its link.
//
// Points are references into the map they came from and are compared by identity. A route step
// from a point without links is a caller's fault (spawners never start there) and throws
// engine::Error.

#include <span>
#include <vector>

#include "engine/math/random_source.h"
#include "engine/math/types.h"
#include "game/city/road_map.h"

namespace game::city {

class Node;

class RoadLanes {
public:
    float RoadLineSize = 3;              ///< Car lane width, metres.
    float OffsetFromCrossRoadPoint = 0;  ///< Extra set-back of car lanes at crossings, metres.
    float SideWalkLineSize = 0.3f;       ///< Pedestrian lane width, metres.
    float LinePointUpShift = 0.5f;       ///< Lift of car lane lines, metres.

    /// Car lane `line` (1 = nearest the median) of the link from `from` to `to`.
    void CalcTargetPoint(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line,
                         engine::Vec3& startLine, engine::Vec3& endLine) const;
    /// The same for the pedestrian lane: no set-back beyond the lane width and no lift.
    void CalcTargetSidewalkPoint(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line,
                                 engine::Vec3& startLine, engine::Vec3& endLine) const;
    /// Moves the route one link ahead (never straight back unless `to` is a dead end) and picks
    /// the lane on the new link. `from` and `to` are rebound to points of `map`.
    static void GetNextRoute(const RoadMap& map, const RoadMapPoint*& from, const RoadMapPoint*& to, int& line,
                             engine::RandomSource& random);
    static void GetNextRoute(const RoadMap& map, const RoadMapPoint*& from, const RoadMapPoint*& to, int& line);
    /// A uniformly random point linked from `point`.
    static const RoadMapPoint& BestDestinationPoint(const RoadMap& map, const RoadMapPoint& point,
                                                    engine::RandomSource& random);
    static const RoadMapPoint& BestDestinationPoint(const RoadMap& map, const RoadMapPoint& point);

    /// The nearest point of the whole graph (the first of equals), or nullptr for no graph.
    static const RoadMapPoint* FindClosestRoadPointFullSearch(const RoadMap* map, engine::Vec3 pos);
    static const RoadMapPoint* FindClosestPedestrianPointFullSearch(const RoadMap* map, engine::Vec3 pos) {
        return FindClosestRoadPointFullSearch(map, pos);
    }
    /// The nearest of the listed points (the sidewalk points of the position's sector), or nullptr
    /// when the list is empty.
    static const RoadMapPoint* FindClosestPedestrianPoint(const RoadMap& map, std::span<const int> candidates,
                                                          engine::Vec3 pos);

    /// At a crossing (3 or more links) `lineDirection` x `shiftValue` x lanes, else zero.
    static engine::Vec3 CrossRoadShift(const RoadMapPoint& atPoint, engine::Vec3 lineDirection, float shiftValue);
    /// The side vector of a link at `normalPoint` (the bisector's right at a bend), and the corner
    /// factor that widens the offset there. It takes the travel as coming from `oppositePoint`: at
    /// the end point T of a link F -> T it is that link's right; asked at its start point F (with T
    /// opposite) it is the right of T -> F, the negated side, so negate it for F -> T.
    static engine::Vec3 LineNormal(const RoadMap& map, const RoadMapPoint& normalPoint,
                                   const RoadMapPoint& oppositePoint, float& turnRadius);
    /// The median width between two points: the mean of both directions' widths when both exist.
    static float CalculateSpacerLineWidth(const RoadMap& map, const RoadMapPoint& firsPoint,
                                          const RoadMapPoint& secondPoint);

    /// Converts the older link lists: every node gets one more NodeLink (median 0) for each entry
    /// of its Links, without looking for duplicates.
    static void ProblemFixer(std::span<Node* const> nodes);

private:
    void Line(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line, float width,
              float setBack, float lift, engine::Vec3& startLine, engine::Vec3& endLine) const;
};

}  // namespace game::city
