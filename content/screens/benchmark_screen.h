#pragma once
// The benchmark's screen: what it is doing, the progress bar and percentage, the device memory,
// and the result panel for a weak device (play anyway, or the short demo).

namespace engine {
class SceneObject;
}
namespace game::core {
class PerformanceDetecting;
}

namespace content::screens {

/// Builds the screen under `canvas` and wires its parts into `detecting`.
void BuildBenchmarkScreen(engine::SceneObject& canvas, game::core::PerformanceDetecting& detecting);

}  // namespace content::screens
