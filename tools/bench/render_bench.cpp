// Drawing benchmark: the gallery's street corner at 1280x720 on whatever GL is current (software GL
// on the build machines), one quality level per case. Reports milliseconds a frame with the
// triangle and draw counts of the frame as counters.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/base/clock.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "street_scene.h"

namespace {

struct Street {
    engine::SimulatedClock Clock;
    engine::World World{Clock};
    engine::Renderer Renderer{World};
    Street() {
        Renderer.Present = false;
        Renderer.SetScreenSize(1280, 720);
        gallery::BuildStreet(World);
    }
};

void DrawStreet(benchmark::State& state) {
    static engine::OffscreenContext context;
    static Street street;
    street.Renderer.SetQualityLevel(static_cast<int>(state.range(0)));
    // The first frame compiles shaders and uploads meshes.
    street.Renderer.RenderFrame();
    street.Renderer.WaitForGpu();
    for (auto _ : state) {
        street.Renderer.RenderFrame();
        street.Renderer.WaitForGpu();
    }
    const engine::FrameStats& stats = street.Renderer.Stats();
    state.counters["triangles"] = static_cast<double>(stats.Triangles);
    state.counters["draws"] = static_cast<double>(stats.Draws);
    state.counters["shadow_triangles"] = static_cast<double>(stats.ShadowTriangles);
    state.counters["shadow_draws"] = static_cast<double>(stats.ShadowDraws);
    state.SetLabel(street.Renderer.Quality().Name);
}

// 6 Low, 7 Mid, 8 High (1024 map, one tap, edge smoothing), 9 Ultra (2048 map, four taps, 4x MSAA).
BENCHMARK(DrawStreet)->Arg(6)->Arg(7)->Arg(8)->Arg(9)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    // The budget is set for eight cores; software GL would otherwise take every core there is.
    setenv("LP_NUM_THREADS", "8", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
