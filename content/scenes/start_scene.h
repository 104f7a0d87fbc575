#pragma once
// The start scene: the first thing a player sees while the game gets going.

namespace engine {
class SceneBuilder;
}

namespace content {

void BuildStartScene(engine::SceneBuilder& scene);

}  // namespace content
