// The tank: a light tank in olive drab, five road wheels a side under track skirts, a turret with
// a long gun. Model, controller and template.

#include <cmath>
#include <memory>

#include "content/kit/colour.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "content/vehicles/special_vehicles.h"
#include "content/vehicles/vehicle_build_kit.h"
#include "content/vehicles/vehicle_sounds.h"
#include "content/weapons/projectiles/projectile_templates.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/vehicles/damage/vehicle_status.h"
#include "game/vehicles/tank/drivable_tank.h"
#include "game/vehicles/tank/tank_controller.h"
#include "game/vehicles/tank/tank_gun.h"
#include "game/vehicles/vehicle_parts.h"
#include "game/vehicles/vehicle_specific.h"

namespace content::vehicles {

using engine::SceneObject;
using engine::Vec3;
using kit::BevelledBox;
using kit::Box;
using kit::Rgb;
using kit::Tube;

namespace {

constexpr float WheelRadius = 0.38f;
constexpr float Travel = 0.25f;
// Skirts, end wheels, belts and wheel colliders all take their x from this, so they stay in line
// when it changes.
constexpr float TrackX = 1.3f;
constexpr int WheelsASide = 5;
const Vec3 TowerAt{0, 1.62f, -0.3f};
const Vec3 GunAt{0, 0.32f, 0.95f};  // in the turret

engine::MeshData Hull() {
    kit::MeshBuilder b;
    const auto olive = Rgb(0x5B6B3A), darker = Rgb(0x47532D), dark = Rgb(0x2A2C27);
    BevelledBox(b, {0, 1.05f, 0}, {2.3f, 0.75f, 5.9f}, 0.12f, olive, 1);
    // Sloped glacis and the engine deck.
    kit::MeshBuilder& m = b;
    // Starts at the hull box's front face (5.9 / 2 = 2.95) and slopes forward to 3.4, so it has to
    // follow any change in the box's length.
    m.Quad({-1.15f, 1.42f, 2.95f}, {1.15f, 1.42f, 2.95f}, {1.15f, 0.75f, 3.4f}, {-1.15f, 0.75f, 3.4f}, darker);
    Box(b, {0, 1.45f, -2.0f}, {1.9f, 0.08f, 1.6f}, darker);
    for (int k = 0; k < 5; ++k) Box(b, {0, 1.5f, -2.6f + 0.3f * static_cast<float>(k)}, {1.7f, 0.03f, 0.08f}, dark);
    // Track skirts over the wheels, with the side boxes.
    for (float side : {-1.0f, 1.0f}) {
        Box(b, {side * (TrackX + 0.05f), 1.18f, 0}, {0.62f, 0.1f, 6.3f}, olive);
        Box(b, {side * (TrackX + 0.34f), 0.98f, 0}, {0.05f, 0.4f, 6.1f}, darker);
        Box(b, {side * (TrackX + 0.05f), 1.33f, -1.6f}, {0.5f, 0.2f, 1.0f}, darker);
        // Idler and drive sprocket at the ends.
        auto at = b.At(kit::Translate({side * TrackX, 0.6f, 3.0f}) * kit::RotateZ(90));
        // The lathe spins its profile about y, and the quarter turn lays that axis along x.
        // Starting at -0.22 with a height of 0.44 centres the drum on the track. The transform
        // lasts as long as `at`, so it ends with this pass and the exhausts are not turned.
        kit::Lathe(b, {0, -0.22f, 0}, {{0.3f, 0}, {0.3f, 0.44f}}, 12, dark, 40);
    }
    // Exhausts at the back.
    Tube(b, {{0.7f, 1.25f, -2.95f}, {0.7f, 1.25f, -3.1f}}, 0.08f, 8, dark);
    Tube(b, {{-0.7f, 1.25f, -2.95f}, {-0.7f, 1.25f, -3.1f}}, 0.08f, 8, dark);
    // Headlamps.
    Box(b, {0.85f, 1.35f, 2.9f}, {0.18f, 0.12f, 0.08f}, Rgb(0xFFF1C4));
    Box(b, {-0.85f, 1.35f, 2.9f}, {0.18f, 0.12f, 0.08f}, Rgb(0xFFF1C4));
    return b.Take();
}

engine::MeshData Tracks() {
    // One side's track: a belt round the wheels, in links (the texture scroll shows their motion).
    kit::MeshBuilder b;
    const auto link = Rgb(0x303230), edge = Rgb(0x3C3E3B);
    const float top = 0.95f, bottom = 0.04f, half = 3.25f;
    for (int k = 0; k < 44; ++k) {
        // The half step centres each link in its slot. A slot is 6.5 / 44, about 0.148, and a link
        // 0.13, which leaves a thin gap between neighbours.
        const float z = -half + 6.5f * (static_cast<float>(k) + 0.5f) / 44;
        const auto colour = k % 2 ? link : edge;
        Box(b, {0, bottom, z}, {0.56f, 0.08f, 0.13f}, colour);
        Box(b, {0, top, z}, {0.56f, 0.06f, 0.13f}, colour);
    }
    Box(b, {0, (top + bottom) / 2, half}, {0.56f, top - bottom, 0.1f}, link);
    Box(b, {0, (top + bottom) / 2, -half}, {0.56f, top - bottom, 0.1f}, link);
    return b.Take();
}

engine::MeshData Turret() {
    kit::MeshBuilder b;
    const auto olive = Rgb(0x62733F), dark = Rgb(0x2A2C27);
    // Plan view in x and z. The TurretBox collider in BuildTank covers the same extent (x ±1.0, z
    // -1.1 to 1.0), so change both together.
    std::vector<engine::Vec2> outline = {{-0.9f, -1.1f}, {-1.0f, 0.2f}, {-0.6f, 1.0f},
                                         {0.6f, 1.0f},   {1.0f, 0.2f},  {0.9f, -1.1f}};
    kit::Extrude(b, outline, 0, 0.55f, olive);
    kit::Lathe(b, {0.35f, 0.55f, -0.3f}, {{0.32f, 0}, {0.3f, 0.14f}, {0.0f, 0.16f}}, 12, olive, 50);
    Box(b, {-0.5f, 0.6f, -0.6f}, {0.08f, 0.1f, 0.3f}, dark);
    Box(b, {0, 0.3f, -1.2f}, {1.5f, 0.4f, 0.25f}, dark);  // stowage box
    return b.Take();
}

// The origin is the pivot, inside the mantlet block, so tilting the gun swings the barrel and
// leaves the block in place. The muzzle ends at z 3.15; MainGunOut sits just ahead of it at 3.2.
engine::MeshData Gun() {
    kit::MeshBuilder b;
    const auto olive = Rgb(0x62733F), dark = Rgb(0x2A2C27);
    BevelledBox(b, {0, 0, 0.1f}, {0.5f, 0.36f, 0.4f}, 0.06f, olive, 1);
    Tube(b, {{0, 0, 0.2f}, {0, 0, 3.0f}}, 0.09f, 10, olive);
    Tube(b, {{0, 0, 2.7f}, {0, 0, 3.15f}}, 0.13f, 10, dark);
    return b.Take();
}

struct TankAssets {
    std::shared_ptr<engine::Mesh> Hull, Tracks, Turret, Gun, Wheel;
};

const TankAssets& Assets() {
    // Built on the first call and then shared: the live tank and its wreck use the same hull mesh.
    static const TankAssets made = [] {
        TankAssets a;
        a.Hull = engine::Mesh::Create(Hull());
        a.Tracks = engine::Mesh::Create(Tracks());
        a.Turret = engine::Mesh::Create(Turret());
        a.Gun = engine::Mesh::Create(Gun());
        a.Wheel = engine::Mesh::Create(RoundWheel(WheelRadius, 0.42f, 6, 0x2E302C, 0x55613A));
        return a;
    }();
    return made;
}

void BuildPart(SceneObject& root) {
    auto& part = root.Add<game::vehicles::VehicleSpecific>();
    part.Name = game::vehicles::VehicleList::None;
    part.MaxLength = 6.5f;
    part.MaxWidth = 3.3f;
    part.MaxHeight = 2.5f;
    part.HasRadio = false;
    part.PlayerDriverStatusPosition = Vec3(0, 1.6f, 0);
    part.DriverStatusPosition = part.PlayerDriverStatusPosition;
}

void BuildController(SceneObject& root) {
    auto& controller = root.Add<game::vehicles::tank::TankController>();
    controller.ConfigName = "Tank";
    // The curve below gives 1 at rest, 0.67 at a speed of 30 and its floor of 0.5 from 45 up. At
    // the tank's MaxSpeed of 50 the bare formula would give 0.44, so the clamp holds it at half.
    controller.EngineTorque = 1400;
    controller.BrakeTorque = 1500;
    controller.SteerTorque = 2.5f;
    // Full torque from standing, half at the top speed value.
    controller.EngineTorqueCurve = [](float speed) { return std::clamp(1 - speed / 90, 0.5f, 1.0f); };
    controller.EngineRunningAudioClip = TrackRumble();
    auto& sound = root.AddChild("EngineRunning");
    auto& source = sound.Add<engine::AudioSource>();
    source.Spatial = true;
    source.Loop = true;
    source.MinDistance = 6;
    controller.EngineRunningAudioSource = source;
    // The gun fires the rocket launcher's round: its flight, hit and blast.
    auto& gun = root.Add<game::vehicles::tank::TankGun>();
    gun.ShellPrefab = &weapons::projectiles::RocketTemplate();
}

// Only the hull mesh is reused, so the wreck has no turret, gun or tracks. It weighs 12000 against
// the live tank's 6000, and smokes from above the engine deck.
void BuildWreck(SceneObject& root) {
    BuildShellWreck(root, Assets().Hull, Vec3(0, 1.0f, 0), Vec3(2.9f, 1.0f, 6.2f), 12000, Vec3(0, 1.6f, -1.5f));
}

void BuildTank(SceneObject& root) {
    // The layer comes first because AddStatusBody and the turret box below copy it from the root;
    // set later, it would not reach them.
    root.SetLayer(engine::Layers::NameToLayer("BigDynamic"));
    auto& body = root.Add<engine::Rigidbody>();
    body.SetMass(6000);
    body.AngularDrag = 0.5f;
    auto& tank = root.Add<game::vehicles::tank::DrivableTank>();
    tank.VehicleControllerPrefab = &KeptTemplate("TankController", BuildController);
    tank.VehicleSpecificPrefab = &KeptTemplate("TankPart", BuildPart);
    tank.MaxSpeed = 50;  // a speed value of |velocity| × 3: about 60 km/h
    tank.ExitLeftMinDistance = 2.2f;
    tank.ExitRightMinDistance = 2.2f;
    tank.ExitUpMinDistance = 2.8f;
    tank.DamagePerSpeed = 2;
    // The box spans y 0.6 to 1.6. Its underside has to stay well off the ground, or it would take
    // the weight instead of the wheels.
    auto& status =
        AddStatusBody(root, Vec3(0, 1.1f, 0), Vec3(2.9f, 1.0f, 6.2f), 1500, &KeptTemplate("TankWreck", BuildWreck));
    status.IsArmored = true;
    auto& model = root.AddChild("Model");
    model.Add<engine::MeshRenderer>(Assets().Hull, VertexLit());
    // The gun hangs under the tower, so turning the tower carries the gun, its muzzle point and
    // the TurretBox round, while the gun can still tilt by itself.
    auto& tower = model.AddChild("Tower");
    tower.SetLocalPosition(TowerAt);
    tower.Add<engine::MeshRenderer>(Assets().Turret, VertexLit());
    auto& gun = tower.AddChild("MainGun");
    gun.SetLocalPosition(GunAt);
    gun.Add<engine::MeshRenderer>(Assets().Gun, VertexLit());
    tank.Tower = tower;
    tank.MainGun = gun;
    tank.MainGunOut = NamedPoint(gun, "MainGunOut", Vec3(0, 0, 3.2f));
    tank.ExhaustGasPoint = NamedPoint(root, "ExhaustGasPoint", Vec3(0, 1.25f, -3.15f));
    auto& turretBox = tower.AddChild("TurretBox");
    turretBox.SetLayer(root.Layer());
    turretBox.Add<engine::BoxCollider>(Vec3(2.0f, 0.6f, 2.1f)).SetCenter(Vec3(0, 0.28f, -0.05f));
    auto& wheels = root.AddChild("Wheels");
    // Highest wheel centre: 0.38 + 0.25 - 0.08 = 0.55. At full droop the tyre reaches 0.55 - 0.25
    // - 0.38 = -0.08, just under the root's origin, so the springs are already pressed when the
    // belt's underside (y = 0) meets the ground.
    const float top = WheelRadius + Travel - 0.08f;
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -TrackX : TrackX;
        auto& track = model.AddChild(side == 0 ? "TrackLeft" : "TrackRight");
        track.SetLocalPosition(Vec3(x, 0, 0));
        // Each side gets a material of its own instead of the shared VertexLit, so that scrolling
        // one track's texture moves neither the other track nor the hull.
        auto& belt = track.Add<engine::MeshRenderer>(Assets().Tracks, engine::Material::Create("Diffuse"));
        (side == 0 ? tank.TrackObjectLeft : tank.TrackObjectRight) = belt;
        for (int i = 0; i < WheelsASide; ++i) {
            // Spreads the wheels evenly from back to front: -2.3, -1.15, 0, 1.15, 2.3. WheelsASide
            // must be at least 2, since the divisor is one less.
            const float z = -2.3f + 4.6f * static_cast<float>(i) / (WheelsASide - 1);
            const std::string name = (side == 0 ? "Left" : "Right") + std::to_string(i);
            // Ten springs of 90000 carry 6000 kg, about 5900 N each, so they sink some 0.065 at
            // rest. Change the mass or the wheel count and the ride height changes too.
            auto& wheel =
                AddWheel(wheels, name.c_str(), Vec3(x, top, z), WheelRadius, Travel, 90000, 9000, Assets().Wheel);
            wheel.SidewaysGrip = 1.4f;
            (side == 0 ? tank.WheelCollidersLeft : tank.WheelCollidersRight).emplace_back(wheel);
            // "Model" is the child AddWheel creates, so the two names must match; without it the
            // wheel still drives but is left out of the shown list.
            if (auto* shown = wheel.Owner().FindChild("Model"))
                (side == 0 ? tank.WheelTransformLeft : tank.WheelTransformsRight).emplace_back(*shown);
        }
    }
    tank.Wheels = wheels;
    // With its radius of 0.3 the sensor reaches down to y 0.7, so shallower water does not touch
    // it.
    AddWaterSensor(root, tank, Vec3(0, 1.0f, 0));
    auto& points = tank.VehiclePoints;
    points.CenterOfMass = NamedPoint(root, "CenterOfMass", Vec3(0, 0.8f, 0));
    points.DriverPosition = NamedPoint(root, "DriverPosition", Vec3(0, 1.6f, 0.4f));
    points.TrafficDriverPosition = NamedPoint(root, "TrafficDriverPosition", Vec3(0, 1.6f, 0.4f));
    // Paired with `names` by index, so both arrays and the loop's count must change together.
    // Every spot lies beyond the skirts' outer face at x 1.665.
    const Vec3 doors[] = {{-2.3f, 0, 0.5f}, {2.3f, 0, 0.5f}, {-2.6f, 0, 1.0f}, {-2.3f, 0, 0.5f}, {-2.6f, 0, -0.5f}};
    const char* names[] = {"EnterLeft", "EnterRight", "PulledOut", "Carjacker", "DeadDriver"};
    for (int i = 0; i < 5; ++i) points.EnterFromPositions.emplace_back(NamedPoint(root, names[i], doors[i]));
    points.JumpOutPosition = NamedPoint(root, "JumpOut", Vec3(-2.4f, 0, 0));
}

}  // namespace

const engine::Template& TankTemplate() { return KeptTemplate("Tank", BuildTank); }

}  // namespace content::vehicles
