#pragma once
// A headless world with the input system and an injector, for the input tests.

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/clock.h"
#include "engine/input/input_injector.h"
#include "engine/input/input_system.h"
#include "engine/platform/frame_loop.h"
#include "engine/scene/world.h"

class InputFixture : public ::testing::Test {
protected:
    explicit InputFixture(engine::Bindings bindings = {})
        : world(clock), input(world, std::move(bindings)), inject(input), loop(world, clock) {
        inject.SetScreenSize({1280, 720});
    }

    engine::SimulatedClock clock;
    engine::World world;
    engine::InputSystem input;
    engine::InputInjector inject;
    engine::HeadlessLoop loop;
};
