#pragma once
// Placement and linking aids for the road graphs, kept in the scene beside the nodes. In the game
// they only keep their selection: the editor commands that place and link nodes by clicking are not
// part of the game.

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace game::city {

class Node;

/// Places chains of nodes: remembers the current car and pedestrian node and what it placed.
class TrafficPointClick final : public engine::Component {
public:
    static inline int netLenth = 5;
    static inline float distanceBetweenNodes = 10;
    static inline bool connectNextNode = true;

    engine::Ref<Node> CarsNode;
    engine::Ref<Node> PedestrainNode;
    bool CarsSelected = false;
    bool PedestriansSelected = false;
    int NodeNetLenth = 5;
    float DistanceBetweenNodes = 5;
    bool ConnectNextNode = true;
    float roadsWidth = 1;
    std::vector<engine::Ref<Node>> tmpArray;  ///< The placed nodes, oldest first.

    /// The aid in the scene; logs and gives nullptr when there is none.
    static TrafficPointClick* Instance();
    /// Destroys the last placed node; the new last one becomes the current car node or pedestrian
    /// node, by the name of its parent ("VehicleNodes" or "PedestrianNodes").
    void CtrlZ();
    /// Clears the links of the last placed node.
    void ClearLastLinks();
};

/// Links two chosen nodes.
class TrafficNodeClick final : public engine::Component {
public:
    engine::Ref<Node> Source;
    engine::Ref<Node> Target;

    /// Adds a link from the source to the target (median 0), logs it and clears the choice.
    void CreateLink();
    void ClearSources();
    /// Removes the source's last link, or logs that it has none.
    void DeleteLink();
};

}  // namespace game::city
