// One physics step of a busy street: 3,000 static colliders on a triangle-mesh ground, 10 driven
// cars, 10 walking capsules, 3 ragdolls thrown up again every few seconds and 100 sleeping props.
// Reports the time of a world step and the heap blocks a step takes once warm (ours, and what
// Bullet's pooled heap takes from the system); any block at all fails the run.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "tests/engine/physics/ragdoll_rig.h"
#include "tools/bench/allocation_counter.h"

namespace {

using namespace engine;

struct Walker final : Component {
    float Speed = 4;

private:
    void OnStep() override {
        auto* body = Get<Rigidbody>();
        const Vec3 v = body->Velocity();
        // Walk in a circle: turn the velocity a little each step.
        const Vec3 flat = glm::length(Vec3(v.x, 0, v.z)) > 0.1f ? glm::normalize(Vec3(v.x, 0, v.z)) : VecForward;
        const Vec3 turned = glm::angleAxis(0.02f, VecUp) * flat;
        body->SetVelocity(Vec3(turned.x * Speed, v.y, turned.z * Speed));
    }
};

struct Driver final : Component {
    std::vector<WheelCollider*> Wheels;

private:
    void OnStep() override {
        auto* body = Get<Rigidbody>();
        const float speed = glm::dot(body->Velocity(), Owner().Forward());
        for (auto* w : Wheels) w->MotorTorque = speed < 12 ? 150 : 0;
        Wheels[0]->SteerAngle = Wheels[1]->SteerAngle = 12;
        if (speed < 12) body->AddRelativeForce(Vec3(0, 0, 4000));
    }
};

struct Street {
    SimulatedClock clock;
    World world{clock};
    PhysicsWorld physics{world};
    std::vector<SceneObject*> ragdolls;

    explicit Street(int staticCount) {
        log::SetConsole(false);
        Ground();  // 600 m square of triangles
        std::mt19937 random(1);
        std::uniform_real_distribution<float> spread(-1, 1);
        // Posts, fences and building blocks on an 8 m grid around a clear square (the street) in
        // which everything moves.
        for (int i = 0, placed = 0; placed < staticCount; ++i) {
            const int column = i % 70, row = i / 70;  // a grid of 70 a row
            const float x = float(column) * 8 - 280, z = float(row) * 8.0f - 280;
            if (std::abs(x) < 60 && std::abs(z) < 60) continue;
            auto& o = world.CreateObject("Static");
            o.SetLayer(placed % 3 == 0 ? 11 : 10);
            o.SetPosition(Vec3(x + 3, 0.5f, z + 3));
            o.Add<BoxCollider>(Vec3(0.3f + spread(random) * 0.1f, 1, 0.3f));
            ++placed;
        }
        for (int i = 0; i < 10; ++i) Car(Vec3(-45 + i * 10, 0.05f, -40));
        for (int i = 0; i < 10; ++i) Capsule(Vec3(-45 + i * 10, 0.05f, 40));
        for (int i = 0; i < 3; ++i)
            ragdolls.push_back(ragdoll_rig::MakeRagdoll(world, Vec3(-30 + i * 10, 1.5f, 0)).Root);
        for (int i = 0; i < 100; ++i) {
            auto& prop = world.CreateObject("Prop");
            prop.SetLayer(12);
            const int column = i % 10, row = i / 10;
            prop.SetPosition(Vec3(float(column) * 2 + 25, 0.25f, float(row) * 2.0f - 10));
            prop.Add<BoxCollider>(Vec3(0.5f));
            prop.Add<Rigidbody>().SetMass(10);
        }
    }
    ~Street() { log::SetConsole(true); }

    void Ground() {
        auto mesh = std::make_shared<MeshData>();
        const int cells = 50;
        const float size = 600, step = size / cells;
        for (int z = 0; z <= cells; ++z)
            for (int x = 0; x <= cells; ++x)
                mesh->Positions.push_back(Vec3(-size / 2 + x * step, 0, -size / 2 + z * step));
        for (int z = 0; z < cells; ++z)
            for (int x = 0; x < cells; ++x) {
                const auto i = std::uint32_t(z * (cells + 1) + x), row = std::uint32_t(cells + 1);
                mesh->Indices.insert(mesh->Indices.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
            }
        auto& o = world.CreateObject("Ground");
        o.SetLayer(8);
        o.Add<MeshCollider>(mesh);
    }

    void Car(Vec3 at) {
        auto& root = world.CreateObject("Car");
        root.SetLayer(13);
        root.SetPosition(at);
        auto& hull = root.AddChild("Hull");
        hull.SetLayer(13);
        hull.SetLocalPosition(Vec3(0, 0.9f, 0));
        hull.Add<BoxCollider>(Vec3(1.7f, 0.6f, 4));
        auto& body = root.Add<Rigidbody>();
        body.SetMass(1500);
        body.SetCenterOfMass(Vec3(0, 0.45f, 0));
        body.Drag = 0.05f;
        auto& driver = root.Add<Driver>();
        const Vec3 corners[4] = {{-0.8f, 0, 1.35f}, {0.8f, 0, 1.35f}, {-0.8f, 0, -1.35f}, {0.8f, 0, -1.35f}};
        for (const Vec3& c : corners) {
            auto& w = root.AddChild("Wheel");
            w.SetLocalPosition(c + Vec3(0, 0.53f, 0));
            driver.Wheels.push_back(&w.Add<WheelCollider>());
        }
    }

    void Capsule(Vec3 at) {
        auto& o = world.CreateObject("Walker");
        o.SetLayer(9);
        o.SetPosition(at);
        o.Add<CapsuleCollider>(0.3f, 1.8f).SetCenter(Vec3(0, 0.9f, 0));
        auto& body = o.Add<Rigidbody>();
        body.SetMass(70);
        body.SetConstraints(Freeze::Rotation);
        body.NeverSleep = true;
        o.Add<Walker>();
    }

    void Step(std::uint64_t n) {
        // Throw the ragdolls up again every 3 s so that they keep falling and landing.
        if (n % 150 == 0)
            for (auto* r : ragdolls) r->SetPosition(r->Position() + Vec3(0, 1.5f, 0));
        world.RunFrame(Time::FixedStep);
    }
};

void PhysicsStep(benchmark::State& state) {
    Street street(int(state.range(0)));
    std::uint64_t n = 0;
    for (int i = 0; i < 500; ++i) street.Step(n++);  // props fall asleep, caches grow to size
    // A fingerprint of the warm state: a change of speed work must leave it as it was.
    state.counters["warm_state"] = double(street.physics.StateHash() % 1000000);
    const std::uint64_t heapBefore = bench::Allocations(), bulletBefore = PhysicsWorld::LibraryAllocations();
    std::uint64_t steps = 0;
    for (auto _ : state) {
        street.Step(n++);
        ++steps;
    }
    const std::uint64_t heap = bench::Allocations() - heapBefore;
    const std::uint64_t bullet = PhysicsWorld::LibraryAllocations() - bulletBefore;
    state.counters["heap_blocks_per_step"] = double(heap) / double(steps);
    state.counters["bullet_blocks_per_step"] = double(bullet) / double(steps);
    state.counters["bodies"] = street.physics.BodyCount();
    state.counters["colliders"] = street.physics.ColliderCount();
    if (heap + bullet > 0) state.SkipWithError("the physics step allocated in steady state");
}
// The argument is the number of static colliders; 0 shows what the scenery costs.
BENCHMARK(PhysicsStep)->Arg(3000)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
