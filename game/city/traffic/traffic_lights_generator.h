#pragma once
// TrafficLightsGenerator: the authoring aid that places light templates in a scene, at every
// crossing of the car nodes (a 3-way set at 3 links, a 4-way set at 4 or more) or onto marked
// placeholder objects, under the scene object "Traffic Lights". Not used by the running game.

#include <string>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace game::city::traffic {

class TrafficLightsGenerator final : public engine::Component {
public:
    static constexpr const char* TrafficLightsGameObjectName = "Traffic Lights";

    engine::Ref<engine::SceneObject> VehicleNodesContainer;
    const engine::Template* FourthTrafficLights = nullptr;
    const engine::Template* TripleTrafficLights = nullptr;
    std::string WorkpieceName;
    const engine::Template* ConfigurateWorkpiecePrefab = nullptr;

    /// A set at every node under VehicleNodesContainer with more than 2 links, named node name +
    /// "_" + the set's name. Throws "Vehicle nodes container not found!" without the container.
    void GenerateTrafficLightsPacks();
    /// A configured set for every object named WorkpieceName, RedFirst alternating false, true ...,
    /// moved so that its own child of that name takes the placeholder's pose; the placeholder is
    /// switched off.
    void GenerateTrafficLightsOnWorkpiece();
    /// Removes destroyed objects from the lists of every light in the scene.
    void ClearTrafficLightsLinks();

    engine::SceneObject* Container() const { return trafficLightsContainer.Get(); }

private:
    void PrepareContainer();

    engine::Ref<engine::SceneObject> trafficLightsContainer;
};

}  // namespace game::city::traffic
