// Drawing benchmark: the gallery's street corner at 1280x720 on whatever GL is current (software GL
// on the build machines), one quality level per case. Reports milliseconds a frame with the
// triangle and draw counts of the frame as counters.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/base/clock.h"
#include "engine/render/mesh_renderer.h"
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

// The same frames with the GPU waited for after every pass: milliseconds per pass as counters. The
// total is higher than DrawStreet's, since the passes can no longer overlap.
void DrawStreetPasses(benchmark::State& state) {
    static engine::OffscreenContext context;
    static Street street;
    street.Renderer.SetQualityLevel(static_cast<int>(state.range(0)));
    street.Renderer.RenderFrame();
    street.Renderer.WaitForGpu();
    street.Renderer.TimePasses = true;
    engine::FrameStats::Passes sum;
    double frames = 0;
    for (auto _ : state) {
        street.Renderer.RenderFrame();
        const auto& p = street.Renderer.Stats().PassMilliseconds;
        sum.Shadow += p.Shadow;
        sum.Opaque += p.Opaque;
        sum.Sky += p.Sky;
        sum.Blended += p.Blended;
        sum.Post += p.Post;
        ++frames;
    }
    street.Renderer.TimePasses = false;
    state.counters["shadow_ms"] = sum.Shadow / frames;
    state.counters["opaque_ms"] = sum.Opaque / frames;
    state.counters["sky_ms"] = sum.Sky / frames;
    state.counters["blended_ms"] = sum.Blended / frames;
    state.counters["post_ms"] = sum.Post / frames;
    state.SetLabel(street.Renderer.Quality().Name);
}
// High with every car and person nudged each frame, as in play: the moving casters' shadows are
// redrawn every frame over the kept picture of the static ones.
void DrawStreetMoving(benchmark::State& state) {
    static engine::OffscreenContext context;
    static Street street;
    street.Renderer.SetQualityLevel(8);
    std::vector<engine::SceneObject*> moving;
    for (auto* renderer : street.World.FindComponents<engine::MeshRenderer>())
        if (!renderer->Static) moving.push_back(&renderer->Owner());
    street.Renderer.RenderFrame();
    street.Renderer.WaitForGpu();
    float step = 0.01f;
    for (auto _ : state) {
        for (auto* object : moving) object->SetPosition(object->Position() + engine::Vec3(0, 0, step));
        step = -step;
        street.Renderer.RenderFrame();
        street.Renderer.WaitForGpu();
    }
    const engine::FrameStats& stats = street.Renderer.Stats();
    state.counters["shadow_triangles"] = static_cast<double>(stats.ShadowTriangles);
    state.counters["shadow_draws"] = static_cast<double>(stats.ShadowDraws);
}
BENCHMARK(DrawStreetMoving)->Unit(benchmark::kMillisecond)->MinTime(3.0);

BENCHMARK(DrawStreetPasses)->Arg(6)->Arg(7)->Arg(8)->Arg(9)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    // The budget is set for eight cores; software GL would otherwise take every core there is.
    setenv("LP_NUM_THREADS", "8", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
