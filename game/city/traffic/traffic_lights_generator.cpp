/*
 * Fills one container object with instantiated light sets, placed either by counting the links of
 * road nodes or by matching marked placeholders. Both ways go through PrepareContainer, which
 * empties a container found by name, so a run replaces what an earlier run of either kind put
 * there. ClearTrafficLightsLinks works apart from this, on the lights already in the scene.
 */
#include "game/city/traffic/traffic_lights_generator.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/base/error.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/city/node.h"
#include "game/city/traffic/traffic_light.h"
#include "game/core/objects/object_utilities.h"

namespace game::city::traffic {

namespace {
void Walk(engine::SceneObject& object, const std::function<void(engine::SceneObject&)>& visit) {
    visit(object);
    // Iterates over a copy of the child list, so a visit that adds or reparents objects cannot
    // invalidate the loop.
    const std::vector<engine::SceneObject*> children(object.Children().begin(), object.Children().end());
    for (engine::SceneObject* child : children) Walk(*child, visit);
}
}  // namespace

void TrafficLightsGenerator::PrepareContainer() {
    engine::SceneObject* found = TheWorld().Find(TrafficLightsGameObjectName);
    if (found) {
        core::ExtensionMethods::DestroyChildrens(*found);
        trafficLightsContainer = *found;
    } else {
        trafficLightsContainer = TheWorld().CreateObject(TrafficLightsGameObjectName);
    }
}

void TrafficLightsGenerator::GenerateTrafficLightsPacks() {
    // Checked before PrepareContainer, so a call that throws leaves the existing sets alone.
    if (!VehicleNodesContainer) throw engine::Error("Vehicle nodes container not found!");
    PrepareContainer();
    for (Node* node : VehicleNodesContainer->GetAllInChildren<Node>(true)) {
        const std::size_t links = node->NodeLinks.size();
        if (links <= 2) continue;
        const engine::Template* set = links == 3 ? TripleTrafficLights : FourthTrafficLights;
        if (!set) continue;
        auto& made = TheWorld().Instantiate(*set, node->Owner().Position(), engine::IdentityQuat(),
                                            trafficLightsContainer.Get());
        made.SetName(node->Owner().Name() + "_" + made.Name());
    }
}

void TrafficLightsGenerator::GenerateTrafficLightsOnWorkpiece() {
    PrepareContainer();
    if (!ConfigurateWorkpiecePrefab) return;
    // Gathered in full before anything is instantiated: a set can carry a child of the same name,
    // which would otherwise be taken for a placeholder.
    std::vector<engine::SceneObject*> placeholders;
    for (engine::SceneObject* root : TheWorld().Roots())
        Walk(*root, [&](engine::SceneObject& object) {
            if (object.Name() == WorkpieceName) placeholders.push_back(&object);
        });
    bool redFirst = false;
    for (engine::SceneObject* placeholder : placeholders) {
        auto& made = TheWorld().Instantiate(*ConfigurateWorkpiecePrefab);
        if (auto* light = made.GetInChildren<TrafficLight>(true)) light->RedFirst = redFirst;
        redFirst = !redFirst;
        // Move the set so that its own placeholder child lands on the scene's placeholder.
        if (engine::SceneObject* anchor = made.Find(WorkpieceName)) {
            // Turning by P * inverse(A) brings the anchor's rotation A to the placeholder's P:
            // from 30 to 90 degrees about one axis is a turn of 60.
            const engine::Quat turn = placeholder->Rotation() * glm::inverse(anchor->Rotation());
            made.SetRotation(turn * made.Rotation());
            // Comes after the rotation, which swings the anchor about the set's origin, so the
            // anchor's position read here is the turned one. With the anchor at x = 2 and the
            // placeholder at x = 10 the set moves by 8.
            made.SetPosition(made.Position() + placeholder->Position() - anchor->Position());
        } else {
            made.SetPose(placeholder->Position(), placeholder->Rotation());
        }
        made.SetParent(trafficLightsContainer.Get());
        placeholder->SetActive(false);
    }
}

void TrafficLightsGenerator::ClearTrafficLightsLinks() {
    // Entries stay even when their list ends up empty, so the colours and times of a light do not
    // change.
    for (engine::SceneObject* root : TheWorld().Roots())
        for (TrafficLight* light : root->GetAllInChildren<TrafficLight>(true))
            for (auto& entry : light->LightAndObjects)
                std::erase_if(entry.Objects, [](const engine::Ref<engine::SceneObject>& object) { return !object; });
}

}  // namespace game::city::traffic
