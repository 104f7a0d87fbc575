#pragma once
// The start scene: the first thing a player sees while the game gets going.

namespace engine {
class SceneBuilder;
}

namespace content {

void BuildStartScene(engine::SceneBuilder& scene);

/// The services that live for the whole run (the player's counters, read from the save, and the
/// main-thread queue), made by the first scene of the run: the start scene, or the menu or game
/// scene when the game starts straight in it. Later scenes find them alive and make none.
void BuildLastingServices(engine::SceneBuilder& scene);

}  // namespace content
