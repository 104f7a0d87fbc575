/*
 * Gives the animation tests a world to step by hand, a skeleton to pose, short clips and a log
 * recorder. Stage builds the figure on request and moves time on in fixed frames. Turn and Hold
 * make clips that drive a single bone, so a test can tell which clip moved what. LogCapture works
 * apart from these and listens to the engine's log for as long as it lives.
 */
#pragma once
// A small humanoid for the animation tests: the house bone names and paths, rest rotations
// identity, arms stretched sideways, in a world with an animation system.

#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace animation_test {

// Paths start below the object that Figure returns and leave out its name. The same strings
// therefore serve Find, clip tracks and layer masks, on any figure.
inline const std::string Hips = "metarig/hips";
inline const std::string Spine = "metarig/hips/spine";
inline const std::string Chest = "metarig/hips/spine/chest";
inline const std::string Head = "metarig/hips/spine/chest/head";
inline const std::string UpperArmL = "metarig/hips/spine/chest/shoulder.L/upper_arm.L";

struct Stage {
    // The order matters: the world is built from the clock and the animation system from the
    // world, and they are destroyed in reverse.
    engine::SimulatedClock clock;
    engine::World world{clock};
    engine::AnimationSystem system{world};

    /// Frames of 1/50 s, so a physics step falls in each.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not
        // lose one. Run(0.5f) gives 25 frames and Run(0.02f) gives one.
        for (int i = 0, n = static_cast<int>(seconds * 50 + 0.5f); i < n; ++i) world.RunFrame(0.02f);
    }

    engine::SceneObject& Figure(const std::string& name = "Body") {
        using engine::Vec3;
        auto& body = world.CreateObject(name);
        auto& rig = body.AddChild("metarig");
        auto& hips = rig.AddChild("hips");
        // Positions are relative to the parent. The hips stand at 1 m, which puts the head at 1 +
        // 0.1 + 0.2 + 0.3 = 1.6 m.
        hips.SetLocalPosition({0, 1, 0});
        auto& spine = hips.AddChild("spine");
        spine.SetLocalPosition({0, 0.1f, 0});
        auto& chest = spine.AddChild("chest");
        chest.SetLocalPosition({0, 0.2f, 0});
        chest.AddChild("head").SetLocalPosition({0, 0.3f, 0});
        for (const char* side : {"L", "R"}) {
            // Left is negative x, and the sign mirrors the sideways offsets of arm and leg.
            const float x = side[0] == 'L' ? -1.0f : 1.0f;
            auto& shoulder = chest.AddChild(std::string("shoulder.") + side);
            shoulder.SetLocalPosition({0.15f * x, 0.15f, 0});
            auto& upper = shoulder.AddChild(std::string("upper_arm.") + side);
            upper.SetLocalPosition({0.05f * x, 0, 0});
            auto& fore = upper.AddChild(std::string("forearm.") + side);
            fore.SetLocalPosition({0.3f * x, 0, 0});
            fore.AddChild(std::string("hand.") + side).SetLocalPosition({0.25f * x, 0, 0});
            auto& thigh = hips.AddChild(std::string("thigh.") + side);
            thigh.SetLocalPosition({0.1f * x, -0.05f, 0});
            auto& shin = thigh.AddChild(std::string("shin.") + side);
            shin.SetLocalPosition({0, -0.45f, 0});
            auto& foot = shin.AddChild(std::string("foot.") + side);
            foot.SetLocalPosition({0, -0.45f, 0});
            foot.AddChild(std::string("toe.") + side).SetLocalPosition({0, 0, 0.15f});
        }
        return body;
    }
};

/// Collects log lines of at least warning level while alive.
struct LogCapture {
    std::vector<std::string> Lines;
    int id;
    LogCapture() {
        // The console stays quiet while expected warnings are captured, and the destructor turns
        // it back on.
        engine::log::SetConsole(false);
        // The listener keeps the address of this object, so the capture has to stay in place until
        // its destructor removes the listener by id.
        id = engine::log::AddListener([this](engine::log::Level level, std::string_view text) {
            if (level != engine::log::Level::Info) Lines.emplace_back(text);
        });
    }
    ~LogCapture() {
        engine::log::RemoveListener(id);
        engine::log::SetConsole(true);
    }
    bool Has(std::string_view part) const {
        for (const auto& line : Lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

/// A clip that turns one bone about y from 0 to `degrees` over its length.
inline engine::ClipHandle Turn(const std::string& name, const std::string& path, float degrees, float length = 1,
                               bool loop = true) {
    engine::AnimationClip clip(name, length, loop);
    // A looping clip jumps from the full angle back to 0 at its end. With 0 degrees it simply
    // holds the bone unrotated.
    clip.Track(path).Euler(0, {0, 0, 0}).Euler(length, {0, degrees, 0});
    return engine::Share(std::move(clip));
}

/// A clip that holds one bone at a local position.
inline engine::ClipHandle Hold(const std::string& name, const std::string& path, engine::Vec3 position,
                               float length = 1, bool loop = true) {
    engine::AnimationClip clip(name, length, loop);
    // One key is enough for a constant position. The length still counts, since normalised time is
    // measured against it.
    clip.Track(path).Position(0, position);
    return engine::Share(std::move(clip));
}

}  // namespace animation_test
