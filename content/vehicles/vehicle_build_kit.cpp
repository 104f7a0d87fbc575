/*
 * Builds the common pieces of a vehicle as child objects under a root that the caller supplies,
 * and keeps the finished templates by name. A build function passed to KeptTemplate sets the
 * root's layer, then calls the helpers, several of which return the new part so that the caller
 * can tune it further. AddStatusBody copies the root's layer at the moment of the call, so the
 * layer has to be set before it. The materials are single shared instances, so a change to one
 * shows on everything that uses it.
 */
#include "content/vehicles/vehicle_build_kit.h"

#include <map>
#include <string>

#include "content/effects/combat_effects.h"
#include "content/effects/effect_textures.h"
#include "content/kit/colour.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "content/vehicles/car_templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/character/sensors/water_sensor.h"
#include "game/vehicles/damage/destroyed_car.h"
#include "game/vehicles/damage/vehicle_status.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/simple_wheel_controller.h"
#include "game/vehicles/vehicle_parts.h"

namespace content::vehicles {

using engine::SceneObject;
using engine::Vec3;
using engine::Vec4;

std::shared_ptr<engine::Material> VertexLit() {
    static auto material = engine::Material::Create("Diffuse");
    return material;
}

std::shared_ptr<engine::Material> VertexGloss() {
    // An instance of its own, because setting the gloss on VertexLit's material would make every
    // plain mesh shine.
    static auto material = [] {
        auto m = engine::Material::Create("Diffuse");
        m->SetFloat("_Gloss", 0.6f);
        return m;
    }();
    return material;
}

std::shared_ptr<engine::Material> Charred() {
    static auto material = [] {
        auto m = engine::Material::Create("Diffuse");
        m->SetColor(Vec4(0.16f, 0.14f, 0.13f, 1));
        return m;
    }();
    return material;
}

// The position is local to `parent`, so a point under a moving part, such as a gun, moves with it.
SceneObject& NamedPoint(SceneObject& parent, const char* name, Vec3 at) {
    auto& point = parent.AddChild(name);
    point.SetLocalPosition(at);
    return point;
}

engine::MeshData RoundWheel(float radius, float width, int spokes, std::uint32_t tyre, std::uint32_t rim) {
    using namespace kit;
    MeshBuilder b;
    {
        // The parts are modelled about y and this turn lays the axle along x. The inner braces end
        // the transform before the mesh is taken.
        auto at = b.At(RotateZ(90));
        const float r = radius, h = width / 2;
        // Starting at -h centres the tyre on the axle. For a radius of 0.38 and a width of 0.42,
        // the tread keeps the full radius over the middle 0.294 and the shoulders fall to 0.304 at
        // the sides.
        Lathe(b, {0, -h, 0}, {{r * 0.8f, 0}, {r, h * 0.3f}, {r, h * 1.7f}, {r * 0.8f, h * 2}}, 16, Rgb(tyre), 40);
        Lathe(b, {0, -h * 0.6f, 0}, {{r * 0.8f, 0}, {r * 0.14f, h * 0.6f}, {r * 0.8f, h * 1.2f}}, 14, Rgb(rim), 0);
        for (int k = 0; k < spokes; ++k) {
            auto spoke = b.At(RotateY(360.0f / static_cast<float>(spokes) * static_cast<float>(k)));
            // Runs from 0.09 to 0.81 of the radius, from the hub to just inside the tyre's inner
            // edge, so no gap shows. The 0.012 floor keeps spokes visible on wheels under 0.24 in
            // radius.
            Box(b, {r * 0.45f, 0, 0}, {r * 0.72f, width * 0.35f, std::max(0.012f, r * 0.05f)}, Rgb(rim));
        }
    }
    return b.Take();
}

game::vehicles::VehicleStatus& AddStatusBody(SceneObject& root, Vec3 centre, Vec3 size, float health,
                                             const engine::Template* wreck) {
    auto& hull = root.AddChild("Body");
    hull.SetLayer(root.Layer());
    auto& box = hull.Add<engine::BoxCollider>(size);
    box.SetCenter(centre);
    auto& status = hull.Add<game::vehicles::VehicleStatus>();
    status.Health.Max = health;
    status.Health.Current = health;
    status.DestroyReplace = wreck;
    status.Explosion = &content::effects::RagdollExplosionTemplate();
    // "Body" keeps its parent's origin, so `centre` can be used directly. The tank's box gives (0,
    // 1.5, 1.55): near the top, towards the front.
    status.SmokePoint = NamedPoint(hull, "SmokePoint", centre + Vec3(0, size.y * 0.4f, size.z * 0.25f));
    using Smoke = game::vehicles::VehicleStatus::SmokeState;
    status.CarSmokes = {
        {Smoke::Low, &SmokeTemplate(1)}, {Smoke::Medium, &SmokeTemplate(2)}, {Smoke::Critical, &SmokeTemplate(3)}};
    hull.Add<game::vehicles::VehicleSource>().sourceCollider = box;
    return status;
}

void AddWaterSensor(SceneObject& root, game::vehicles::DrivableVehicle& vehicle, Vec3 at) {
    auto& water = root.AddChild("WaterSensor");
    water.SetLayer(engine::Layers::NameToLayer("WaterSensor"));
    water.SetLocalPosition(at);
    // A trigger, so it notices water without pushing the vehicle about.
    water.Add<engine::SphereCollider>(0.3f).SetTrigger(true);
    vehicle.WaterSensor = water.Add<game::character::sensors::WaterSensor>();
}

// `top` is the wheel's highest centre; at full droop it hangs `travel` lower. Grip is left at its
// default for the caller to set on the returned collider.
engine::WheelCollider& AddWheel(SceneObject& wheels, const char* name, Vec3 top, float radius, float travel,
                                float spring, float damper, const std::shared_ptr<engine::Mesh>& model) {
    auto& w = wheels.AddChild(name);
    w.SetLocalPosition(top);
    auto& collider = w.Add<engine::WheelCollider>();
    collider.Radius = radius;
    collider.SuspensionDistance = travel;
    collider.Spring = spring;
    collider.Damper = damper;
    auto& shown = w.AddChild("Model");
    shown.Add<engine::MeshRenderer>(model, VertexLit());
    w.Add<game::vehicles::SimpleWheelController>();
    return collider;
}

void BuildShellWreck(SceneObject& root, const std::shared_ptr<engine::Mesh>& shell, Vec3 boxCentre, Vec3 boxSize,
                     float mass, Vec3 smokeAt) {
    root.SetLayer(engine::Layers::NameToLayer("BigDynamic"));
    auto& body = root.Add<engine::Rigidbody>();
    body.SetMass(mass);
    body.Drag = 0.1f;
    body.AngularDrag = 0.5f;
    auto& hull = root.AddChild("Shell");
    hull.SetLayer(root.Layer());
    hull.Add<engine::BoxCollider>(boxSize).SetCenter(boxCentre);
    hull.Add<engine::MeshRenderer>(shell, Charred());
    root.Add<game::vehicles::DestroyedCar>();
    auto& smoke = root.AddChild("Smoke");
    smoke.SetLocalPosition(smokeAt);
    auto& puff = smoke.Add<engine::ParticleSystem>();
    puff.FacingMaterial = effects::EffectMaterial(effects::EffectShape::Puff);
    // Eight puffs a second living 2.5 seconds keep about 20 in the air. They grow and fade to zero
    // alpha, so none vanishes abruptly, and the upward gravity makes them rise.
    puff.RatePerSecond = 8;
    puff.Lifetime = 2.5f;
    puff.Speed = 1.5f;
    puff.Spread = 20;
    puff.StartSize = 0.6f;
    puff.EndSize = 2.2f;
    puff.StartColor = Vec4(0.08f, 0.07f, 0.07f, 0.7f);
    puff.EndColor = Vec4(0.2f, 0.2f, 0.2f, 0);
    puff.Gravity = Vec3(0, 0.8f, 0);
}

const engine::Template& KeptTemplate(std::string_view name, void (*build)(SceneObject&)) {
    // Kept for the whole run (never destroyed: the template library may go first at exit).
    static auto& made = *new std::map<std::string, std::unique_ptr<engine::Template>, std::less<>>;
    // A name already known returns its first template and `build` is ignored, so names must be
    // unique across vehicles. Each template sits behind its own pointer, so addresses that callers
    // keep stay valid as the map grows.
    auto it = made.find(name);
    if (it == made.end())
        it = made.emplace(std::string(name), std::make_unique<engine::Template>(std::string(name), build)).first;
    return *it->second;
}

}  // namespace content::vehicles
