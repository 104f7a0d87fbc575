// The motorcycle and the bicycle: models, parts, controllers and templates.

#include <memory>

#include "content/kit/colour.h"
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
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/vehicles/bikes/bike_controller.h"
#include "game/vehicles/bikes/drivable_bike.h"
#include "game/vehicles/bikes/drivable_motorcycle.h"
#include "game/vehicles/bikes/motorcycle_controller.h"
#include "game/vehicles/bikes/motorcycle_specific.h"
#include "game/vehicles/damage/vehicle_status.h"
#include "game/vehicles/vehicle_parts.h"

namespace content::vehicles {

using engine::SceneObject;
using engine::Vec3;
using kit::BevelledBox;
using kit::Box;
using kit::Rgb;
using kit::Tube;

namespace {

// --- The motorcycle: a red sport tourer. Hubs at 0.32 m, 1.4 m apart.

constexpr float MotoRadius = 0.32f;
// Hub positions along z in the root's space. The swing arm, fenders, forks and wheel mounts are
// all derived from these, so a change here moves the drawn parts and the wheels together.
constexpr float MotoFront = 0.72f, MotoRear = -0.68f;
constexpr float MotoTravel = 0.15f;
// The rider's hip point in root space, level with the top of the seat box (0.93 + 0.1 / 2 = 0.98).
// The driver points, the status position and both skeletons start from it, so a change to the
// seat's height belongs here too.
const Vec3 MotoHips{0, 0.98f, -0.18f};

// Draws in the root's space, since the model node that shows it has no offset. Forks, bars and the
// front fender are left to MotoHelm because they turn; wheels are separate nodes. The same
// geometry also serves as the wreck's shell, so a change here shows up in both.
engine::MeshData MotoFrame() {
    kit::MeshBuilder b;
    const auto paint = Rgb(0xC0392B), dark = Rgb(0x22242A), steel = Rgb(0x8A9099), chrome = Rgb(0xD5D9DE);
    // Tank, seat and tail.
    BevelledBox(b, {0, 0.93f, 0.22f}, {0.34f, 0.24f, 0.56f}, 0.07f, paint, 2);
    BevelledBox(b, {0, 0.93f, -0.22f}, {0.28f, 0.1f, 0.5f}, 0.04f, dark, 2);
    BevelledBox(b, {0, 0.95f, -0.58f}, {0.22f, 0.14f, 0.32f}, 0.05f, paint, 2);
    Box(b, {0, 0.82f, -0.74f}, {0.12f, 0.05f, 0.16f}, Rgb(0xE8452F));  // tail lamp
    // Fairing round the headlamp.
    BevelledBox(b, {0, 0.98f, 0.62f}, {0.4f, 0.34f, 0.2f}, 0.08f, paint, 2);
    // The headlamp's front face is at 0.73 + 0.015 = 0.745, against 0.72 for the fairing, so it
    // stands 0.025 proud and is not swallowed by the fairing.
    Box(b, {0, 0.98f, 0.73f}, {0.2f, 0.12f, 0.03f}, Rgb(0xFFF4C8));
    // Engine block and exhaust.
    BevelledBox(b, {0, 0.55f, 0.05f}, {0.36f, 0.34f, 0.46f}, 0.05f, steel, 1);
    Box(b, {0, 0.62f, 0.05f}, {0.4f, 0.06f, 0.3f}, dark);
    Tube(b, {{0.14f, 0.45f, 0.25f}, {0.2f, 0.36f, -0.1f}, {0.2f, 0.45f, -0.55f}}, 0.045f, 8, chrome);
    // Frame rails and swing arm.
    Tube(b, {{0, 0.98f, 0.5f}, {0.12f, 0.8f, 0.1f}, {0.12f, 0.78f, -0.3f}}, 0.03f, 6, steel);
    Tube(b, {{0, 0.98f, 0.5f}, {-0.12f, 0.8f, 0.1f}, {-0.12f, 0.78f, -0.3f}}, 0.03f, 6, steel);
    // The swing arm ends exactly at the rear hub, 0.08 to each side, with the wheel between its
    // two legs.
    Tube(b, {{0.1f, 0.5f, -0.15f}, {0.08f, MotoRadius, MotoRear}}, 0.03f, 6, steel);
    Tube(b, {{-0.1f, 0.5f, -0.15f}, {-0.08f, MotoRadius, MotoRear}}, 0.03f, 6, steel);
    // Fenders and foot pegs.
    BevelledBox(b, {0, MotoRadius + 0.36f, MotoRear + 0.05f}, {0.16f, 0.04f, 0.4f}, 0.015f, paint, 1);
    Box(b, {0.2f, 0.45f, -0.05f}, {0.1f, 0.03f, 0.04f}, dark);
    Box(b, {-0.2f, 0.45f, -0.05f}, {0.1f, 0.03f, 0.04f}, dark);
    return b.Take();
}

engine::MeshData MotoHelm() {
    // About the steering head (the helm's own origin): forks down to the hub, bars across.
    kit::MeshBuilder b;
    const auto chrome = Rgb(0xD5D9DE), dark = Rgb(0x22242A), paint = Rgb(0xC0392B);
    // The hub seen from the steering head: (0, 0.32 - 1.02, 0.72 - 0.55) = (0, -0.70, 0.17). The
    // 1.02 and 0.55 repeat the helm node's local position in BuildMotorcycle; change one without
    // the other and the forks miss the front wheel.
    const Vec3 hub{0, MotoRadius - 1.02f, MotoFront - 0.55f};
    Tube(b, {{0.09f, 0, 0}, hub + Vec3(0.09f, 0, 0)}, 0.028f, 6, chrome);
    Tube(b, {{-0.09f, 0, 0}, hub + Vec3(-0.09f, 0, 0)}, 0.028f, 6, chrome);
    // The front fender belongs to the helm so that it turns with the forks. Its 0.36 above the hub
    // matches the rear fender in MotoFrame.
    BevelledBox(b, hub + Vec3(0, 0.36f, 0), {0.14f, 0.04f, 0.36f}, 0.015f, paint, 1);
    Tube(b, {{-0.36f, 0.08f, -0.1f}, {-0.1f, 0.04f, -0.02f}, {0.1f, 0.04f, -0.02f}, {0.36f, 0.08f, -0.1f}}, 0.02f, 6,
         dark);
    Box(b, {0.37f, 0.08f, -0.1f}, {0.1f, 0.04f, 0.04f}, dark);
    Box(b, {-0.37f, 0.08f, -0.1f}, {0.1f, 0.04f, 0.04f}, dark);
    return b.Take();
}

struct MotoAssets {
    std::shared_ptr<engine::Mesh> Frame, Helm, Wheel, Shell;
};

// Builds the meshes on the first call and returns the same set afterwards, so each motorcycle and
// wreck shares them. Initialisation of a local static runs once, even if several threads arrive
// together.
const MotoAssets& Moto() {
    static const MotoAssets made = [] {
        MotoAssets a;
        a.Frame = engine::Mesh::Create(MotoFrame());
        a.Helm = engine::Mesh::Create(MotoHelm());
        a.Wheel = engine::Mesh::Create(RoundWheel(MotoRadius, 0.13f, 5, 0x1E1F23, 0x9EA4AC));
        // The wreck gets a Mesh object of its own with the frame's geometry. It has neither forks
        // nor wheels, because MotoFrame draws none.
        engine::MeshData shell = MotoFrame();
        a.Shell = engine::Mesh::Create(std::move(shell));
        return a;
    }();
    return made;
}

/// Seat and door points shared by the two-wheelers: on, left, right, pulled off, jacker, dead.
void TwoWheelPoints(SceneObject& root, game::vehicles::DrivableVehicle& vehicle, Vec3 hips) {
    // Works for both two-wheelers because the points are relative to the root and only the hips
    // differ. A traffic driver sits at the same spot as the player, through a node of its own.
    auto& points = vehicle.VehiclePoints;
    points.CenterOfMass = NamedPoint(root, "CenterOfMass", Vec3(0, 0.5f, 0));
    points.DriverPosition = NamedPoint(root, "DriverPosition", hips);
    points.TrafficDriverPosition = NamedPoint(root, "TrafficDriverPosition", hips);
    // Position i belongs to name i, and the index in EnterFromPositions follows from this order,
    // so both arrays must be reordered together. Apart from EnterRight, the points lie on the
    // left, at negative x.
    const Vec3 doors[] = {{-0.85f, 0, 0}, {0.85f, 0, 0}, {-1.3f, 0, 0.3f}, {-0.85f, 0, 0.1f}, {-1.3f, 0, -0.5f}};
    const char* names[] = {"EnterLeft", "EnterRight", "PulledOut", "Carjacker", "DeadDriver"};
    // Entries are appended, so this expects an empty list and one call per vehicle. The 5 has to
    // match the length of both arrays.
    for (int i = 0; i < 5; ++i) points.EnterFromPositions.emplace_back(NamedPoint(root, names[i], doors[i]));
    points.JumpOutPosition = NamedPoint(root, "JumpOut", Vec3(-1.6f, 0, 0));
}

void BuildMotoWreck(SceneObject& root) {
    BuildShellWreck(root, Moto().Shell, Vec3(0, 0.7f, 0), Vec3(0.45f, 0.6f, 1.6f), 200, Vec3(0, 0.8f, 0.1f));
}

// Fills the template that BuildMotorcycle stores as VehicleSpecificPrefab. It carries what goes
// with this model: its size, lean and helm angles, sounds and the rider's skeletons.
void BuildMotoPart(SceneObject& root) {
    auto& part = root.Add<game::vehicles::bikes::MotorcycleSpecific>();
    part.Name = game::vehicles::VehicleList::MotoCrosser;
    // Has to cover the wheels, which reach further than the frame: from -0.68 - 0.32 = -1.0 to
    // 0.72 + 0.32 = 1.04, or 2.04 m.
    part.MaxLength = 2.1f;
    part.MaxWidth = 0.8f;
    part.MaxHeight = 1.3f;
    part.HasRadio = false;
    part.MaxLeanAngle = 30;
    part.HelmAngle = 30;
    part.EngineSounds = {EngineLoop(EngineVoice::Sports)};
    part.GearShiftSound = GearShiftClip();
    part.BrakeSound = BrakeSqueal();
    // 0.3 above the hips, at (0, 1.28, -0.18). The next line copies this value, so it must stay
    // below this assignment.
    part.PlayerDriverStatusPosition = MotoHips + Vec3(0, 0.3f, 0);
    part.DriverStatusPosition = part.PlayerDriverStatusPosition;
    // The living and the dead rider use the same pose name and hips. They differ in node name and
    // in the last argument, which is true for the dead one.
    part.Skeleton = people::BuildRiderSkeleton(root, "Skeleton", "Motorbike", MotoHips);
    part.SkeletonDead = people::BuildRiderSkeleton(root, "SkeletonDead", "Motorbike", MotoHips, true);
}

// Gives the controller two looping spatial sources on child nodes of their own, so that engine and
// brake can sound at once with separate volumes. No clip is set here; the clips are listed on the
// motorcycle's part and its VehicleSound.
void AddEngineSources(SceneObject& root, game::vehicles::CarController& controller) {
    auto& engineSound = root.AddChild("Engine");
    auto& source = engineSound.Add<engine::AudioSource>();
    source.Spatial = true;
    source.Loop = true;
    source.Volume = 0.5f;
    source.MinDistance = 4;
    controller.EngineAudioSource = source;
    auto& brakeSound = root.AddChild("Brake");
    auto& brake = brakeSound.Add<engine::AudioSource>();
    brake.Spatial = true;
    brake.Loop = true;
    brake.Volume = 0.3f;
    brake.MinDistance = 4;
    controller.BrakeAudioSource = brake;
}

void BuildMotoController(SceneObject& root) {
    auto& controller = root.Add<game::vehicles::bikes::MotorcycleController>();
    controller.ConfigName = "Bike";
    AddEngineSources(root, controller);
}

// Assembles the whole motorcycle on an empty root: body, vehicle component, sounds, status,
// models, wheels and points. Components that refer to others are filled in after those exist, for
// example Wheels once the wheel nodes are made.
void BuildMotorcycle(SceneObject& root) {
    const int layer = engine::Layers::NameToLayer("BigDynamic");
    root.SetLayer(layer);
    auto& body = root.Add<engine::Rigidbody>();
    body.SetMass(250);
    body.Drag = 0.05f;
    body.AngularDrag = 0.5f;
    auto& bike = root.Add<game::vehicles::bikes::DrivableMotorcycle>();
    // The addresses of these templates are stored, not copies, so the templates must live at least
    // as long as anything that uses the motorcycle.
    bike.VehicleControllerPrefab = &KeptTemplate("MotorcycleController", BuildMotoController);
    bike.VehicleSpecificPrefab = &KeptTemplate("MotorcyclePart", BuildMotoPart);
    bike.MaxSpeed = 150;
    bike.Acceleration = 3;
    bike.ExitLeftMinDistance = 0.9f;
    bike.ExitRightMinDistance = 0.9f;
    bike.ExitUpMinDistance = 1.5f;
    bike.AnimateGetInOut = false;
    auto& sound = root.Add<game::vehicles::VehicleSound>();
    sound.EngineSounds = {EngineLoop(EngineVoice::Sports)};
    sound.GearShiftSound = GearShiftClip();
    bike.SoundsPrefab = sound;
    auto& status = AddStatusBody(root, Vec3(0, 0.72f, -0.02f), Vec3(0.45f, 0.56f, 1.7f), 150,
                                 &KeptTemplate("MotorcycleWreck", BuildMotoWreck));
    status.IsArmored = false;
    auto& model = root.AddChild("Model");
    model.Add<engine::MeshRenderer>(Moto().Frame, VertexGloss());
    auto& helm = model.AddChild("Helm");
    // The steering head, about which forks and bars turn. MotoHelm's mesh has its origin here and
    // subtracts the same 1.02 and 0.55 to find the hub.
    helm.SetLocalPosition(Vec3(0, 1.02f, 0.55f));
    helm.Add<engine::MeshRenderer>(Moto().Helm, VertexGloss());
    auto& steering = root.Add<game::vehicles::SteeringWheels>();
    auto& wheels = root.AddChild("Wheels");
    // Mount height of both wheels: 0.32 + 0.15 - 0.07 = 0.40, which is 0.08 above the hub height
    // the frame is drawn for. Changing radius or travel keeps the 0.07 allowance.
    const float top = MotoRadius + MotoTravel - 0.07f;
    // Just the front wheel goes into the steering list. The rear one is built the same way below,
    // but its result is left out so that it does not steer.
    steering.Wheels.emplace_back(
        AddWheel(wheels, "Front", Vec3(0, top, MotoFront), MotoRadius, MotoTravel, 35000, 3500, Moto().Wheel));
    AddWheel(wheels, "Rear", Vec3(0, top, MotoRear), MotoRadius, MotoTravel, 35000, 3500, Moto().Wheel);
    bike.Wheels = wheels;
    AddWaterSensor(root, bike, Vec3(0, 0.6f, 0));
    TwoWheelPoints(root, bike, MotoHips);
}

// --- The bicycle: a green city bike. Hubs at 0.34 m, 1.04 m apart.

constexpr float BikeRadius = 0.34f;
constexpr float BikeFront = 0.52f, BikeRear = -0.52f;
constexpr float BikeTravel = 0.1f;
const Vec3 BikeHips{0, 0.98f, -0.3f};

// Draws the frame, fork, bars and basket as one mesh in root space; unlike the motorcycle, there
// is no separate helm node.
engine::MeshData BikeFrame() {
    kit::MeshBuilder b;
    const auto frame = Rgb(0x2E8B57), dark = Rgb(0x202226), steel = Rgb(0xB8BEC6);
    // The joints that the tubes share. Saddle, stem, bars and basket are offset from seat or head,
    // so moving a joint carries its attachments along.
    const Vec3 bottom{0, 0.36f, 0}, seat{0, 0.86f, -0.2f}, head{0, 0.88f, 0.4f};
    const Vec3 rear{0, BikeRadius, BikeRear}, front{0, BikeRadius, BikeFront};
    Tube(b, {bottom, seat}, 0.025f, 6, frame);
    Tube(b, {bottom, head}, 0.028f, 6, frame);
    Tube(b, {seat + Vec3(0, -0.04f, 0.04f), head}, 0.024f, 6, frame);
    // Each side gets a chain stay, a seat stay and a fork leg. Their centre lines are 0.10 apart,
    // which leaves room for the wheel between them.
    for (float side : {-0.05f, 0.05f}) {
        Tube(b, {bottom + Vec3(side, 0, 0), rear + Vec3(side, 0, 0)}, 0.016f, 6, frame);
        Tube(b, {seat + Vec3(side, 0, 0), rear + Vec3(side, 0, 0)}, 0.016f, 6, frame);
        Tube(b, {head + Vec3(side, 0, 0), front + Vec3(side, 0, 0)}, 0.018f, 6, steel);
    }
    Tube(b, {seat, seat + Vec3(0, 0.1f, -0.02f)}, 0.016f, 6, steel);
    BevelledBox(b, seat + Vec3(0, 0.13f, -0.02f), {0.14f, 0.05f, 0.26f}, 0.02f, dark, 1);
    Tube(b, {head, head + Vec3(0, 0.14f, -0.03f)}, 0.018f, 6, steel);
    Tube(b, {head + Vec3(-0.3f, 0.16f, -0.1f), head + Vec3(0, 0.14f, -0.03f), head + Vec3(0.3f, 0.16f, -0.1f)}, 0.014f,
         6, steel);
    Box(b, head + Vec3(0.31f, 0.16f, -0.1f), {0.09f, 0.03f, 0.03f}, dark);
    Box(b, head + Vec3(-0.31f, 0.16f, -0.1f), {0.09f, 0.03f, 0.03f}, dark);
    // Crank, pedals and chain guard.
    kit::Lathe(b, bottom + Vec3(0.06f, 0, 0), {{0.1f, 0}, {0.1f, 0.012f}}, 12, steel, 0);
    // The pedals are half a turn apart: their offsets from the crank centre are exact opposites,
    // which puts them at heights 0.26 and 0.46.
    Box(b, bottom + Vec3(0.1f, -0.1f, 0.05f), {0.1f, 0.02f, 0.06f}, dark);
    Box(b, bottom + Vec3(-0.1f, 0.1f, -0.05f), {0.1f, 0.02f, 0.06f}, dark);
    Box(b, Vec3(0.07f, 0.36f, -0.26f), {0.01f, 0.08f, 0.5f}, frame);
    // Mudguards and a basket.
    BevelledBox(b, {0, BikeRadius + 0.37f, BikeRear}, {0.08f, 0.02f, 0.34f}, 0.008f, frame, 1);
    BevelledBox(b, head + Vec3(0, -0.02f, 0.18f), {0.3f, 0.2f, 0.22f}, 0.02f, Rgb(0xC9A66B), 1);
    return b.Take();
}

struct BikeAssets {
    std::shared_ptr<engine::Mesh> Frame, Wheel;
};

// Made once on first use and shared, as with Moto(). There is no wreck shell, as the bicycle
// passes no wreck template.
const BikeAssets& Bicycle() {
    static const BikeAssets made = [] {
        BikeAssets a;
        a.Frame = engine::Mesh::Create(BikeFrame());
        a.Wheel = engine::Mesh::Create(RoundWheel(BikeRadius, 0.05f, 12, 0x1E1F23, 0xC8CDD3));
        return a;
    }();
    return made;
}

// Uses the plain VehicleSpecific and sets neither sounds nor skeletons; the rider's skeleton is
// attached to the bicycle in BuildBicycle instead.
void BuildBikePart(SceneObject& root) {
    auto& part = root.Add<game::vehicles::VehicleSpecific>();
    part.Name = game::vehicles::VehicleList::Bike;
    part.MaxLength = 1.8f;
    part.MaxWidth = 0.7f;
    part.MaxHeight = 1.2f;
    part.HasRadio = false;
    part.PlayerDriverStatusPosition = BikeHips + Vec3(0, 0.3f, 0);
    part.DriverStatusPosition = part.PlayerDriverStatusPosition;
}

void BuildBikeController(SceneObject& root) {
    auto& controller = root.Add<game::vehicles::bikes::BikeController>();
    // The same config name as the motorcycle's controller, so the two share whatever is set up
    // under it.
    controller.ConfigName = "Bike";
    controller.EngineTorque = 900;
}

void BuildBicycle(SceneObject& root) {
    const int layer = engine::Layers::NameToLayer("BigDynamic");
    root.SetLayer(layer);
    auto& body = root.Add<engine::Rigidbody>();
    body.SetMass(120);
    body.Drag = 0.05f;
    body.AngularDrag = 0.5f;
    auto& bike = root.Add<game::vehicles::bikes::DrivableBike>();
    bike.VehicleControllerPrefab = &KeptTemplate("BicycleController", BuildBikeController);
    bike.VehicleSpecificPrefab = &KeptTemplate("BicyclePart", BuildBikePart);
    bike.MaxSpeed = 32;
    bike.ExitLeftMinDistance = 0.8f;
    bike.ExitRightMinDistance = 0.8f;
    bike.ExitUpMinDistance = 1.5f;
    bike.DamagingFromCollision = false;
    // The null last argument takes the place of the wreck template that the motorcycle passes.
    AddStatusBody(root, Vec3(0, 0.72f, 0), Vec3(0.35f, 0.6f, 1.3f), 80, nullptr);
    auto& model = root.AddChild("Model");
    model.Add<engine::MeshRenderer>(Bicycle().Frame, VertexGloss());
    auto& steering = root.Add<game::vehicles::SteeringWheels>();
    auto& wheels = root.AddChild("Wheels");
    // Mount height 0.34 + 0.1 - 0.05 = 0.39, which is 0.05, half the travel, above the drawn hub
    // height.
    const float top = BikeRadius + BikeTravel - 0.05f;
    steering.Wheels.emplace_back(
        AddWheel(wheels, "Front", Vec3(0, top, BikeFront), BikeRadius, BikeTravel, 40000, 3000, Bicycle().Wheel));
    AddWheel(wheels, "Rear", Vec3(0, top, BikeRear), BikeRadius, BikeTravel, 40000, 3000, Bicycle().Wheel);
    bike.Wheels = wheels;
    AddWaterSensor(root, bike, Vec3(0, 0.6f, 0));
    TwoWheelPoints(root, bike, BikeHips);
    // The rider's seated skeleton rides on the bicycle itself, as "metarig".
    SceneObject& seat = people::BuildRiderSkeleton(root, "Seat", "Motorbike", BikeHips);
    // The rig is moved from the "Seat" node to the root and then recorded. If the skeleton has no
    // child of that name, bike.metarig keeps its default and the build goes on.
    if (SceneObject* rig = seat.FindChild("metarig")) {
        rig->SetParent(&root, true);
        bike.metarig = *rig;
    }
    // The same 0.3 above the hips as the status positions in BuildBikePart; keep the two in step.
    bike.DriverStatPoint = NamedPoint(root, "DriverStatPoint", BikeHips + Vec3(0, 0.3f, 0));
}

}  // namespace

// The way in from outside. Building either vehicle also asks KeptTemplate for its controller and
// part templates, and for the motorcycle its wreck.
const engine::Template& MotorcycleTemplate() { return KeptTemplate("Motorcycle", BuildMotorcycle); }
const engine::Template& BicycleTemplate() { return KeptTemplate("Bicycle", BuildBicycle); }

}  // namespace content::vehicles
