#pragma once
// A world with physics, a pool and flat ground on a simulated clock, and a humanoid body standing
// on it with the game's own ragdoll and wake-up templates, for the body and ragdoll tests.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/people/ragdoll/ragdoll_templates.h"
#include "content/people/skeleton.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/character/body/body_motor.h"
#include "game/character/body/body_ports.h"
#include "game/character/body/human.h"
#include "game/character/sensors/surface_sensor.h"
#include "game/core/objects/pool_manager.h"

namespace body_test {

using engine::Vec3;
using game::character::body::Human;

/// A motor that only answers what the body asks: its input amounts and its surface ray.
class TestMotor final : public engine::Component, public game::character::body::BodyMotor {
public:
    int Resets = 0;
    int CollisionNormalResets = 0;
    float Forward = 0;
    float Strafe = 0;
    engine::Ref<game::character::sensors::SurfaceSensor> Sensor;

    void Reset() override { ++Resets; }
    void ResetCollisionNormal() override { ++CollisionNormalResets; }
    float ForwardAmount() const override { return Forward; }
    float StrafeAmount() const override { return Strafe; }
    game::character::sensors::SurfaceSensor* Surface() const override { return Sensor.Get(); }
};

/// A 75 kg body on a 1.8 m capsule, its model a skeleton under "Model", able to get up; `extras`
/// adds components before the body itself (a motor, shapes on the bones).
inline Human& BuildBody(engine::World& world, Vec3 at, bool player, const std::string& name,
                        const std::function<void(engine::SceneObject&)>& extras = {}) {
    auto& object = world.CreateObject(name);
    object.SetPosition(at);
    object.SetLayer(9);  // "Character"
    if (player) object.SetTag("Player");
    auto& capsule = object.Add<engine::CapsuleCollider>(0.3f, 1.8f);
    capsule.SetCenter(Vec3(0, 0.9f, 0));
    auto& body = object.Add<engine::Rigidbody>();
    body.SetMass(75);
    body.SetConstraints(engine::Freeze::Rotation);
    auto& model = object.AddChild("Model");
    model.Add<engine::Animator>().SetSkeleton(content::people::PeopleSkeleton());
    content::people::BuildSkeleton(model);
    if (extras) extras(object);
    auto& human = object.Add<Human>();
    human.RagdollWakeUper = &content::people::ragdoll::WakeUpObject();
    human.Initialization(true);
    return human;
}

class BodyWorld : public ::testing::Test {
protected:
    BodyWorld() {
        engine::ResetProcessState();
        engine::log::SetConsole(false);
        pool = &world.CreateObject("PoolManager").Add<game::core::PoolManager>();
        auto& ground = world.CreateObject("Ground");
        ground.SetLayer(8);  // "Terrain"
        ground.SetPosition(Vec3(0, -0.5f, 0));
        ground.Add<engine::BoxCollider>(Vec3(200, 1, 200));
        // The player's ragdoll as the player's owner keeps it: one instance, reused.
        playerRagdoll = &world.Instantiate(content::people::ragdoll::PlayerRagdoll());
        playerRagdoll->SetActive(false);
        game::character::body::Ports().PlayerRagdoll = [this] { return playerRagdoll; };
    }
    ~BodyWorld() override {
        engine::ResetProcessState();
        engine::log::SetConsole(true);
    }

    /// A test body with a motor that the test drives.
    Human& MakeBody(Vec3 at, bool player = false, const std::string& name = "Body") {
        return BuildBody(world, at, player, name, [this](engine::SceneObject& o) { motor = &o.Add<TestMotor>(); });
    }

    /// A water volume 40 m across whose surface is at `surface` (m).
    void MakeSea(float surface) {
        auto& water = world.CreateObject("Sea");
        water.SetLayer(4);  // "Water"
        water.SetPosition(Vec3(0, surface, 0));
        water.Add<engine::BoxCollider>(Vec3(40, 8, 40)).SetTrigger(true);
    }

    void Frames(int count, float frameTime = engine::Time::FixedStep) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(frameTime);
            world.RunFrame(frameTime);
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / engine::Time::FixedStep + 0.5f)); }

    engine::SimulatedClock clock;
    engine::World world{clock};
    engine::PhysicsWorld physics{world};
    engine::AnimationSystem animation{world};
    game::core::PoolManager* pool = nullptr;
    engine::SceneObject* playerRagdoll = nullptr;
    TestMotor* motor = nullptr;
};

}  // namespace body_test
