#pragma once
// "PerformanceDetecting": the first-run benchmark, a street of falling crates under the progress
// card. Three groups: frame rate (3 s), object creation (2.5 s) and processor (2.5 s).

namespace engine {
class SceneBuilder;
}

namespace content {

void BuildPerformanceDetectingScene(engine::SceneBuilder& scene);

}  // namespace content
