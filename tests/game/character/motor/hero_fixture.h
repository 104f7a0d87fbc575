/*
 * Builds a complete playable hero for the motor tests and steps the game by hand. Tests write
 * input slots, run whole fixed frames, and then read the body, player and motor, with no real time
 * passing. The constructor returns only after the hero has landed and settled, so a test starts
 * from a standing hero. Teardown quits the world before closing and deleting its store file.
 */
#pragma once
// The hero's own body on flat ground, with real physics and the hero's animator on a simulated
// clock, and an input hub whose slots the test writes as the keys would.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/hero/player_body.h"
#include "content/people/ragdoll/ragdoll_templates.h"
#include "engine/animation/animation_system.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "game/character/body/body_ports.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/player/player.h"
#include "game/controls/input/input_manager.h"
#include "game/core/objects/pool_manager.h"

namespace hero_test {

using engine::Vec2;
using engine::Vec3;
using game::character::motor::AnimationController;
using game::character::motor::AnimState;
using game::character::player::Player;
using game::controls::InputType;

class HeroWorld : public ::testing::Test {
protected:
    HeroWorld() {
        engine::ResetProcessState();
        engine::log::SetConsole(false);
        // The process id keeps test processes running side by side from sharing a store, and the
        // removal clears what an earlier run with the same id left.
        file = std::filesystem::temp_directory_path() / ("kestrel-hero-" + std::to_string(getpid()) + ".db");
        std::filesystem::remove(file);
        store = std::make_unique<engine::KeyValueStore>(file);
        store->Attach(world);
        world.CreateObject("PoolManager").Add<game::core::PoolManager>();
        auto& ground = world.CreateObject("Ground");
        ground.SetLayer(engine::Layers::NameToLayer("Terrain"));
        // The box is 1 thick and centred at -0.5, so its top is at y 0 and heights in the tests
        // read as metres above ground.
        ground.SetPosition(Vec3(0, -0.5f, 0));
        ground.Add<engine::BoxCollider>(Vec3(400, 1, 400));
        playerRagdoll = &world.Instantiate(content::people::ragdoll::PlayerRagdoll());
        // The ragdoll waits inactive, and the port hands out this same object each time it is
        // asked.
        playerRagdoll->SetActive(false);
        game::character::body::Ports().PlayerRagdoll = [this] { return playerRagdoll; };
        hub = &game::controls::InputManager::Instance();
        body = &world.Instantiate(content::hero::PlayerBody());
        player = &content::hero::InitializePlayerBody(*body);
        motor = body->Get<AnimationController>();
        // Long enough for the first landing to play out and the fly toggle to be free.
        Seconds(1.5f);
    }
    ~HeroWorld() override {
        world.Quit();
        store.reset();
        engine::ResetProcessState();
        std::filesystem::remove(file);
        engine::log::SetConsole(true);
    }

    /// Holds a button slot (as a key would) until changed.
    void Hold(InputType slot, bool on) { Write(slot, game::controls::InputValue(on)); }
    void Stick(Vec2 value) { Write(InputType::Move, game::controls::InputValue(value)); }
    // The value stays in the slot until it is written again, so a test must release a button or
    // centre the stick itself.
    void Write(InputType slot, game::controls::InputValue value) {
        auto& input = hub->GetInput(slot);
        input.Valid = true;
        input.Enabled = true;
        input.Type = slot;
        input.Value = value;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first and by the same step as the frame, which keeps clock time and
            // frame time together.
            clock.Advance(engine::Time::FixedStep);
            world.RunFrame(engine::Time::FixedStep);
        }
    }
    // Rounds to the nearest frame, since plain truncation could lose one: with a step of 0.02, a
    // quotient of 14.9999 for 0.3 s still gives 15.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / engine::Time::FixedStep + 0.5f)); }
    Vec3 At() const { return body->Position(); }
    float FlatDistance(Vec3 a, Vec3 b) const { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

    // Declaration order matters: the clock must exist before the world, and the world before
    // physics and animation, which are destroyed before it.
    engine::SimulatedClock clock;
    engine::World world{clock};
    std::filesystem::path file;
    std::unique_ptr<engine::KeyValueStore> store;
    engine::PhysicsWorld physics{world};
    engine::AnimationSystem animation{world};
    engine::SceneObject* playerRagdoll = nullptr;
    game::controls::InputManager* hub = nullptr;
    engine::SceneObject* body = nullptr;
    Player* player = nullptr;
    AnimationController* motor = nullptr;
};

}  // namespace hero_test
