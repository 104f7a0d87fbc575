#pragma once
// "PerformanceDetecting": the first-run benchmark, a street of falling crates under the progress
// card. Three groups: frame rate (2 s), object creation (1.5 s) and processor (1.5 s), so a first
// run reaches the menu well within ten seconds.

namespace engine {
class SceneBuilder;
}

namespace content {

void BuildPerformanceDetectingScene(engine::SceneBuilder& scene);

}  // namespace content
