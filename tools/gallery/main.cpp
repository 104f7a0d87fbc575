// kestrel-gallery OUT [FILTER]: draws the picture sheets whose names contain FILTER into OUT as PNG.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "city_views.h"
#include "content/city/build_city.h"
#include "content/city/map/city_map.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "people_views.h"
#include "screen_views.h"
#include "street_scene.h"
#include "tools/bake/png_file.h"
#include "vehicle_views.h"
#include "weapon_views.h"

namespace {

// One picture made in a world of its own. Name is both what FILTER is matched against and the stem
// of the PNG; Build fills the empty world and returns the counts that Draw prints.
struct Sheet {
    std::string Name;
    std::function<gallery::StreetCounts(engine::World&)> Build;
    // Entries that give just a name and a builder are drawn at 9; "street-corner-high" passes 8
    // instead.
    int Quality = 9;
};

// The list is put together on the first call and kept for the rest of the run, so the reference
// handed out stays valid.
const std::vector<Sheet>& Sheets() {
    static const std::vector<Sheet> sheets = [] {
        std::vector<Sheet> all = {
            {"street-corner", gallery::BuildStreet},
            {"street-corner-high", gallery::BuildStreet, 8},
            {"models", gallery::BuildModelLineUp},
        };
        for (auto& people : gallery::PeopleSheets()) all.push_back({people.Name, people.Build});
        // The closure runs long after this loop has ended, so it keeps its own copy of cars
        // instead of a reference to the loop variable.
        for (auto& cars : gallery::VehicleSheets())
            all.push_back(
                {cars.Name, [cars](engine::World& world) { return gallery::BuildVehicleLineUp(world, cars); }});
        for (auto& weapons : gallery::WeaponSheets()) all.push_back({weapons.Name, weapons.Build});
        return all;
    }();
    return sheets;
}

// Clock, world and renderer are new for each sheet, so nothing built for one picture shows up in
// the next. Needs a live graphics context, which main holds. Returns 1 when the picture can't be
// written, which main adds up.
int Draw(const Sheet& sheet, const std::filesystem::path& folder) {
    engine::SimulatedClock clock;
    engine::World world(clock);
    engine::Renderer renderer(world);
    renderer.Present = false;
    renderer.SetScreenSize(1280, 720);
    renderer.SetQualityLevel(sheet.Quality);
    // The world has to be filled before the frame is rendered. These counts tell what was built,
    // while the renderer's stats tell what the frame drew.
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

// The map picture as the build bakes it for the in-game map: the whole island straight down.
int DrawMap(engine::World& world, const std::filesystem::path& folder, int& drawn) {
    // The world must already hold an object named "City", which is why DrawCity builds the city
    // before calling this. The same plan gives the frame and the drawing, so the two agree on
    // scale.
    const content::city::CityPlan plan = content::city::LoadCityPlan();
    const content::city::MapFrame frame = content::city::CityMapFrame(plan);
    const content::city::MapPicture picture = content::city::DrawCityMap(*world.Find("City"), plan, frame);
    const std::string path = (folder / "city-map.png").string();
    if (!bake::WritePng(path, picture.Width, picture.Height, picture.Rgba)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("%s: %d x %d, %.3f m a pixel\n", path.c_str(), picture.Width, picture.Height, frame.MetresPerPixel());
    ++drawn;
    return 0;
}

// The city is built once and drawn from every district's views at Low and High.
int DrawCity(const std::filesystem::path& folder, const std::string& filter, int& drawn) {
    struct Level {
        const char* Name;
        int Index;
    };
    const Level levels[] = {{"low", 6}, {"high", 8}};
    // Holds pointers to the views past the loop that collects them, so the container CityViews
    // hands out has to outlive that loop.
    std::vector<std::pair<const gallery::CityView*, Level>> wanted;
    // The filter is tried on the whole picture name, so "-high" finds the High picture of every
    // view, and "city-" finds all views at both levels and the map too.
    for (const auto& view : gallery::CityViews())
        for (Level level : levels)
            if (filter.empty() || ("city-" + view.Name + "-" + level.Name).find(filter) != std::string::npos)
                wanted.push_back({&view, level});
    const bool map = filter.empty() || std::string("city-map").find(filter) != std::string::npos;
    // Leaves before a world exists, so a filter meant for other sheets doesn't pay for building
    // the city.
    if (wanted.empty() && !map) return 0;
    engine::SimulatedClock clock;
    engine::World world(clock);
    engine::Renderer renderer(world);
    renderer.Present = false;
    renderer.SetScreenSize(1280, 720);
    content::city::BuildCity(world);
    int failed = 0;
    // Drawn from the city as BuildCity left it, before the loop below applies quality levels and
    // refreshes detail.
    if (map) failed += DrawMap(world, folder, drawn);
    for (auto [view, level] : wanted) {
        // All pictures share one world, so each sets its level, camera and detail afresh;
        // otherwise it would inherit those of the picture before. The level goes to the renderer
        // and to the city separately.
        renderer.SetQualityLevel(level.Index);
        content::city::ApplyCityQuality(world, level.Index);
        gallery::LookAt(world, view->Eye, view->Target);
        // Comes after the level is applied and before the frame, so the detail suits this eye and
        // not the previous view's.
        content::city::RefreshCityDetail(world, view->Eye);
        renderer.RenderFrame();
        const engine::FrameStats stats = renderer.Stats();
        const std::string path = (folder / ("city-" + view->Name + "-" + level.Name + ".png")).string();
        // A picture that can't be written is counted and the rest are still drawn.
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
    // A folder that already exists is no error. The error_code overload reports failure here
    // instead of throwing, as this call stands outside the try block.
    std::filesystem::create_directories(out, error);
    if (error) {
        std::fprintf(stderr, "cannot make %s: %s\n", out.c_str(), error.message().c_str());
        return 1;
    }
    try {
        // The screens boot the real scenes in windows of their own, before the shared context.
        int screensFailed = 0, screensDrawn = 0;
        screensFailed = gallery::DrawScreens(out, filter, screensDrawn);
        // A filter that contains "screen" asks for nothing further down, so the run ends here, and
        // succeeds if at least one screen was drawn and none failed.
        if (filter.find("screen") != std::string::npos) return screensFailed || !screensDrawn ? 1 : 0;
        // Made before the first Renderer and declared outside the loop, so it outlives each
        // renderer that Draw and DrawCity create.
        engine::OffscreenContext context;
        int failed = 0, drawn = 0;
        for (const Sheet& sheet : Sheets()) {
            // A plain, case-sensitive substring test: "street-corner" draws both street sheets,
            // "street-corner-high" just the one.
            if (!filter.empty() && sheet.Name.find(filter) == std::string::npos) continue;
            failed += Draw(sheet, out);
            // Counts matching sheets even if writing failed, so a failed write isn't reported as a
            // filter without matches.
            ++drawn;
        }
        if (filter.empty() || std::string("weapons-icons").find(filter) != std::string::npos) {
            failed += gallery::DrawWeaponIcons((std::filesystem::path(out) / "weapons-icons.png").string());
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
