/*
 * Builds engine templates for the cars in the vehicle table, together with the meshes and
 * materials they share. The public functions look up a table entry and pass a build function to
 * Keep, which makes a template on the first request for a name and returns the stored one
 * afterwards. BuildCar ties the rest together: it stores plain pointers to the controller, part,
 * wreck and smoke templates, which is why those live in static storage. The car, its lent part and
 * its wreck take their meshes from the same cached set, so doors and wheels match across all
 * three.
 */
#include "content/vehicles/car_templates.h"

#include <fmt/format.h>
#include <map>
#include <memory>
#include <string>

#include "content/effects/combat_effects.h"
#include "content/effects/effect_textures.h"
#include "content/kit/colour.h"
#include "content/kit/mesh_builder.h"
#include "content/people/rider_skeleton.h"
#include "content/vehicles/car_body.h"
#include "content/vehicles/vehicle_sounds.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/audio/audio_source.h"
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
#include "game/vehicles/car_door_animator.h"
#include "game/vehicles/cars/car_controller.h"
#include "game/vehicles/cars/drivable_car.h"
#include "game/vehicles/damage/destroyed_car.h"
#include "game/vehicles/damage/vehicle_status.h"
#include "game/vehicles/simple_wheel_controller.h"
#include "game/vehicles/vehicle_parts.h"
#include "game/vehicles/vehicle_specific.h"

