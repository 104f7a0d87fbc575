// kestrel-minimap-cost: what the minimap costs a frame in the real game scene, off screen.
//
//     SDL_VIDEODRIVER=offscreen kestrel-minimap-cost [--rounds N] [--width W] [--height H]
//
// It starts the game in the Game scene, turns the hero a little every frame (so the map's player
// arrow and the view cone turn with it, as in play), and times whole frames (game, world, map
// picture, interface, and a wait for the GPU) in alternating runs of 30 frames with the map on,
// with its camera off (the component still turns the HUD's arrow and cone) and with both off. The
// differences of the medians are the map's cost and its picture's share.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <unistd.h>

#include "content/session/game_session.h"
#include "engine/base/error.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/interface/map/mini_map.h"

namespace {
using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// All on; the picture off (the component still turns the HUD's arrow and cone); all off.
enum class Mode { On, NoPicture, Off };

void SwitchMap(game::interface::MiniMap& map, Mode mode) {
    map.SetEnabled(mode != Mode::Off);
    if (map.MiniMapCamera) map.MiniMapCamera->SetEnabled(mode == Mode::On);
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Times the minimap's share of a frame in the game scene."};
    int rounds = 10;
    int width = 1280, height = 720;
    cli.add_option("--rounds", rounds, "Runs of 30 frames in each of the three ways");
    cli.add_option("--width", width, "Window width");
    cli.add_option("--height", height, "Window height");
    bool passes = false;
    cli.add_flag("--passes", passes, "Also time the drawing passes (all cameras together; slows the frame)");
    CLI11_PARSE(cli, argc, argv);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    const auto data = std::filesystem::temp_directory_path() / ("kestrel-minimap-cost-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    int result = 0;
    try {
        content::SessionOptions options;
        options.DataDir = data;
        options.Width = width;
        options.Height = height;
        options.SimulatedTime = true;
        options.Sound = false;
        options.Console = false;
        options.Scene = "Game";
        content::GameSession session(options);
        session.RunFrames(180);
        auto* map = game::interface::MiniMap::Instance();
        auto* renderer = session.World().Service<engine::Renderer>();
        auto* hero = session.World().FindWithTag("Player");
        if (!map || !renderer || !hero) {
            std::fprintf(stderr, "minimap-cost: no map, renderer or hero in the game scene\n");
            result = 1;
        }
        renderer->TimePasses = passes;
        std::vector<double> times[3];
        std::vector<double> passTimes[3][5];
        if (result) rounds = 0;
        float yaw = 0;
        for (int round = 0; round < rounds * 3; ++round) {
            const Mode mode = static_cast<Mode>(round % 3);
            SwitchMap(*map, mode);
            session.RunFrames(5);  // let the switch settle
            for (int frame = 0; frame < 30; ++frame) {
                yaw += 1.5f;
                hero->SetEulerAngles({0, yaw, 0});
                renderer->WaitForGpu();
                const auto start = Clock::now();
                session.RunFrames(1);
                renderer->WaitForGpu();
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                const int way = static_cast<int>(mode);
                times[way].push_back(ms);
                const auto& p = renderer->Stats().PassMilliseconds;
                const double each[5] = {p.Shadow, p.Opaque, p.Sky, p.Blended, p.Post};
                for (int i = 0; i < 5; ++i) passTimes[way][i].push_back(each[i]);
            }
        }
        SwitchMap(*map, Mode::On);
        const double on = Median(times[0]), noPicture = Median(times[1]), off = Median(times[2]);
        std::printf("%zu frames in each way, %dx%d, median ms\n", times[0].size(), width, height);
        std::printf("with the map %.2f, without its picture %.2f, without the map %.2f\n", on, noPicture, off);
        std::printf("the map costs %.2f ms a frame, its picture %.2f of them\n", on - off, on - noPicture);
        if (passes) {
            const char* names[5] = {"shadow", "opaque", "sky", "blended", "post"};
            for (int i = 0; i < 5; ++i)
                std::printf("  %-8s with the map %.2f, without its picture %.2f, without the map %.2f\n", names[i],
                            Median(passTimes[0][i]), Median(passTimes[1][i]), Median(passTimes[2][i]));
        }
    } catch (const engine::Error& error) {
        std::fprintf(stderr, "minimap-cost: %s\n", error.what());
        result = 1;
    }
    std::filesystem::remove_all(data);
    return result;
}
