#pragma once
// A small scene for the camera's play tests: a floor, a wall, a deck 2 m up round (60, 0), the stand-in figure with its
// camera probe at the origin, the camera root whose hub carries the game's preset and the
// framework's (RTS, RPG with a stick, Orbit), and the game's camera rig with the framework's
// top-down, role-play, orbit and look-at modes beside the game's modes, under the real director.

#include <string>

namespace engine {
class World;
}

namespace camera_testing {

inline const std::string VolumeSceneName = "CameraVolumesPlay";

/// Registers the scene (once per world) and loads it.
void LoadVolumeScene(engine::World& world);

}  // namespace camera_testing
