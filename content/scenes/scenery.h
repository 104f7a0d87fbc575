#pragma once
// A stretch of Old Town to stand in while the real city is built: a paved square with a road, a
// quay to the sea, low houses on the sunward side and taller ones opposite, and the late sun. The
// menu looks at it from above the quay; the game puts its camera in the square.

namespace engine {
class SceneBuilder;
}

namespace content {

/// The ground carries a box collider 200 x 200 m, its top at y = 0.
void BuildOldTownSquare(engine::SceneBuilder& scene);
/// The sun, from behind the left shoulder of a camera looking north.
void BuildSun(engine::SceneBuilder& scene);

}  // namespace content
