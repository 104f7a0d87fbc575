// kestrel: the game's entry point.

#include <CLI/CLI.hpp>

#include <cstdio>

#include "content/scenes/scene_list.h"
#include "engine/base/clock.h"
#include "engine/scene/world.h"

int main(int argc, char** argv) {
    CLI::App app{"Kestrel Bay"};
    CLI11_PARSE(app, argc, argv);
    engine::SystemClock clock;
    engine::World world(clock);
    content::RegisterScenes(world);
    world.LoadScene("Start");
    world.RunFrame(1.0f / 60);
    world.Quit();
    return 0;
}
