#pragma once
// A small scene for the controls' play tests: a camera, the camera root with the input hub and the
// game's preset (updated every frame, as the camera director will), the pointer lock on Tab, and
// the game canvas with the on-screen controls.

#include <string>

namespace engine {
class World;
}

namespace controls_testing {

inline const std::string SceneName = "ControlsPlay";

/// Registers the scene (once per world) and loads it.
void LoadControlsScene(engine::World& world);

}  // namespace controls_testing
