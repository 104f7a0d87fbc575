/*
 * Turns linked nodes into a flat list of points joined by indices. PrebuildRoadPoints drives it:
 * WalkNode makes a point for each node it reaches, RoadPointDistanceBypass then replaces long
 * links by chains of extra points, and the closing loops exchange pointers for indices. The
 * working points are owned one by one through points, so the raw pointers held in links and maps
 * survive the growth of that list.
 */
#include "game/city/road_map_preprocessor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/error.h"
#include "engine/scene/scene_object.h"
#include "game/city/node.h"

namespace game::city {

float RoadPoint::GetSpaceLineWidthToNode(const RoadPoint* toNode) const {
    for (const RoadLink& link : links)
        if (link.Link == toNode) return link.SpacerLineWidth;
    return 0;
}

// A link appended to a node handled earlier needs no second visit: its target exists and is
// another node. Targets outside the given span gain their way back too.
void RoadMapPreprocessor::CureNodes(std::span<Node* const> nodes) {
    for (Node* node : nodes) {
        if (!node) continue;
        std::vector<std::size_t> doomed;
        // Appending to a target may be appending to this very list only for a self link, which is
        // dropped, so indices stay valid; the list is read by index all the same.
        for (std::size_t i = 0; i < node->NodeLinks.size(); ++i) {
            Node* target = node->NodeLinks[i].Link.Get();
            if (!target || target == node) {
                doomed.push_back(i);
                continue;
            }
            std::vector<Node*> back = target->GetLinkedNodesList();
            if (std::find(back.begin(), back.end(), node) == back.end())
                target->NodeLinks.push_back({engine::Ref<Node>(node), node->NodeLinks[i].SpacerLineWidth});
        }
        // Erased from the back so the remaining indices keep their meaning: with 1 and 3 doomed,
        // removing 3 first leaves 1 in place.
        for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
            node->NodeLinks.erase(node->NodeLinks.begin() + static_cast<std::ptrdiff_t>(*it));
    }
}

void RoadMapPreprocessor::WalkNode(Node& node) {
    if (usedNodes.contains(&node) || node.NodeLinks.empty()) return;
    usedNodes.insert(&node);
    auto point = std::make_unique<RoadPoint>();
    point->Point = node.Position();
    point->LineCount = node.LineCount;
    // The baked graph marks "no limit" with the largest float, so an infinite limit is converted
    // to it.
    point->SpeedLimit = std::isinf(node.SpeedLimit) ? std::numeric_limits<float>::max() : node.SpeedLimit;
    point->links.resize(node.NodeLinks.size());
    RoadPoint* rp = point.get();
    points.push_back(std::move(point));
    // Entered before any link is followed, so that a ring of nodes leading back here finds this
    // point instead of failing the lookup below.
    nodeToPoints[&node] = rp;
    nodeOrder.push_back(&node);
    for (std::size_t i = 0; i < node.NodeLinks.size(); ++i) {
        Node* linked = node.NodeLinks[i].Link.Get();
        if (linked && !usedNodes.contains(linked)) WalkNode(*linked);
        // Looked up only after the recursion, which may have just added the entry and could
        // invalidate an earlier iterator.
        auto found = linked ? nodeToPoints.find(linked) : nodeToPoints.end();
        if (found == nodeToPoints.end())
            throw engine::Error("road bake: node \"" + node.Owner().Name() + "\" links to " +
                                (linked ? "\"" + linked->Owner().Name() + "\", which has no links" : "a missing node"));
        rp->links[i] = {found->second, node.GetSpaceLineWidthToNode(linked)};
    }
}

void RoadMapPreprocessor::RoadPointDistanceBypass(RoadPoint& rp) {
    if (usedRPs.contains(&rp)) return;
    usedRPs.insert(&rp);
    for (std::size_t i = 0; i < rp.links.size(); ++i) {
        RoadPoint* q = rp.links[i].Link;
        // A finished point has already dealt with this link from its own end; splitting again
        // would lay a second chain.
        if (usedRPs.contains(q)) continue;
        const float d = glm::distance(rp.Point, q->Point);
        if (d <= NodesMaxDistance) continue;
        const engine::Vec3 u = glm::normalize(q->Point - rp.Point);
        const float a = (q->GetSpaceLineWidthToNode(&rp) + rp.GetSpaceLineWidthToNode(q)) / 2;
        // With d = 120 and a maximum of 50, n is 2: two new points at 40 and 80 make three pieces
        // of 40. Dividing by n + 1 keeps the pieces below the maximum.
        const int n = static_cast<int>(d / NodesMaxDistance);
        RoadPoint* previous = &rp;
        std::vector<RoadPoint*> made;
        for (int k = 1; k <= n; ++k) {
            auto split = std::make_unique<RoadPoint>();
            split->Point = rp.Point + u * (d / static_cast<float>(n + 1) * static_cast<float>(k));
            split->LineCount = rp.LineCount;
            split->links.resize(2);
            // In a chain point, slot 0 leads back towards rp and slot 1 onwards. Slot 1 is filled
            // when the next point exists, or after the loop for the last one.
            split->links[0] = {previous, a};
            if (previous != &rp) previous->links[1] = {split.get(), a};
            usedRPs.insert(split.get());
            previous = split.get();
            made.push_back(split.get());
            points.push_back(std::move(split));
        }
        previous->links[1] = {q, a};
        rp.links[i] = {made.front(), a};
        // The far end must return through the last chain point, or its way back would still jump
        // straight to rp.
        for (RoadLink& back : q->links)
            if (back.Link == &rp) {
                back = {previous, a};
                break;
            }
    }
}

std::vector<RoadMapPoint> RoadMapPreprocessor::PrebuildRoadPoints(std::span<Node* const> nodes) {
    usedNodes.clear();
    nodeToPoints.clear();
    nodeOrder.clear();
    points.clear();
    for (Node* node : nodes)
        if (node) WalkNode(*node);
    usedRPs.clear();
    for (const Node* node : nodeOrder) RoadPointDistanceBypass(*nodeToPoints.at(node));
    // Numbered only after all splitting, since chain points are appended to the same list and
    // links may lead to them.
    std::unordered_map<const RoadPoint*, int> index;
    for (std::size_t i = 0; i < points.size(); ++i) index[points[i].get()] = static_cast<int>(i);
    std::vector<RoadMapPoint> baked;
    baked.reserve(points.size());
    for (const auto& rp : points) {
        RoadMapPoint point;
        point.Point = rp->Point;
        point.LineCount = rp->LineCount;
        point.SpeedLimit = rp->SpeedLimit;
        for (const RoadLink& link : rp->links) point.links.push_back({index.at(link.Link), link.SpacerLineWidth});
        baked.push_back(std::move(point));
    }
    return baked;
}

}  // namespace game::city
