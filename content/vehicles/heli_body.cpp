// The helicopter: a light two-seater in police blue. Model, part, controller and template.

#include <memory>

#include "content/kit/colour.h"
#include "content/kit/loft.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "content/people/rider_skeleton.h"
#include "content/vehicles/special_vehicles.h"
#include "content/vehicles/vehicle_build_kit.h"
#include "content/vehicles/vehicle_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/vehicles/damage/vehicle_status.h"
#include "game/vehicles/heli/drivable_helicopter.h"
#include "game/vehicles/heli/helicopter_controller.h"
#include "game/vehicles/heli/helicopter_specific.h"
#include "game/vehicles/vehicle_parts.h"

namespace content::vehicles {

using engine::SceneObject;
using engine::Vec3;
using kit::BevelledBox;
using kit::Box;
using kit::Rgb;
using kit::Tube;

namespace {

// Shares its x with the left seat in Fuselage. The rider skeletons, driver points and status
// positions all derive from it, so moving the seat means moving this too.
const Vec3 PilotHips{-0.32f, 1.05f, 0.55f};
// Used twice: as the top of the mast in the body mesh and as the position of the main rotor
// object. Changing it moves both together.
const Vec3 RotorHub{0, 2.55f, 0};
// Set 0.2 to the side because the tail boom has a radius of 0.18. The blades are 0.04 thick, so
// their inner face just clears it.
const Vec3 TailHub{0.2f, 1.85f, -5.3f};

// Everything that does not turn goes into one mesh coloured by vertex. The rotors are built
// separately because they sit on objects of their own.
engine::MeshData Fuselage() {
    kit::MeshBuilder b;
    const auto paint = Rgb(0x2B5C9E), white = Rgb(0xECEFF2), dark = Rgb(0x24262B), glass = Rgb(0x9FC6DA);
    const auto steel = Rgb(0x8D939B);
    // The cabin: a rounded pod, glazed at the front.
    std::vector<kit::Ring> rings;
    // The four arrays are read in step, one index per ring from tail to nose. Index 2 is the
    // widest ring: at z 0, half-width 0.9 and half-height 0.85 round a centre at 1.35, so it spans
    // 0.5 to 2.2 in height.
    const float zs[] = {-1.3f, -0.9f, 0.0f, 0.9f, 1.5f, 1.9f};
    const float hw[] = {0.5f, 0.8f, 0.9f, 0.88f, 0.7f, 0.35f};
    const float hh[] = {0.45f, 0.75f, 0.85f, 0.8f, 0.6f, 0.3f};
    const float ys[] = {1.55f, 1.4f, 1.35f, 1.3f, 1.2f, 1.1f};
    rings.reserve(6);
    for (int i = 0; i < 6; ++i)
        rings.push_back(kit::Place(kit::Superellipse(hw[i], hh[i], 2.6f, 20), kit::Translate({0, ys[i], zs[i]})));
    kit::LoftOptions options;
    options.Color = [paint](int, int) { return paint; };
    options.Crease = 50;
    kit::Loft(b, rings, options);
    // Glazing over the front and the doors, a white band.
    BevelledBox(b, {0, 1.55f, 1.05f}, {1.62f, 0.8f, 1.2f}, 0.25f, glass, 2);
    Box(b, {0, 1.02f, 0.1f}, {1.84f, 0.12f, 2.6f}, white);
    // Engine cowling and the mast.
    BevelledBox(b, {0, 2.2f, -0.4f}, {0.9f, 0.45f, 1.6f}, 0.15f, paint, 2);
    Tube(b, {{0, 2.3f, 0}, RotorHub}, 0.07f, 8, steel);
    // Tail boom, fin and stabiliser.
    Tube(b, {{0, 1.75f, -1.2f}, {0, 1.85f, -5.2f}}, 0.18f, 10, paint);
    Box(b, {0, 2.3f, -5.15f}, {0.08f, 0.9f, 0.6f}, paint);
    Box(b, {0, 1.85f, -4.6f}, {1.4f, 0.06f, 0.35f}, white);
    // Skids on struts.
    for (float side : {-0.85f, 0.85f}) {
        // The runner's centre line is at 0.06 with a radius of 0.05, so its underside is 0.01
        // above the base plane. The last point bends the front end up.
        Tube(b, {{side, 0.06f, -1.3f}, {side, 0.06f, 1.3f}, {side, 0.22f, 1.6f}}, 0.05f, 8, dark);
        // Scaling by `side` mirrors the strut: its top is at x -0.595 on the left and 0.595 on the
        // right, under the cabin, and it splays out to the runner.
        Tube(b, {{side * 0.7f, 0.95f, 0.7f}, {side, 0.06f, 0.8f}}, 0.04f, 6, dark);
        Tube(b, {{side * 0.7f, 0.95f, -0.7f}, {side, 0.06f, -0.8f}}, 0.04f, 6, dark);
    }
    // Seats inside.
    Box(b, {-0.32f, 0.95f, 0.4f}, {0.5f, 0.12f, 0.5f}, dark);
    Box(b, {0.32f, 0.95f, 0.4f}, {0.5f, 0.12f, 0.5f}, dark);
    return b.Take();
}

// Modelled round its own origin, so that turning the object placed at the hub spins the blades
// about the mast.
engine::MeshData MainRotor() {
    kit::MeshBuilder b;
    const auto blade = Rgb(0x2A2C31), hub = Rgb(0x8D939B);
    kit::Lathe(b, {0, -0.08f, 0}, {{0.18f, 0}, {0.18f, 0.12f}, {0.05f, 0.2f}}, 10, hub, 40);
    for (int k = 0; k < 4; ++k) {
        // `at` is never read. It is held in a variable so that the turn covers the Box call and
        // ends with the iteration; the blades come out at 0, 90, 180 and 270 degrees.
        auto at = b.At(kit::RotateY(90.0f * static_cast<float>(k)));
        Box(b, {0, 0.02f, 2.6f}, {0.28f, 0.04f, 5.0f}, blade);
    }
    return b.Take();
}

engine::MeshData TailRotor() {
    kit::MeshBuilder b;
    const auto blade = Rgb(0x2A2C31);
    // Two turns are enough here because each box is centred on the hub and reaches out both ways,
    // making four blades. The main rotor's boxes start near the hub and reach one way, so it needs
    // four.
    for (int k = 0; k < 2; ++k) {
        auto at = b.At(kit::RotateX(90.0f * static_cast<float>(k)));
        Box(b, {0, 0, 0}, {0.04f, 1.1f, 0.14f}, blade);
    }
    return b.Take();
}

struct HeliAssets {
    std::shared_ptr<engine::Mesh> Body, Rotor, Tail;
};

// Built once on first use; the live helicopter and its wreck share the body mesh.
const HeliAssets& Assets() {
    static const HeliAssets made = [] {
        HeliAssets a;
        a.Body = engine::Mesh::Create(Fuselage());
        a.Rotor = engine::Mesh::Create(MainRotor());
        a.Tail = engine::Mesh::Create(TailRotor());
        return a;
    }();
    return made;
}

void BuildPart(SceneObject& root) {
    auto& part = root.Add<game::vehicles::heli::HelicopterSpecific>();
    part.Name = game::vehicles::VehicleList::Helicopter;
    part.MaxLength = 11;
    part.MaxWidth = 2;
    part.MaxHeight = 3;
    part.HasRadio = true;
    part.GetOutAnimationTime = 1.5f;
    // There is one pilot's place, so the player and any other driver get the same status position,
    // 0.3 above the hips.
    part.PlayerDriverStatusPosition = PilotHips + Vec3(0, 0.3f, 0);
    part.DriverStatusPosition = part.PlayerDriverStatusPosition;
    part.Skeleton = people::BuildRiderSkeleton(root, "Skeleton", "Copter", PilotHips);
    part.SkeletonDead = people::BuildRiderSkeleton(root, "SkeletonDead", "Copter", PilotHips, true);
}

void BuildController(SceneObject& root) {
    auto& controller = root.Add<game::vehicles::heli::HelicopterController>();
    controller.ConfigName = "Helicopter";
}

// Uses the body mesh alone, without the rotor meshes. The box has the live one's size with its
// centre 0.05 lower, and the last position is the centre of the engine cowling.
void BuildWreck(SceneObject& root) {
    BuildShellWreck(root, Assets().Body, Vec3(0, 1.35f, 0.2f), Vec3(1.8f, 1.7f, 3.4f), 1800, Vec3(0, 2.2f, -0.4f));
}

void BuildHelicopter(SceneObject& root) {
    // Set before the skids and boom are added, since they copy the root's layer.
    root.SetLayer(engine::Layers::NameToLayer("BigDynamic"));
    auto& body = root.Add<engine::Rigidbody>();
    body.SetMass(2200);
    body.AngularDrag = 0.05f;
    auto& heli = root.Add<game::vehicles::heli::DrivableHelicopter>();
    // Only the address is stored, so the template must live at least as long as the helicopter
    // uses it.
    heli.VehicleControllerPrefab = &KeptTemplate("HelicopterController", BuildController);
    heli.VehicleSpecificPrefab = &KeptTemplate("HelicopterPart", BuildPart);
    heli.MaxSpeed = 200;
    heli.ExitLeftMinDistance = 1.6f;
    heli.ExitRightMinDistance = 1.6f;
    heli.ExitUpMinDistance = 3.2f;
    // The air holds it to 10 m/s up or down at full blades, and a skid landing at that is no crash.
    heli.RigidbodyMaxDrag = 2;
    heli.SpeedForImpact = 14;
    heli.DamagePerSpeed = 4;
    AddStatusBody(root, Vec3(0, 1.4f, 0.2f), Vec3(1.8f, 1.7f, 3.4f), 500, &KeptTemplate("HelicopterWreck", BuildWreck));
    // The skids and the tail boom collide too.
    auto& skids = root.AddChild("Skids");
    skids.SetLayer(root.Layer());
    // Deep enough that a firm landing does not sink through the ground before the contact holds it.
    skids.Add<engine::BoxCollider>(Vec3(1.8f, 0.5f, 2.7f)).SetCenter(Vec3(0, 0.25f, 0));
    auto& boom = root.AddChild("Boom");
    boom.SetLayer(root.Layer());
    // Spans z -5.3 to -1.1 and so overlaps the cabin box, whose rear is at -1.5, leaving no gap
    // between them. The fin's top and the stabiliser's ends stick out of it.
    boom.Add<engine::BoxCollider>(Vec3(0.4f, 0.5f, 4.2f)).SetCenter(Vec3(0, 1.9f, -3.2f));
    auto& model = root.AddChild("Model");
    model.Add<engine::MeshRenderer>(Assets().Body, VertexGloss());
    // A child of the model, placed at the hub, so it follows the body and can turn on its own.
    auto& rotor = model.AddChild("BigBlade");
    rotor.SetLocalPosition(RotorHub);
    rotor.Add<engine::MeshRenderer>(Assets().Rotor, VertexLit());
    heli.BigBlade = rotor;
    auto& tail = model.AddChild("SmallBlade");
    tail.SetLocalPosition(TailHub);
    tail.Add<engine::MeshRenderer>(Assets().Tail, VertexLit());
    heli.SmallBlade = tail;
    auto& blades = root.AddChild("Blades");
    auto& source = blades.Add<engine::AudioSource>();
    source.SetClip(RotorLoop());
    source.Spatial = true;
    source.Loop = true;
    source.Volume = 0.7f;
    source.MinDistance = 8;
    AddWaterSensor(root, heli, Vec3(0, 0.5f, 0));
    auto& points = heli.VehiclePoints;
    points.CenterOfMass = NamedPoint(root, "CenterOfMass", Vec3(0, 1.2f, 0));
    points.DriverPosition = NamedPoint(root, "DriverPosition", PilotHips);
    points.TrafficDriverPosition = NamedPoint(root, "TrafficDriverPosition", PilotHips);
    // Read in step with the names below, in the same order as the cars' door points. The pilot
    // sits on the left, so all but EnterRight lie on that side.
    const Vec3 doors[] = {{-1.5f, 0, 0.5f}, {1.5f, 0, 0.5f}, {-2.0f, 0, 0.8f}, {-1.5f, 0, 0.5f}, {-2.0f, 0, 0}};
    const char* names[] = {"EnterLeft", "EnterRight", "PulledOut", "Carjacker", "DeadDriver"};
    for (int i = 0; i < 5; ++i) points.EnterFromPositions.emplace_back(NamedPoint(root, names[i], doors[i]));
    points.JumpOutPosition = NamedPoint(root, "JumpOut", Vec3(-1.8f, 0.5f, 0.5f));
    heli.MinigunPoint = NamedPoint(root, "MinigunPoint", Vec3(0, 0.75f, 1.7f));
    // Left first, then right, mirrored at x 1.1, which is outside the cabin box's half-width of
    // 0.9.
    heli.RocketsPoints = {NamedPoint(root, "RocketsLeft", Vec3(-1.1f, 1.0f, 0.3f)),
                          NamedPoint(root, "RocketsRight", Vec3(1.1f, 1.0f, 0.3f))};
}

}  // namespace

const engine::Template& HelicopterTemplate() { return KeptTemplate("Helicopter", BuildHelicopter); }

}  // namespace content::vehicles
