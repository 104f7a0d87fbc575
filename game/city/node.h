#pragma once
// Authoring nodes of the road graphs: scene objects linked to each other, one graph for cars under
// "VehicleNodes" and one for people under "PedestrianNodes". RoadMapPreprocessor bakes them into a
// RoadMap; the running game never reads them.

#include <limits>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace game::city {

class Node;

/// A link from one node to another, with the median width between its two directions.
struct NodeLink {
    engine::Ref<Node> Link;
    float SpacerLineWidth = 0;  ///< Metres.
};

class Node final : public engine::Component {
public:
    int LineCount = 1;  ///< Lanes in each direction.
    float SpeedLimit = std::numeric_limits<float>::infinity();
    float DebugSize = 10;
    engine::Vec4 DebugColor{1, 1, 0, 0.5f};
    /// The older link form, kept so that old graphs can be converted (RoadLanes::ProblemFixer).
    std::vector<engine::Ref<Node>> Links;
    std::vector<NodeLink> NodeLinks;

    /// The target of every link, in list order (a link to a destroyed node gives nullptr).
    std::vector<Node*> GetLinkedNodesList() const;
    /// The median width of the first link to `toNode`, 0 when there is none.
    float GetSpaceLineWidthToNode(const Node* toNode) const;
    engine::Vec3 Position() const;
};

/// Link tools of the authoring graph; the menu commands exist only in the editor.
struct NodeHelper {
    /// The last link of the list that leads to `exampleNode`, or nullptr.
    static NodeLink* FindLink(std::vector<NodeLink>& linkList, const Node* exampleNode);
    static void CloneNode() {}
    static void LinkNodes() {}
    static void UnlinkNodes() {}
};

}  // namespace game::city
