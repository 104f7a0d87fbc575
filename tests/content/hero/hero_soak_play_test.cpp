// A soak of the hero's movement in the real Game scene: ten minutes of game time of random movement
// keys (W A S D, sprint, walk, jump, crouch, rope) must never leave the hero under the ground,
// inside a building or stuck in a state. Slow, so off the default suite; run it with
//   build/debug/bin/kestrel_tests --gtest_also_run_disabled_tests --gtest_filter='HeroSoakPlay.*'
// $KESTREL_SOAK_SECONDS shortens or lengthens it (default 600), $KESTREL_SOAK_SEED picks the keys.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/session/game_session.h"
#include "engine/input/input_injector.h"
#include "engine/math/random_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/player/player.h"
#include "play/playtest.h"

namespace {
using engine::Vec3;
using game::character::motor::AnimationController;
using game::character::motor::AnimState;

double EnvSeconds(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atof(text) : fallback;
}

/// How long a state may last before the hero counts as stuck in it (game seconds).
double StuckAfter(AnimState state) {
    switch (state) {
        case AnimState::Obstacle:
            return 3;  // a vault takes about a second
        case AnimState::Jump:
            return 8;
        case AnimState::Death:
            return 30;
        default:
            return 1e9;
    }
}

class HeroSoakPlay : public play::Playtest {
protected:
    engine::PhysicsWorld& Physics() { return *World().Service<engine::PhysicsWorld>(); }

    /// Solid scenery (a building, a wall) around the hero's chest: the capsule is inside it.
    bool InsideScenery(const engine::SceneObject& hero) {
        std::array<engine::Collider*, 8> found{};
        const Vec3 at = hero.Position();
        const int n = Physics().OverlapCapsule(at + Vec3(0, 0.7f, 0), at + Vec3(0, 1.3f, 0), 0.12f, found,
                                               engine::Layers::Scenery(), engine::QueryTriggers::Ignore);
        return n > 0;
    }
    /// No scenery below the hero's chest within 400 m: fallen through the ground.
    bool UnderTheGround(const engine::SceneObject& hero) {
        engine::RaycastHit hit;
        return !Physics().Raycast(hero.Position() + Vec3(0, 1, 0), Vec3(0, -1, 0), hit, 400, engine::Layers::Scenery(),
                                  engine::QueryTriggers::Ignore);
    }
};

TEST_F(HeroSoakPlay, DISABLED_TenMinutesOfRandomMovementKeys) {
    Boot("Game");
    Seconds(2);
    auto* hero = World().Find("Player");
    ASSERT_NE(hero, nullptr);
    auto* motor = hero->Get<AnimationController>();
    ASSERT_NE(motor, nullptr);
    auto& keys = Game().Injector();
    engine::RandomSource random(static_cast<std::uint64_t>(EnvSeconds("KESTREL_SOAK_SEED", 7)));
    const std::vector<std::string> movement = {"W", "A", "S", "D"};
    const std::vector<std::string> extras = {"Left Shift", "Left Ctrl", "Space", "C", "E"};
    const double length = EnvSeconds("KESTREL_SOAK_SECONDS", 600);
    const double start = engine::Time::GameTime();
    std::vector<std::string> held;
    AnimState state = motor->CurAnimState();
    double stateSince = start;
    double ropeSince = -1;
    double nextChange = start;
    int faults = 0;
    int grazes = 0;
    double underSince = -1;
    double insideSince = -1;
    constexpr double LeftFor = 0.5;
    auto fault = [&](const std::string& what) {
        // One line per kind of fault is enough to see it; the count tells how often.
        if (++faults <= 10)
            ADD_FAILURE() << what << " at " << hero->Position().x << ", " << hero->Position().y << ", "
                          << hero->Position().z << " after " << engine::Time::GameTime() - start << " s";
    };
    while (engine::Time::GameTime() - start < length && faults < 10) {
        const double now = engine::Time::GameTime();
        if (now >= nextChange) {
            for (const auto& key : held) keys.ReleaseKey(key);
            held.clear();
            // One or two directions, sometimes with an extra, for 0.2 to 2 s.
            held.push_back(movement[static_cast<std::size_t>(random.Range(0, 4))]);
            if (random.Chance(0.3f)) held.push_back(movement[static_cast<std::size_t>(random.Range(0, 4))]);
            if (random.Chance(0.6f)) held.push_back(extras[static_cast<std::size_t>(random.Range(0, 5))]);
            for (const auto& key : held) keys.PressKey(key);
            nextChange = now + random.Range(0.2f, 2.0f);
        }
        Frames(1);
        const double t = engine::Time::GameTime();
        if (motor->CurAnimState() != state) {
            state = motor->CurAnimState();
            stateSince = t;
        } else if (t - stateSince > StuckAfter(state)) {
            fault("stuck in state " + std::to_string(static_cast<int>(state)));
            stateSince = t;
        }
        if (!motor->IsRopeFlying()) {
            ropeSince = -1;
        } else if (ropeSince < 0) {
            ropeSince = t;
        } else if (t - ropeSince > 8) {
            fault("stuck on the rope");
            ropeSince = t;
        }
        // A body may graze into scenery for a few steps while it moves (a hop through a cornice);
        // left there for half a second it is stuck inside.
        auto lasting = [&](bool now, double& since, const char* what) {
            if (!now) {
                since = -1;
                return;
            }
            ++grazes;
            if (since < 0) since = t;
            if (t - since > LeftFor) {
                fault(what);
                since = -1;
            }
        };
        lasting(UnderTheGround(*hero), underSince, "under the ground");
        lasting(InsideScenery(*hero), insideSince, "inside a building");
    }
    std::printf("soak: %.0f s of game time, %d frames grazing scenery, %d faults\n", engine::Time::GameTime() - start,
                grazes, faults);
    for (const auto& key : held) keys.ReleaseKey(key);
    EXPECT_EQ(faults, 0);
    EXPECT_GE(engine::Time::GameTime() - start, length - 1) << "the soak ended early";
}

}  // namespace
