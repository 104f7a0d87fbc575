/*
 * Looks up links between authoring nodes by comparing target pointers.
 */
#include "game/city/node.h"

#include "engine/scene/scene_object.h"

namespace game::city {

std::vector<Node*> Node::GetLinkedNodesList() const {
    std::vector<Node*> linked;
    linked.reserve(NodeLinks.size());
    // Dead targets stay as nullptr, so indices match NodeLinks.
    for (const NodeLink& link : NodeLinks) linked.push_back(link.Link.Get());
    return linked;
}

float Node::GetSpaceLineWidthToNode(const Node* toNode) const {
    for (const NodeLink& link : NodeLinks)
        if (link.Link.Get() == toNode) return link.SpacerLineWidth;
    return 0;
}

engine::Vec3 Node::Position() const { return Owner().Position(); }

NodeLink* NodeHelper::FindLink(std::vector<NodeLink>& linkList, const Node* exampleNode) {
    // Searches backwards, so with duplicate links this may differ from the one
    // GetSpaceLineWidthToNode reads. The pointer lasts until the list changes.
    for (auto it = linkList.rbegin(); it != linkList.rend(); ++it)
        if (it->Link.Get() == exampleNode) return &*it;
    return nullptr;
}

}  // namespace game::city
