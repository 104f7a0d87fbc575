/*
 * Places the lines of traffic and pedestrians beside the links of a road map, and picks where a
 * traveller goes next. Line does the geometry for both road and sidewalk: LineNormal gives the
 * side of the road at each end, CrossRoadShift pulls the ends back from junctions, and the link's
 * spacer width moves them outward. GetNextRoute advances a traveller's from, to and line in place,
 * after which a new pair of end points can be computed. Lines are numbered from 1, outward from
 * the middle of the road.
 */
#include "game/city/road_lanes.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/scene/random.h"
#include "game/city/node.h"

namespace game::city {

using engine::Vec3;

namespace {

// Travel along +z gives +x. The height of the direction is dropped, so the side is always level.
Vec3 RightOf(Vec3 t) { return {t.z, 0, -t.x}; }

bool LeadsTo(const RoadMap& map, const RoadMapLink& link, const RoadMapPoint& point) {
    return &map.Target(link) == &point;
}

// The travel direction through a plain two-link point, and how sharply the road bends there.
Vec3 Bisector(Vec3 in, Vec3 out, float& corner) {
    // The corner factor is 1 on a straight road and 1.41 at a right angle, which is just what
    // keeps a line at its distance from both legs of the bend.
    corner = std::max(1.0f, glm::length(in - out));
    return glm::normalize(in + out);
}

}  // namespace

Vec3 RoadLanes::CrossRoadShift(const RoadMapPoint& atPoint, Vec3 lineDirection, float shiftValue) {
    // Only junctions of three or more links need room; at bends and dead ends the line runs right
    // up to the point. At a junction the gap grows with the point's LineCount.
    if (atPoint.links.size() < 3) return Vec3(0);
    return lineDirection * shiftValue * static_cast<float>(atPoint.LineCount);
}

float RoadLanes::CalculateSpacerLineWidth(const RoadMap& map, const RoadMapPoint& firsPoint,
                                          const RoadMapPoint& secondPoint) {
    // Each direction may carry its own width: two links are averaged, a single one counts alone,
    // and unlinked points give 0. If several links lead to the same point, the first is used.
    const RoadMapLink* ab = nullptr;
    const RoadMapLink* ba = nullptr;
    for (const RoadMapLink& link : firsPoint.links)
        if (!ab && LeadsTo(map, link, secondPoint)) ab = &link;
    for (const RoadMapLink& link : secondPoint.links)
        if (!ba && LeadsTo(map, link, firsPoint)) ba = &link;
    if (ab && ba) return (ab->SpacerLineWidth + ba->SpacerLineWidth) / 2;
    if (ab) return ab->SpacerLineWidth;
    if (ba) return ba->SpacerLineWidth;
    return 0;
}

// Seen from `normalPoint` as the end of a link from `oppositePoint`: at a plain two-link point the
// side follows the bisector of the way in and the way on, and grows by the corner factor. As the
// start of a link the same side, turned round, is the side of travel away from it.
Vec3 RoadLanes::LineNormal(const RoadMap& map, const RoadMapPoint& normalPoint, const RoadMapPoint& oppositePoint,
                           float& turnRadius) {
    turnRadius = 1;
    const RoadMapPoint& t = normalPoint;
    const RoadMapPoint& f = oppositePoint;
    if (t.links.size() == 2) {
        // Takes whichever of the two links does not lead back to f. From (0,0,0) through (0,0,10)
        // to (10,0,10) the side is (0.707, 0, -0.707) with factor 1.41, so a lane offset of 3
        // lands at (3,0,7), 3 to the right of both legs.
        const RoadMapPoint& next = LeadsTo(map, t.links[0], f) ? map.Target(t.links[1]) : map.Target(t.links[0]);
        return RightOf(Bisector(glm::normalize(t.Point - f.Point), glm::normalize(next.Point - t.Point), turnRadius));
    }
    return RightOf(glm::normalize(t.Point - f.Point));
}

void RoadLanes::Line(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line, float width,
                     float setBack, float lift, Vec3& startLine, Vec3& endLine) const {
    const Vec3 dir = glm::normalize(to.Point - from.Point);
    const float median = CalculateSpacerLineWidth(map, from, to);
    float startCorner = 1, endCorner = 1;
    // LineNormal sees `from` as the end of the reverse link, so its side is the right of the
    // opposite direction. Negating it puts the start on the same side of the road as the end.
    const Vec3 startSide = -LineNormal(map, from, to, startCorner);
    const Vec3 endSide = LineNormal(map, to, from, endCorner);
    const float lane = width * (static_cast<float>(line) - 0.5f);
    const Vec3 up(0, lift, 0);
    // The set-back moves both ends toward each other, along dir at the start and against it at the
    // end. The corner factor stretches the lane offset only, not the median.
    startLine = from.Point + CrossRoadShift(from, dir, setBack) + startSide * (lane * startCorner + median) + up;
    endLine = to.Point - CrossRoadShift(to, dir, setBack) + endSide * (lane * endCorner + median) + up;
}

void RoadLanes::CalcTargetPoint(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line,
                                Vec3& startLine, Vec3& endLine) const {
    Line(map, from, to, line, RoadLineSize, RoadLineSize + OffsetFromCrossRoadPoint, LinePointUpShift, startLine,
         endLine);
}

void RoadLanes::CalcTargetSidewalkPoint(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line,
                                        Vec3& startLine, Vec3& endLine) const {
    Line(map, from, to, line, SideWalkLineSize, SideWalkLineSize, 0, startLine, endLine);
}

void RoadLanes::GetNextRoute(const RoadMap& map, const RoadMapPoint*& from, const RoadMapPoint*& to, int& line,
                             engine::RandomSource& random) {
    const auto count = static_cast<int>(to->links.size());
    // Thrown before from, to or line has changed, so the caller's route stays as it was.
    if (count == 0) throw engine::Error("road route: the point ahead has no links");
    int i = random.Range(0, count);
    const RoadMapPoint* next = &map.Target(to->links[static_cast<std::size_t>(i)]);
    // Avoids turning straight back by taking the following link instead. At a dead end with one
    // link, (0 + 1) % 1 is 0 again, so the traveller does turn round.
    if (next == from) next = &map.Target(to->links[static_cast<std::size_t>((i + 1) % count)]);
    from = to;
    to = next;
    if (to->LineCount > from->LineCount || from->links.size() != 2)
        line = random.Range(1, to->LineCount + 1);
    else
        line = std::min(line, to->LineCount);
}

void RoadLanes::GetNextRoute(const RoadMap& map, const RoadMapPoint*& from, const RoadMapPoint*& to, int& line) {
    GetNextRoute(map, from, to, line, engine::Random::Source());
}

// Despite the name this is an even draw among the point's links, with no ranking, and it may
// return the point a traveller came from.
const RoadMapPoint& RoadLanes::BestDestinationPoint(const RoadMap& map, const RoadMapPoint& point,
                                                    engine::RandomSource& random) {
    if (point.links.empty()) throw engine::Error("road route: a destination from a point without links");
    return map.Target(point.links[static_cast<std::size_t>(random.Range(0, static_cast<int>(point.links.size())))]);
}

const RoadMapPoint& RoadLanes::BestDestinationPoint(const RoadMap& map, const RoadMapPoint& point) {
    return BestDestinationPoint(map, point, engine::Random::Source());
}

// Walks every point of the map, so the cost grows with its size. Comparing squared distances gives
// the same order without a square root, and ties keep the earlier point. An empty map gives null,
// and the returned pointer refers to the map's own storage.
const RoadMapPoint* RoadLanes::FindClosestRoadPointFullSearch(const RoadMap* map, Vec3 pos) {
    if (!map || !map->m_Details) return nullptr;
    const RoadMapPoint* best = nullptr;
    float bestDistance = 0;
    for (const RoadMapPoint& point : *map->m_Details) {
        const Vec3 d = point.Point - pos;
        const float squared = glm::dot(d, d);
        if (!best || squared < bestDistance) best = &point, bestDistance = squared;
    }
    return best;
}

// Same search limited to the given indices; null when there are no candidates.
const RoadMapPoint* RoadLanes::FindClosestPedestrianPoint(const RoadMap& map, std::span<const int> candidates,
                                                          Vec3 pos) {
    const RoadMapPoint* best = nullptr;
    float bestDistance = 0;
    for (int index : candidates) {
        const RoadMapPoint& point = map[index];
        const Vec3 d = point.Point - pos;
        const float squared = glm::dot(d, d);
        if (!best || squared < bestDistance) best = &point, bestDistance = squared;
    }
    return best;
}

// Copies every entry of Links into NodeLinks with a second value of 0. It appends without
// clearing, so running it twice on a node would double its entries.
void RoadLanes::ProblemFixer(std::span<Node* const> nodes) {
    for (Node* node : nodes)
        if (node)
            for (const engine::Ref<Node>& old : node->Links) node->NodeLinks.push_back({old, 0});
}

}  // namespace game::city
