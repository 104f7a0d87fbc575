// kestrel-bench: flies a fixed route over and through the city and prints what each frame cost:
// wall time, triangles and draws in view, shadow triangles. The route is the same every run (the
// city is built from its plan with a fixed seed), so runs compare.
//
//     kestrel-bench [--quality 6|8] [--size 1280x720] [--frames N] [--sweep METRES]
//
// --sweep also stands the camera at eye height on a grid over the whole island, looking four ways
// from each point, and prints the worst it saw there.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "city_views.h"
#include "content/city/build_city.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace {

using engine::Vec3;
using Clock = std::chrono::steady_clock;

struct Waypoint {
    Vec3 Eye;
    Vec3 Look;  // where the camera looks from here
};

// Down Old Town's main street, over Down town at roof height, along the harbour quay, round the
// park, through the housing, the scrapyard and the base, and back along the beach.
const Waypoint Route[] = {
    {{-266.5f, 1.8f, -140}, {-266.5f, 2, 130}},
    {{-266.5f, 1.8f, 60}, {-266.5f, 2, 140}},
    {{-200, 1.8f, 80}, {-60, 3, 80}},
    {{-130, 20, 0}, {100, 30, 0}},
    {{0, 60, -100}, {0, 20, 120}},
    {{130, 1.8f, 40}, {130, 3, 300}},
    {{270, 1.8f, 150}, {270, 3, 400}},
    {{420, 8, 300}, {300, 4, 300}},
    {{200, 80, 380}, {-100, 0, 300}},
    {{-270, 1.8f, 200}, {-270, 2, 400}},
    {{-330, 30, 330}, {-330, 5, 250}},
    {{0, 1.8f, 170}, {0, 3, 400}},
    {{-60, 1.8f, -170}, {120, 3, -330}},
    {{200, 40, -200}, {330, 5, -330}},
    {{405, 1.8f, -300}, {-405, 2, -405}},
    {{-300, 1.8f, -405}, {-405, 5, 0}},
    {{-405, 1.8f, 0}, {-266.5f, 2, -140}},
};

Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Flies a fixed route through the city and prints frame time, triangles and draws."};
    int quality = 8, frames = 240;
    std::string size = "1280x720";
    app.add_option("--quality", quality, "quality level, 6 Low .. 9 Ultra");
    app.add_option("--size", size, "screen size WxH");
    app.add_option("--frames", frames, "frames along the whole route");
    float sweep = 0;
    app.add_option("--sweep", sweep, "also look four ways from every point of a grid this many metres apart");
    CLI11_PARSE(app, argc, argv);
    int width = 1280, height = 720;
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "--size wants WxH\n");
        return 1;
    }
    try {
        engine::OffscreenContext context;
        engine::SimulatedClock clock;
        engine::World world(clock);
        engine::Renderer renderer(world);
        renderer.Present = false;
        renderer.SetScreenSize(width, height);
        renderer.SetQualityLevel(quality);
        const auto loadStart = Clock::now();
        content::city::BuildCity(world);
        const double loadSeconds = std::chrono::duration<double>(Clock::now() - loadStart).count();

        content::city::ApplyCityQuality(world, quality);
        gallery::LookAt(world, Route[0].Eye, Route[0].Look);
        content::city::RefreshCityDetail(world, Route[0].Eye);
        renderer.RenderFrame();  // uploads and batches, not counted
        renderer.WaitForGpu();

        const int legs = static_cast<int>(std::size(Route)) - 1;
        std::vector<double> times;
        std::size_t worstTriangles = 0, worstDraws = 0, worstShadow = 0;
        Vec3 worstAt{0};
        for (int f = 0; f < frames; ++f) {
            const float along = static_cast<float>(f) / static_cast<float>(frames) * static_cast<float>(legs);
            const int leg = std::min(static_cast<int>(along), legs - 1);
            const float t = along - static_cast<float>(leg);
            const Vec3 eye = Lerp(Route[leg].Eye, Route[leg + 1].Eye, t);
            const Vec3 look = Lerp(Route[leg].Look, Route[leg + 1].Look, t);
            gallery::LookAt(world, eye, look);
            content::city::RefreshCityDetail(world, eye);
            const auto start = Clock::now();
            renderer.RenderFrame();
            renderer.WaitForGpu();
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            const engine::FrameStats& stats = renderer.Stats();
            if (stats.Triangles > worstTriangles) worstTriangles = stats.Triangles, worstAt = eye;
            worstDraws = std::max(worstDraws, stats.Draws);
            worstShadow = std::max(worstShadow, stats.ShadowTriangles);
        }
        if (sweep > 0) {
            std::size_t sweepTriangles = 0, sweepDraws = 0;
            Vec3 sweepAt{0}, sweepDrawsAt{0};
            int views = 0;
            for (float x = -440; x <= 440; x += sweep)
                for (float z = -440; z <= 440; z += sweep)
                    for (int way = 0; way < 4; ++way) {
                        const Vec3 eye{x, 1.8f, z};
                        const Vec3 ahead[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
                        gallery::LookAt(world, eye, eye + ahead[way] * 10.0f);
                        content::city::RefreshCityDetail(world, eye);
                        renderer.RenderFrame();
                        const engine::FrameStats& stats = renderer.Stats();
                        if (stats.Triangles > sweepTriangles) sweepTriangles = stats.Triangles, sweepAt = eye;
                        if (stats.Draws > sweepDraws) sweepDraws = stats.Draws, sweepDrawsAt = eye;
                        ++views;
                    }
            std::printf(
                "  sweep            %d views %.0f m apart: at most %zu triangles (at %.0f, %.0f) and %zu draws (at "
                "%.0f, "
                "%.0f)\n",
                views, sweep, sweepTriangles, sweepAt.x, sweepAt.z, sweepDraws, sweepDrawsAt.x, sweepDrawsAt.z);
        }
        std::vector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        const double median = sorted[sorted.size() / 2], p95 = sorted[sorted.size() * 95 / 100];
        std::printf("city bench: quality %d (%s), %dx%d, %d frames over %d legs\n", quality,
                    renderer.Quality().Name.c_str(), width, height, frames, legs);
        std::printf("  city load        %.2f s (with its navigation mesh)\n", loadSeconds);
        std::printf("  frame            median %.1f ms, 95th %.1f ms, worst %.1f ms\n", median, p95, sorted.back());
        std::printf("  triangles        at most %zu in view (at %.0f, %.0f, %.0f), %zu in the shadow map\n",
                    worstTriangles, worstAt.x, worstAt.y, worstAt.z, worstShadow);
        std::printf("  draws            at most %zu\n", worstDraws);
        return 0;
    } catch (const engine::Error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
