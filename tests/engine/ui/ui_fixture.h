/*
 * Gives each test its own clock, world, interface system and 1920x1080 canvas. A test builds nodes
 * with Node or MakeButton, queues touches with Finger, then calls Frame to run them. Clicks and
 * log messages gather in vectors that the test reads afterwards.
 */
#pragma once
// A world with an interface system, a canvas and a hand-fed pointer source.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/button.h"

namespace engine::testing {

class HandPointers final : public PointerSource {
public:
    // The span views the vector itself, so it is good only until touches is next changed.
    std::span<const Touch> Touches() const override { return touches; }
    float Wheel() const override { return wheel; }
    Vec2 WheelPosition() const override { return wheelAt; }
    std::vector<Touch> touches;
    float wheel = 0;
    Vec2 wheelAt{0};
};

class UiFixture : public ::testing::Test {
protected:
    UiFixture() : world(clock), ui(world) {
        log::SetConsole(false);
        // The callback holds this, so the destructor must remove it. Info messages are dropped,
        // which lets a test count just the warnings and worse.
        listener = log::AddListener([this](log::Level level, std::string_view text) {
            if (level != log::Level::Info) lines.emplace_back(text);
        });
        ui.SetPointerSource(&pointers);
        ui.SetScreenSize({1920, 1080});
        canvasObject = &world.CreateObject("Canvas");
        canvas = &canvasObject->Add<Canvas>();
    }
    ~UiFixture() override { log::RemoveListener(listener); }

    /// A node with a rectangle under `parent` (the canvas by default).
    SceneObject& Node(const std::string& name, Vec2 position, Vec2 size, SceneObject* parent = nullptr) {
        auto& node = (parent ? parent : canvasObject)->AddChild(name);
        // With both anchors at the parent's centre, position is an offset from that centre and
        // size is the final size.
        node.Add<RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        return node;
    }
    /// A button with an image, counting its clicks into `clicks[name]`.
    Button& MakeButton(const std::string& name, Vec2 position, Vec2 size, SceneObject* parent = nullptr) {
        auto& node = Node(name, position, size, parent);
        node.Add<Image>();
        auto& button = node.Add<Button>();
        // Each click appends the name, so both the order and the number of clicks can be checked.
        button.OnClick.Add(node, [this, name] { clicks.push_back(name); });
        return button;
    }

    void Frame() {
        clock.Advance(1.0 / 60);
        world.RunFrame(1.0f / 60);
        // Touches last for one frame: a finger held down must be queued again, as Stationary or
        // Moved, before the next call. wheelAt keeps its value.
        pointers.touches.clear();
        pointers.wheel = 0;
    }
    void Finger(int id, TouchPhase phase, Vec2 position) {
        Touch t;
        t.FingerId = id;
        t.Phase = phase;
        t.Position = position;
        pointers.touches.push_back(t);
    }
    /// Centre of the canvas in screen pixels plus a canvas-unit offset (screen is 1920x1080: 1:1).
    static Vec2 At(Vec2 offset) { return Vec2(960, 540) + offset; }

    // Members are built in this order: world takes clock and ui takes world, so these three must
    // not be swapped.
    SimulatedClock clock;
    World world;
    UiSystem ui;
    HandPointers pointers;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> clicks;
    std::vector<std::string> lines;
    int listener = 0;
};

}  // namespace engine::testing
