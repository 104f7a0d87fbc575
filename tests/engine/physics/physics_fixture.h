#pragma once
// A world with physics on a simulated clock, and the scenery and vehicles the physics tests share.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace physics_test {

using namespace engine;

struct PhysicsScene {
    SimulatedClock clock;
    World world{clock};
    PhysicsWorld physics{world};

    PhysicsScene() { log::SetConsole(false); }
    ~PhysicsScene() { log::SetConsole(true); }

    /// Runs whole frames of `frameTime` until `seconds` of game time have passed.
    void Run(float seconds, float frameTime = 1.0f / 50.0f) {
        const int frames = static_cast<int>(seconds / frameTime + 0.5f);
        for (int i = 0; i < frames; ++i) world.RunFrame(frameTime);
    }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) world.RunFrame(Time::FixedStep);
    }

    SceneObject& Box(const std::string& name, Vec3 position, Vec3 size, int layer = 0) {
        auto& o = world.CreateObject(name);
        o.SetPosition(position);
        o.SetLayer(layer);
        o.Add<BoxCollider>(size);
        return o;
    }
    Rigidbody& DynamicBox(const std::string& name, Vec3 position, Vec3 size, float mass = 1, int layer = 12) {
        auto& o = Box(name, position, size, layer);
        auto& body = o.Add<Rigidbody>();
        body.SetMass(mass);
        return body;
    }
    /// A flat square of ground made of triangles, `cells` by `cells`, centred on `centre`.
    SceneObject& Ground(Vec3 centre, float size, int cells = 10, int layer = 8) {
        auto mesh = std::make_shared<MeshData>();
        const float step = size / cells;
        for (int z = 0; z <= cells; ++z)
            for (int x = 0; x <= cells; ++x)
                mesh->Positions.push_back(Vec3(-size / 2 + x * step, 0, -size / 2 + z * step));
        for (int z = 0; z < cells; ++z)
            for (int x = 0; x < cells; ++x) {
                const std::uint32_t i = std::uint32_t(z * (cells + 1) + x);
                const std::uint32_t row = std::uint32_t(cells + 1);
                mesh->Indices.insert(mesh->Indices.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
            }
        auto& o = world.CreateObject("Ground");
        o.SetPosition(centre);
        o.SetLayer(layer);
        o.Add<MeshCollider>(mesh);
        return o;
    }
};

/// Collects log lines while alive.
struct LogCatcher {
    std::vector<std::string> Lines;
    int id;
    LogCatcher() : id(log::AddListener([this](log::Level, std::string_view text) { Lines.emplace_back(text); })) {}
    ~LogCatcher() { log::RemoveListener(id); }
    bool Has(std::string_view part) const {
        for (auto& line : Lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

struct Car {
    Rigidbody* Body = nullptr;
    std::vector<WheelCollider*> Wheels;
    float SpeedKmh() const { return glm::dot(Body->Velocity(), Body->Owner().Forward()) * 3.6f; }
    void Motor(float torque) {
        for (auto* w : Wheels) w->MotorTorque = torque;
    }
    void Brake(float torque) {
        for (auto* w : Wheels) w->BrakeTorque = torque;
    }
    void Steer(float degrees, int steered = 2) {
        for (int i = 0; i < steered && i < int(Wheels.size()); ++i) Wheels[std::size_t(i)]->SteerAngle = degrees;
    }
    float RollDegrees() const {
        const Vec3 right = Body->Owner().Right();
        return glm::degrees(std::asin(std::clamp(right.y, -1.0f, 1.0f)));
    }
};

/// The 1500 kg test car: centre of mass 0.45 m up, wheels at ±0.8 and ±1.35 m, radius 0.35,
/// travel 0.3, spring 30000, damper 4000. Its origin rests on the ground: spawn it at ground level.
inline Car MakeCar(PhysicsScene& scene, Vec3 at, Quat rotation = IdentityQuat()) {
    auto& root = scene.world.CreateObject("Car");
    root.SetLayer(13);
    root.SetPose(at, rotation);
    auto& hull = root.AddChild("Hull");
    hull.SetLayer(13);
    hull.SetLocalPosition(Vec3(0, 0.9f, 0));
    hull.Add<BoxCollider>(Vec3(1.7f, 0.6f, 4.0f));
    Car car;
    car.Body = &root.Add<Rigidbody>();
    car.Body->SetMass(1500);
    car.Body->SetCenterOfMass(Vec3(0, 0.45f, 0));
    car.Body->Drag = 0.05f;
    const Vec3 corners[4] = {{-0.8f, 0, 1.35f}, {0.8f, 0, 1.35f}, {-0.8f, 0, -1.35f}, {0.8f, 0, -1.35f}};
    for (const Vec3& c : corners) {
        auto& w = root.AddChild("Wheel");
        // The wheel object is the top of the travel: hub at rest sits a little below it.
        w.SetLocalPosition(c + Vec3(0, 0.53f, 0));
        car.Wheels.push_back(&w.Add<WheelCollider>());
    }
    return car;
}

}  // namespace physics_test