namespace content::vehicles {

using engine::SceneObject;
using engine::Vec3;
using engine::Vec4;
using game::vehicles::VehicleStatus;

namespace {

int Layer(const char* name) { return engine::Layers::NameToLayer(name); }

// Cars of the same colour share one material, so a change made to the returned material shows on
// all of them. Indexing the map inserts an empty pointer for a new colour, and the reference to it
// lets the block below fill that slot in place.
std::shared_ptr<engine::Material> PaintMaterial(std::uint32_t paint) {
    static std::map<std::uint32_t, std::shared_ptr<engine::Material>> made;
    auto& material = made[paint];
    if (!material) {
        material = engine::Material::Create("Diffuse");
        material->SetColor(kit::Rgb(paint));
        material->SetFloat("_Gloss", 0.55f);
        // The marker becomes part of the material's name. The colour is padded to six hex digits,
        // so 0x00FF10 gives "Paint 00FF10" followed by the marker.
        material->Name = fmt::format("Paint {:06X} {}", paint, game::vehicles::DrivableVehicle::ColoredMarker);
    }
    return material;
}

/// The glass and livery: blended, so the panes' vertex alpha lets the driver show through.
std::shared_ptr<engine::Material> Glass() {
    static auto material = [] {
        auto m = engine::Material::Create("Transparent");
        m->SetFloat("_Gloss", 0.55f);
        return m;
    }();
    return material;
}

std::shared_ptr<engine::Material> Matte() {
    static auto material = engine::Material::Create("Diffuse");
    return material;
}

// Keyed by the exact emission value, so each different float makes another material. The callers
// here pass the literals 0.85 and 1.0, which gives two.
std::shared_ptr<engine::Material> Lamp(float emission) {
    static std::map<float, std::shared_ptr<engine::Material>> made;
    auto& material = made[emission];
    if (!material) {
        material = engine::Material::Create("Diffuse");
        material->SetFloat("_Emission", emission);
    }
    return material;
}

// Joins several parts into one mesh with a submesh for each range that Combine reports. A
// renderer's materials must be listed in the order of the parts given here.
std::shared_ptr<engine::Mesh> MeshOf(std::vector<engine::MeshData> parts) {
    std::vector<kit::SubRange> ranges;
    engine::MeshData all = kit::Combine(parts, ranges);
    std::vector<engine::SubMesh> sub;
    sub.reserve(ranges.size());
    for (const auto& r : ranges) sub.push_back({r.First, r.Count});
    return engine::Mesh::Create(std::move(all), std::move(sub));
}

// The meshes of one table entry. Body carries several submeshes and needs a list of materials; the
// others are drawn with a single one.
struct CarAssets {
    std::shared_ptr<engine::Mesh> Body, WheelLeft, WheelRight, DoorLeft, DoorRight, Brake, Wreck;
};

// Builds the meshes on the first request for a name and hands out the cached set after that. The
// returned reference stays good when more cars are added, because a std::map does not move its
// elements.
const CarAssets& AssetsOf(const VehicleSpec& spec) {
    static std::map<std::string, CarAssets> made;
    auto [it, fresh] = made.try_emplace(spec.Name);
    if (fresh) {
        CarMeshes meshes = BuildCarMeshes(spec);
        it->second.Body =
            MeshOf({std::move(meshes.Paint), std::move(meshes.Glass), std::move(meshes.Trim), std::move(meshes.Lamps)});
        // The flag selects the left or right form of the wheel. The builders below choose between
        // the two by the sign of the wheel's x.
        it->second.WheelLeft = engine::Mesh::Create(BuildWheelMesh(spec.WheelRadius, false));
        it->second.WheelRight = engine::Mesh::Create(BuildWheelMesh(spec.WheelRadius, true));
        it->second.DoorLeft = engine::Mesh::Create(BuildDoorPanel(spec, -1));
        it->second.DoorRight = engine::Mesh::Create(BuildDoorPanel(spec, 1));
        it->second.Brake = engine::Mesh::Create(BuildBrakeLights(spec));
        it->second.Wreck = engine::Mesh::Create(BuildWreckMesh(spec));
    }
    return it->second;
}

// The order of the tests decides cars that fit several. Mass 2100 with top speed 150 is Big, not
// Sports; mass 1200 with top speed 130 is Sports, not Small; mass 1250 with top speed 120 passes
// all three tests and is a Saloon.
EngineVoice VoiceOf(const VehicleSpec& spec) {
    if (spec.Mass >= 2000) return EngineVoice::Big;
    if (spec.MaxSpeed >= 130) return EngineVoice::Sports;
    if (spec.Mass < 1250) return EngineVoice::Small;
    return EngineVoice::Saloon;
}

// Adds an empty child as a position marker, placed relative to `root`, and returns it so that the
// caller can store a reference to it.
SceneObject& Point(SceneObject& root, const char* name, Vec3 at) {
    auto& point = root.AddChild(name);
    point.SetLocalPosition(at);
    return point;
}

// The child sits at the hinge, so turning that child swings the door about the hinge and not about
// the car's middle. The closed doors and the part's moving doors both come from here, which keeps
// their place and colour identical when one set replaces the other.
engine::MeshRenderer& DoorRenderer(SceneObject& parent, const char* name, const VehicleSpec& spec, float side,
                                   const std::shared_ptr<engine::Mesh>& mesh) {
    auto& hinge = parent.AddChild(name);
    hinge.SetLocalPosition(DoorHinge(spec, side));
    return hinge.Add<engine::MeshRenderer>(mesh, PaintMaterial(DoorColour(spec)));
}

// --- The car.

void BuildCar(SceneObject& root, const VehicleSpec& spec) {
    const int bigDynamic = Layer("BigDynamic");
    const CarAssets& assets = AssetsOf(spec);
    root.SetLayer(bigDynamic);
    auto& body = root.Add<engine::Rigidbody>();
    body.SetMass(spec.Mass);
    body.Drag = spec.Drag;
    body.AngularDrag = 0.05f;
    auto& car = root.Add<game::vehicles::DrivableCar>();
    car.VehicleControllerPrefab = &CarControllerTemplate();
    car.VehicleSpecificPrefab = &CarPartTemplate(spec.Name);
    car.MaxSpeed = spec.MaxSpeed;
    car.Acceleration = spec.Acceleration;
    car.ExitLeftMinDistance = spec.ExitLeft;
    car.ExitRightMinDistance = spec.ExitRight;
    car.ExitUpMinDistance = spec.ExitUp;
    auto& sound = root.Add<game::vehicles::VehicleSound>();
    // BuildPart derives its engine loop and gear clip from the same spec in the same way, so the
    // car and its part agree on the sound.
    sound.EngineSounds = {EngineLoop(VoiceOf(spec))};
    sound.GearShiftSound = GearShiftClip();
    car.SoundsPrefab = sound;
    auto& steering = root.Add<game::vehicles::SteeringWheels>();

    // Body: the status's collider, the source box.
    auto& hull = root.AddChild("Body");
    hull.SetLayer(bigDynamic);
    // This box must exist before the source component at the end of this block, which stores a
    // reference to it.
    auto& box = hull.Add<engine::BoxCollider>(spec.Body.Size);
    box.SetCenter(spec.Body.Center);
    auto& status = hull.Add<VehicleStatus>();
    // Both values are set so that the car starts at full health.
    status.Health.Max = spec.Health;
    status.Health.Current = spec.Health;
    // The wreck is found by the same table name, so it takes over this car's shell, wheels and
    // mass.
    status.DestroyReplace = &CarWreckTemplate(spec.Name);
    status.Explosion = &content::effects::RagdollExplosionTemplate();
    status.SmokePoint = Point(hull, "SmokePoint", spec.SmokePoint);
    status.CarSmokes = {{VehicleStatus::SmokeState::Low, &SmokeTemplate(1)},
                        {VehicleStatus::SmokeState::Medium, &SmokeTemplate(2)},
                        {VehicleStatus::SmokeState::Critical, &SmokeTemplate(3)}};
    hull.Add<game::vehicles::VehicleSource>().sourceCollider = box;

    // The substrate it rests on while parked.
    auto& substrate = root.AddChild("Substrate");
    substrate.SetLayer(bigDynamic);
    substrate.Add<engine::BoxCollider>(spec.Substrate.Size).SetCenter(spec.Substrate.Center);
    car.VehicleSubstrateColider = substrate;

    // The model, painted through its first material.
    auto& model = root.AddChild("Model");
    // The four materials line up with the submeshes in the order AssetsOf joins them: paint,
    // glass, trim, lamps. Reordering one list without the other would, for example, put the glow
    // on the trim.
    auto& renderer = model.Add<engine::MeshRenderer>(
        assets.Body, std::vector{PaintMaterial(spec.Paint), Glass(), Matte(), Lamp(0.85f)});
    car.BodyRenderers.emplace_back(renderer);

    // Closed doors, shown while no part is lent.
    auto& simple = root.AddChild("SimpleModel");
    // The closed doors join the body in the same list, which then holds three renderers.
    car.BodyRenderers.emplace_back(DoorRenderer(simple, "LeftDoor", spec, -1, assets.DoorLeft));
    car.BodyRenderers.emplace_back(DoorRenderer(simple, "RightDoor", spec, 1, assets.DoorRight));
    car.SimpleModel = simple;
    for (std::uint32_t paint : spec.Paints) car.BodyMaterials.push_back(PaintMaterial(paint));
    // True only when the table entry lists at least one alternative paint, so this has to follow
    // the loop that fills the list.
    car.Tuning = !car.BodyMaterials.empty();

    // Wheels: colliders with their models; fake ones for the parked car on its substrate.
    auto& wheels = root.AddChild("Wheels");
    auto& fake = root.AddChild("FakeWheels");
    auto& fakeWheels = fake.Add<game::vehicles::FakeWheels>();
    // The index carries meaning: 0 and 1 are the front pair, 2 and 3 the rear. The table's wheels
    // must follow this order and number no more than four.
    const char* names[] = {"FrontLeft", "FrontRight", "RearLeft", "RearRight"};
    // Hub height at which a wheel's lowest point is level with the underside of the substrate box.
    // With a centre at 0.3, a height of 0.4 and a radius of 0.32, the underside is at 0.1 and the
    // hub at 0.42.
    const float restHub = spec.Substrate.Center.y - spec.Substrate.Size.y / 2 + spec.WheelRadius;
    for (std::size_t i = 0; i < spec.Wheels.size(); ++i) {
        // A wheel at exactly x = 0 counts as left.
        const bool right = spec.Wheels[i].x > 0;
        auto& w = wheels.AddChild(names[i]);
        w.SetLocalPosition(spec.Wheels[i]);
        auto& collider = w.Add<engine::WheelCollider>();
        collider.Radius = spec.WheelRadius;
        collider.SuspensionDistance = spec.Suspension;
        collider.Spring = spec.Spring;
        collider.Damper = spec.Damper;
        collider.ForwardGrip = spec.ForwardGrip;
        // Only the rear pair is scaled. A sideways grip of 2.0 with a rear share of 0.9 leaves 2.0
        // in front and gives 1.8 behind.
        collider.SidewaysGrip = spec.SidewaysGrip * (i >= 2 ? spec.RearGripShare : 1.0f);
        auto& shown = w.AddChild("Model");
        shown.Add<engine::MeshRenderer>(right ? assets.WheelRight : assets.WheelLeft, Matte());
        w.Add<game::vehicles::SimpleWheelController>();
        // Only the front pair is handed to the steering.
        if (i < 2) steering.Wheels.emplace_back(collider);
        auto& still = fake.AddChild(names[i]);
        // The still wheel keeps the real wheel's x and z but takes the resting height, since it
        // has no suspension to set it.
        still.SetLocalPosition(Vec3(spec.Wheels[i].x, restHub, spec.Wheels[i].z));
        still.Add<engine::MeshRenderer>(right ? assets.WheelRight : assets.WheelLeft, Matte());
        fakeWheels.FakeWheelsArray.emplace_back(still);
    }
    car.Wheels = wheels;
    car.FakeWheels = fakeWheels;
    // The car starts on its real wheels, with the still set hidden.
    fake.SetActive(false);

    // Water sensor and points.
    auto& water = root.AddChild("WaterSensor");
    water.SetLayer(Layer("WaterSensor"));
    // Centred at the height of the body box's middle, so on an upright car a surface more than 0.3
    // below that height does not touch the sphere.
    water.SetLocalPosition(Vec3(0, spec.Body.Center.y, 0));
    water.Add<engine::SphereCollider>(0.3f).SetTrigger(true);
    car.WaterSensor = water.Add<game::character::sensors::WaterSensor>();
    auto& points = car.VehiclePoints;
    points.CenterOfMass = Point(root, "CenterOfMass", spec.CenterOfMass);
    points.DriverPosition = Point(root, "DriverPosition", spec.Driver);
    points.TrafficDriverPosition = Point(root, "TrafficDriverPosition", spec.TrafficDriver);
    // The position in the list tells what a point is for, so the table must keep this order and
    // give no more than five. The helicopter fills its list in the same order.
    const char* doors[] = {"EnterLeft", "EnterRight", "PulledOut", "Carjacker", "DeadDriver"};
    for (std::size_t i = 0; i < spec.EnterFrom.size(); ++i) {
        auto& p = Point(root, doors[i], spec.EnterFrom[i]);
        // Door points look the way the body stands at the door: along the car.
        points.EnterFromPositions.emplace_back(p);
    }
    points.JumpOutPosition = Point(root, "JumpOut", spec.JumpOut);
}

// --- The part lent while driving or while a door moves.

void BuildPart(SceneObject& root, const VehicleSpec& spec) {
    const CarAssets& assets = AssetsOf(spec);
    auto& part = root.Add<game::vehicles::CarSpecific>();
    part.Name = spec.Model;
    part.MaxLength = spec.Shape.Length;
    part.MaxWidth = spec.Shape.Width;
    // Belt height plus roof height gives the whole car: a belt of 0.9 and a roof of 0.5 make 1.4.
    part.MaxHeight = spec.Shape.Belt + spec.Shape.Roof;
    part.GetOutAnimationTime = 1.6f;
    part.PitchOffset = spec.PitchOffset;
    part.EngineSounds = {EngineLoop(VoiceOf(spec))};
    part.GearShiftSound = GearShiftClip();
    part.BrakeSound = BrakeSqueal();
    // Both status positions sit 0.45 above a seat point: the player's above the driver's seat
    // point, the other above the traffic driver's.
    part.PlayerDriverStatusPosition = spec.Driver + Vec3(0, 0.45f, 0);
    part.DriverStatusPosition = spec.TrafficDriver + Vec3(0, 0.45f, 0);
    auto& animator = root.Add<game::vehicles::CarDoorAnimator>();
    // Copied from the part, so the door's cycle lasts as long as the get-out animation. It must
    // come after that time is set.
    animator.CycleTime = part.GetOutAnimationTime;
    auto& left = DoorRenderer(root, "LeftDoor", spec, -1, assets.DoorLeft);
    auto& right = DoorRenderer(root, "RightDoor", spec, 1, assets.DoorRight);
    // The animator gets the hinge objects, while the part's renderer list below gets the renderers
    // on them.
    animator.LeftDoor = left.Owner();
    animator.RightDoor = right.Owner();
    part.CarAnimator = animator;
    part.BodyRenderers = {left, right};
    auto& brake = root.AddChild("BrakeLights");
    // Drawn at full emission against 0.85 for the lamps in the body mesh, so the brake lights
    // stand out. The object starts inactive, which keeps them dark until it is switched on.
    brake.Add<engine::MeshRenderer>(assets.Brake, Lamp(1.0f));
    brake.SetActive(false);
    part.Taillights = {brake};
    // The rider's seat: the skeleton root and hips the entry blends the driver onto.
    // A whole seated body (and a slumped one for a driver shot at the wheel), so a seated figure
    // shows its arms on the wheel and its feet at the pedals.
    part.Skeleton = people::BuildRiderSkeleton(root, "Skeleton", "Car", spec.Driver + Vec3(0, 0.1f, 0));
    // The slumped body uses the traffic driver's seat point, not the player's, with the same lift
    // of 0.1.
    part.SkeletonDead =
        people::BuildRiderSkeleton(root, "SkeletonDead", "Car", spec.TrafficDriver + Vec3(0, 0.1f, 0), true);
}

// --- The wreck: the burnt shell on its own body, its wheels loose beside it.

void BuildWreck(SceneObject& root, const VehicleSpec& spec) {
    const CarAssets& assets = AssetsOf(spec);
    root.SetLayer(Layer("BigDynamic"));
    auto& body = root.Add<engine::Rigidbody>();
    // The wreck weighs four fifths of the car: 1500 becomes 1200.
    body.SetMass(spec.Mass * 0.8f);
    body.Drag = 0.1f;
    body.AngularDrag = 0.5f;
    auto& shell = root.AddChild("Shell");
    shell.SetLayer(Layer("BigDynamic"));
    // Keeps the footprint but lowers the top. A box centred at 0.7 and 1.0 high spans 0.2 to 1.2;
    // scaled, it is centred at 0.63 and 0.85 high and spans about 0.2 to 1.06, so the underside
    // hardly moves.
    shell.Add<engine::BoxCollider>(spec.Body.Size * Vec3(1, 0.85f, 1)).SetCenter(spec.Body.Center * Vec3(1, 0.9f, 1));
    shell.Add<engine::MeshRenderer>(assets.Wreck, Matte());
    auto& wreck = root.Add<game::vehicles::DestroyedCar>();
    // Still smouldering.
    auto& smoke = root.AddChild("Smoke");
    smoke.SetLocalPosition(spec.SmokePoint);
    auto& puff = smoke.Add<engine::ParticleSystem>();
    puff.FacingMaterial = effects::EffectMaterial(effects::EffectShape::Puff);
    // At 8 a second for 2.5 seconds, about 20 puffs are alive at once. They grow, fade to clear
    // and are lifted by the upward gravity set below.
    puff.RatePerSecond = 8;
    puff.Lifetime = 2.5f;
    puff.Speed = 1.5f;
    puff.Spread = 20;
    puff.StartSize = 0.6f;
    puff.EndSize = 2.2f;
    puff.StartColor = Vec4(0.08f, 0.07f, 0.07f, 0.7f);
    puff.EndColor = Vec4(0.2f, 0.2f, 0.2f, 0);
    puff.Gravity = Vec3(0, 0.8f, 0);
    for (std::size_t i = 0; i < spec.Wheels.size(); ++i) {
        const bool right = spec.Wheels[i].x > 0;
        // Wheels on the same side share a name, so a lookup by name cannot tell front from rear.
        // The wreck's lists hold them separately.
        auto& w = root.AddChild(right ? "WheelRight" : "WheelLeft");
        w.SetLayer(Layer("SmallDynamic"));
        // Moved out by a twentieth, so a hub at 0.8 goes to 0.84, away from the shell. Its height
        // is one radius, which rests the wheel on the wreck's base plane.
        w.SetLocalPosition(Vec3(spec.Wheels[i].x * 1.05f, spec.WheelRadius, spec.Wheels[i].z));
        w.Add<engine::SphereCollider>(spec.WheelRadius);
        w.Add<engine::MeshRenderer>(right ? assets.WheelRight : assets.WheelLeft, Matte());
        // Each wheel has its own rigid body, filed below under its side.
        auto& wheelBody = w.Add<engine::Rigidbody>();
        wheelBody.SetMass(20);
        wheelBody.AngularDrag = 1;
        (right ? wreck.RightWheels : wreck.LeftWheels).emplace_back(wheelBody);
    }
    wreck.WheelPushStrength = 6;
}

// --- Smoke stages.

void BuildSmoke(SceneObject& root, int stage) {
    // Makes one emitter. The stages differ in the arguments; spread, drag and the way the particle
    // limit is worked out are common to all of them.
    auto add = [&](const char* name, effects::EffectShape shape, float rate, float life, float speed, float start,
                   float end, Vec4 from, Vec4 to, Vec3 gravity) {
        auto& o = root.AddChild(name);
        auto& p = o.Add<engine::ParticleSystem>();
        p.FacingMaterial = effects::EffectMaterial(shape);
        p.PlayOnEnable = true;
        p.RatePerSecond = rate;
        p.Lifetime = life;
        p.Speed = speed;
        p.Spread = 18;
        p.StartSize = start;
        p.EndSize = end;
        p.StartColor = from;
        p.EndColor = to;
        p.Gravity = gravity;
        p.Drag = 0.3f;
        // About rate times life particles are alive at once; half as many again plus 8 leaves room
        // above that. The fire's 30 a second for 0.55 seconds gives 24.75, cut to 24, plus 8, so
        // 32.
        p.MaxParticles = static_cast<int>(rate * life * 1.5f) + 8;
    };
    const Vec3 rise{0, 0.6f, 0};
    // A stage outside 1 to 3 would add no emitter at all. SmokeTemplate passes only those three.
    if (stage == 1)
        add("Smoke", effects::EffectShape::Puff, 5, 1.8f, 1.0f, 0.25f, 1.0f, Vec4(0.85f, 0.85f, 0.85f, 0.45f),
            Vec4(0.9f, 0.9f, 0.9f, 0), rise);
    if (stage == 2)
        add("Smoke", effects::EffectShape::Puff, 12, 2.2f, 1.4f, 0.35f, 1.6f, Vec4(0.35f, 0.34f, 0.33f, 0.65f),
            Vec4(0.5f, 0.5f, 0.5f, 0), rise);
    if (stage == 3) {
        add("Smoke", effects::EffectShape::Puff, 18, 2.4f, 1.8f, 0.45f, 2.0f, Vec4(0.06f, 0.05f, 0.05f, 0.8f),
            Vec4(0.15f, 0.15f, 0.15f, 0), rise);
        // Unlike the smoke, the flames shrink as they age, last about half a second and rise under
        // a stronger lift.
        add("Fire", effects::EffectShape::Glow, 30, 0.55f, 1.2f, 0.55f, 0.15f, Vec4(1.0f, 0.62f, 0.18f, 0.95f),
            Vec4(0.9f, 0.2f, 0.05f, 0), Vec3(0, 1.5f, 0));
    }
}

// The name is both the key and the template's own name. Once a slot is filled the build function
// passed in is ignored, so within one store a name must stand for one build. The template sits
// behind a pointer, so its address holds while the store grows.
template <class Build>
const engine::Template& Keep(std::map<std::string, std::unique_ptr<engine::Template>>& store, const std::string& name,
                             Build build) {
    auto& slot = store[name];
    if (!slot) slot = std::make_unique<engine::Template>(name, build);
    return *slot;
}

}  // namespace

// The views point into the table's own strings, so they are good only while the table lives.
// Looping by reference matters: a view into a copied entry would outlast it.
std::vector<std::string_view> CarNames() {
    std::vector<std::string_view> names;
    for (const auto& spec : VehicleTable()) names.push_back(spec.Name);
    return names;
}

const engine::Template& CarTemplate(std::string_view name) {
    // Kept for the whole run (never destroyed: the template library may go first at exit).
    static auto& made = *new std::map<std::string, std::unique_ptr<engine::Template>>;
    const VehicleSpec& spec = VehicleSpecOf(name);
    // The build function holds a reference to the table entry, not a copy, so the entry must stay
    // in place for as long as this template can be built from.
    return Keep(made, spec.Name, [&spec](SceneObject& root) { BuildCar(root, spec); });
}

const engine::Template& CarPartTemplate(std::string_view name) {
    // Kept for the whole run (never destroyed: the template library may go first at exit).
    static auto& made = *new std::map<std::string, std::unique_ptr<engine::Template>>;
    const VehicleSpec& spec = VehicleSpecOf(name);
    // The suffix gives the part a template name different from its car's: "Van" would give
    // "VanPart".
    return Keep(made, spec.Name + "Part", [&spec](SceneObject& root) { BuildPart(root, spec); });
}

const engine::Template& CarWreckTemplate(std::string_view name) {
    // Kept for the whole run (never destroyed: the template library may go first at exit).
    static auto& made = *new std::map<std::string, std::unique_ptr<engine::Template>>;
    const VehicleSpec& spec = VehicleSpecOf(name);
    return Keep(made, spec.Name + "Wreck", [&spec](SceneObject& root) { BuildWreck(root, spec); });
}

// Nothing here depends on a table entry, so one controller template serves all the cars. Its two
// sources loop and are placed in space, but get no clip here; the clips are set on the car's sound
// component and on its part.
const engine::Template& CarControllerTemplate() {
    static const engine::Template made{"CarController", [](SceneObject& root) {
                                           auto& controller = root.Add<game::vehicles::CarController>();
                                           auto& engineSound = root.AddChild("Engine");
                                           auto& source = engineSound.Add<engine::AudioSource>();
                                           source.Spatial = true;
                                           source.Loop = true;
                                           source.Volume = 0.55f;
                                           source.MinDistance = 4;
                                           controller.EngineAudioSource = source;
                                           auto& brakeSound = root.AddChild("Brake");
                                           auto& brake = brakeSound.Add<engine::AudioSource>();
                                           brake.Spatial = true;
                                           brake.Loop = true;
                                           brake.Volume = 0.35f;
                                           brake.MinDistance = 4;
                                           controller.BrakeAudioSource = brake;
                                       }};
    return made;
}

// Values outside 1 to 3 are clamped: 0 gives the light smoke and 5 the critical one.
const engine::Template& SmokeTemplate(int stage) {
    static const engine::Template low{"CarSmokeLow", [](SceneObject& root) { BuildSmoke(root, 1); }};
    static const engine::Template medium{"CarSmokeMedium", [](SceneObject& root) { BuildSmoke(root, 2); }};
    static const engine::Template critical{"CarSmokeCritical", [](SceneObject& root) { BuildSmoke(root, 3); }};
    return stage <= 1 ? low : stage == 2 ? medium : critical;
}

}  // namespace content::vehicles
