#pragma once
// "Game": the city's services and a place to stand. The hero, the city and the traffic join in
// later; for now it holds the game manager, the pool, the sector grid, the quality manager with
// its waiting panel, a ground with a few blocks, the sun and the main camera, and an in-game
// settings panel (Esc or the gear) that pauses the game while it is open.

namespace engine {
class SceneBuilder;
}

namespace content {

void BuildGameScene(engine::SceneBuilder& scene);

}  // namespace content
