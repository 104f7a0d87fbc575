#pragma once
// RoadMapPreprocessor: the bake of an authoring node graph into a RoadMap. CureNodes first makes
// every link two-way and drops links to nothing or to the node itself; PrebuildRoadPoints then
// walks the nodes depth-first into points, splits links longer than NodesMaxDistance into even
// pieces and numbers the points in the order they were made.
//
// The bake throws engine::Error, naming the node, on a link to a node that has no point (a missing
// node, or one without links): run CureNodes first.

#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "game/city/road_map.h"

namespace game::city {

class Node;
struct RoadPoint;

/// The longest link the bake leaves whole, metres.
inline constexpr float NodesMaxDistance = 50;

/// A working link of the bake: it holds its target point itself.
struct RoadLink {
    RoadPoint* Link = nullptr;
    float SpacerLineWidth = 0;
};

/// A working point of the bake, the same fields as RoadMapPoint.
struct RoadPoint {
    engine::Vec3 Point{0};
    std::vector<RoadLink> links;
    int LineCount = 1;
    float SpeedLimit = std::numeric_limits<float>::max();

    /// The median width of the first link to `toNode`, 0 when there is none.
    float GetSpaceLineWidthToNode(const RoadPoint* toNode) const;
};

class RoadMapPreprocessor final : public engine::Component {
public:
    /// The two baked graphs this preprocessor fills (shared with the traffic that reads them).
    std::shared_ptr<RoadMap> m_RoadMapCars;
    std::shared_ptr<RoadMap> m_RoadMapPedestrians;

    /// Drops links without a target or to the node itself and adds the missing way back of every
    /// other link, with the same median width.
    static void CureNodes(std::span<Node* const> nodes);
    /// The baked points of a node set; no nodes give an empty list.
    std::vector<RoadMapPoint> PrebuildRoadPoints(std::span<Node* const> nodes);
    /// The editor's bake into both assets; nothing in the game.
    void Rebuild() {}

    // The bake's working state, rebuilt by every PrebuildRoadPoints.
    std::vector<std::unique_ptr<RoadPoint>> points;  ///< In the order they were made.
    std::unordered_set<const Node*> usedNodes;
    std::unordered_set<const RoadPoint*> usedRPs;
    std::unordered_map<const Node*, RoadPoint*> nodeToPoints;

private:
    void WalkNode(Node& node);
    void RoadPointDistanceBypass(RoadPoint& rp);
    std::vector<const Node*> nodeOrder;  // the order nodeToPoints was filled in
};

}  // namespace game::city
