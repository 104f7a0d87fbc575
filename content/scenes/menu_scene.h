#pragma once
// "Menu": the harbour at dusk behind the main menu.

namespace engine {
class SceneBuilder;
}

namespace content {

void BuildMenuScene(engine::SceneBuilder& scene);

}  // namespace content
