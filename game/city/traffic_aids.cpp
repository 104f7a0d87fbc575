/*
 * Undoes node placement and edits links by hand, on a selection held in scene components.
 * TrafficPointClick works back through tmpArray from its newest node, while TrafficNodeClick
 * changes the link list of Source.
 */
#include "game/city/traffic_aids.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/city/node.h"

namespace game::city {

TrafficPointClick* TrafficPointClick::Instance() {
    if (engine::World* world = engine::World::CurrentOrNull())
        if (auto* aid = world->FindComponent<TrafficPointClick>(true)) return aid;
    engine::log::Warn("TrafficManagerBCKP/TrafficPointClick отсутствует на сцене");
    return nullptr;
}

void TrafficPointClick::CtrlZ() {
    std::erase_if(tmpArray, [](const engine::Ref<Node>& n) { return n.IsNone(); });
    if (tmpArray.empty()) return;
    Node* last = tmpArray.back().Get();
    // Taken off the list before the destruction, which removes the node's whole scene object and
    // not just the component.
    tmpArray.pop_back();
    last->TheWorld().Destroy(last->Owner());
    if (tmpArray.empty()) return;
    Node* now = tmpArray.back().Get();
    engine::SceneObject* parent = now->Owner().Parent();
    if (!parent) return;
    if (parent->Name() == "VehicleNodes") CarsNode = now;
    if (parent->Name() == "PedestrianNodes") PedestrainNode = now;
}

void TrafficPointClick::ClearLastLinks() {
    // Clears outgoing links; those that other nodes hold to this one stay.
    if (!tmpArray.empty() && tmpArray.back()) tmpArray.back()->NodeLinks.clear();
}

void TrafficNodeClick::CreateLink() {
    if (!Source || !Target) return;
    // The link runs one way: a road back needs a second one with the two nodes swapped.
    Source->NodeLinks.push_back({Target, 0});
    engine::log::Info("New link added in: {} to: {}", Source->Owner().Name(), Target->Owner().Name());
    ClearSources();
}

void TrafficNodeClick::ClearSources() {
    Source.Reset();
    Target.Reset();
}

void TrafficNodeClick::DeleteLink() {
    if (!Source) return;
    if (Source->NodeLinks.empty()) {
        engine::log::Info("{} don't have links.", Source->Owner().Name());
        return;
    }
    // Source stays chosen, so repeated calls take its links off from newest to oldest.
    Source->NodeLinks.pop_back();
    engine::log::Info("Last link in: {}was been deleted.", Source->Owner().Name());
}

}  // namespace game::city
