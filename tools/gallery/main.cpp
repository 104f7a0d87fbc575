// kestrel-gallery OUT [FILTER]: draws the picture sheets whose names contain FILTER into OUT as PNG.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "city_views.h"
#include "content/city/build_city.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "people_views.h"
#include "street_scene.h"

namespace {

struct Sheet {
    std::string Name;
    std::function<gallery::StreetCounts(engine::World&)> Build;
    int Quality = 9;
};

const std::vector<Sheet>& Sheets() {
    static const std::vector<Sheet> sheets = [] {
        std::vector<Sheet> all = {
            {"street-corner", gallery::BuildStreet},
            {"street-corner-high", gallery::BuildStreet, 8},
            {"models", gallery::BuildModelLineUp},
        };
        for (auto& people : gallery::PeopleSheets()) all.push_back({people.Name, people.Build});
        return all;
    }();
    return sheets;
}

int Draw(const Sheet& sheet, const std::filesystem::path& folder) {
    engine::SimulatedClock clock;
    engine::World world(clock);
    engine::Renderer renderer(world);
    renderer.Present = false;
    renderer.SetScreenSize(1280, 720);
    renderer.SetQualityLevel(sheet.Quality);
    gallery::StreetCounts built = sheet.Build(world);
    renderer.RenderFrame();
    const engine::FrameStats stats = renderer.Stats();
    std::string path = (folder / (sheet.Name + ".png")).string();
    if (!renderer.Capture(path, 1)) return 1;
    std::printf("%s: %zu vertices, %zu triangles built, %zu drawn in %zu draws, %zu shadow triangles in %zu draws\n",
                path.c_str(), built.Vertices, built.Triangles, stats.Triangles, stats.Draws, stats.ShadowTriangles,
                stats.ShadowDraws);
    return 0;
}

// The map picture: the whole island straight from above, as the full map shows it.
int DrawMap(engine::World& world, engine::Renderer& renderer, const std::filesystem::path& folder, int& drawn) {
    renderer.SetQualityLevel(8);
    content::city::ApplyCityQuality(world, 8);
    // Straight down with north at the top of the picture.
    gallery::LookAt(world, {0, 900, -0.01f}, {0, 0, 0});
    content::city::RefreshCityDetail(world, {0, 900, 0});
    auto* camera = world.FindWithTag("MainCamera")->Get<engine::Camera>();
    camera->Orthographic = true;
    camera->OrthographicSize = 470;
    camera->Fog = false;
    renderer.SetScreenSize(1024, 1024);
    renderer.RenderFrame();
    const std::string path = (folder / "city-map.png").string();
    const bool saved = renderer.Capture(path, 1);
    camera->Orthographic = false;
    camera->Fog = true;
    renderer.SetScreenSize(1280, 720);
    if (saved) std::printf("%s\n", path.c_str()), ++drawn;
    return saved ? 0 : 1;
}

// The city is built once and drawn from every district's views at Low and High.
int DrawCity(const std::filesystem::path& folder, const std::string& filter, int& drawn) {
    struct Level {
        const char* Name;
        int Index;
    };
    const Level levels[] = {{"low", 6}, {"high", 8}};
    std::vector<std::pair<const gallery::CityView*, Level>> wanted;
    for (const auto& view : gallery::CityViews())
        for (Level level : levels)
            if (filter.empty() || ("city-" + view.Name + "-" + level.Name).find(filter) != std::string::npos)
                wanted.push_back({&view, level});
    const bool map = filter.empty() || std::string("city-map").find(filter) != std::string::npos;
    if (wanted.empty() && !map) return 0;
    engine::SimulatedClock clock;
    engine::World world(clock);
    engine::Renderer renderer(world);
    renderer.Present = false;
    renderer.SetScreenSize(1280, 720);
    content::city::BuildCity(world);
    int failed = 0;
    if (map) failed += DrawMap(world, renderer, folder, drawn);
    for (auto [view, level] : wanted) {
        renderer.SetQualityLevel(level.Index);
        content::city::ApplyCityQuality(world, level.Index);
        gallery::LookAt(world, view->Eye, view->Target);
        content::city::RefreshCityDetail(world, view->Eye);
        renderer.RenderFrame();
        const engine::FrameStats stats = renderer.Stats();
        const std::string path = (folder / ("city-" + view->Name + "-" + level.Name + ".png")).string();
        if (!renderer.Capture(path, 1)) {
            ++failed;
            continue;
        }
        std::printf("%s: %zu triangles in %zu draws, %zu shadow triangles in %zu draws\n", path.c_str(),
                    stats.Triangles, stats.Draws, stats.ShadowTriangles, stats.ShadowDraws);
        ++drawn;
    }
    return failed;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws the game's picture sheets as PNG files."};
    std::string out, filter;
    app.add_option("OUT", out, "folder for the pictures")->required();
    app.add_option("FILTER", filter, "only sheets whose name contains this");
    CLI11_PARSE(app, argc, argv);
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (error) {
        std::fprintf(stderr, "cannot make %s: %s\n", out.c_str(), error.message().c_str());
        return 1;
    }
    try {
        engine::OffscreenContext context;
        int failed = 0, drawn = 0;
        for (const Sheet& sheet : Sheets()) {
            if (!filter.empty() && sheet.Name.find(filter) == std::string::npos) continue;
            failed += Draw(sheet, out);
            ++drawn;
        }
        failed += DrawCity(out, filter, drawn);
        if (!drawn) std::fprintf(stderr, "no sheet matches \"%s\"\n", filter.c_str());
        return failed || !drawn ? 1 : 0;
    } catch (const engine::Error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
