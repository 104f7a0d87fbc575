#include "content/hero/player_body.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/camera/camera_volumes.h"
#include "content/effects/combat_effects.h"
#include "content/hero/body_setup.h"
#include "content/hero/hero_animator.h"
#include "content/hero/hero_combos.h"
#include "content/hero/super_kick_parts.h"
#include "content/hero/vehicle_entry.h"
#include "content/people/figure.h"
#include "content/people/ragdoll/ragdoll_templates.h"
#include "content/people/skeleton.h"
#include "content/weapons/hero_weapons.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/owner/player_initializer.h"
#include "game/character/player/player.h"
#include "game/character/rope/rope.h"
#include "game/character/sensors/climbing_sensors.h"
#include "game/character/sensors/player_surface_sensor.h"

namespace content::hero {
namespace {

using engine::Vec3;
using game::character::motor::AnimationController;
using game::character::player::Player;

constexpr float Mass = 75;      // kg
constexpr float Height = 2;     // m, the standing capsule
constexpr float Radius = 0.3f;  // m

void AddCapsuleAndBody(engine::SceneObject& root) {
    auto& capsule = root.Add<engine::CapsuleCollider>(Radius, Height);
    capsule.SetCenter(Vec3(0, Height / 2, 0));
    auto& body = root.Add<engine::Rigidbody>();
    body.SetMass(Mass);
    body.SetConstraints(engine::Freeze::Rotation);
    body.NeverSleep = true;
    body.Drag = 0;
}

void AddSensors(engine::SceneObject& root) {
    // On its own trigger on the "WaterSensor" layer, the only one that meets the water volumes (the
    // body's capsule never does): a ball at the hips. The ray from 1 m up, 1.2 m long: ground
    // counts only within 0.2 m below the feet.
    auto& sensor = root.AddChild("PlayerSurfaceSensor");
    sensor.SetLayer(engine::Layers::NameToLayer("WaterSensor"));
    auto& ball = sensor.Add<engine::SphereCollider>(0.25f);
    ball.SetCenter(Vec3(0, 0.9f, 0));
    ball.SetTrigger(true);
    auto& surface = sensor.Add<game::character::sensors::PlayerSurfaceSensor>();
    surface.TransformPositionOffset = Vec3(0, 1, 0);
    surface.CheckingRayLenght = 1.2f;

    // Two forward rays at chest and knee height find walls to climb.
    auto& climbing = root.AddChild("ClimbingSensors");
    auto& top = climbing.AddChild("Top");
    top.SetLocalPosition(Vec3(0, 1.7f, 0.1f));
    auto& bottom = climbing.AddChild("Bottom");
    bottom.SetLocalPosition(Vec3(0, 0.6f, 0.1f));
    auto& rays = climbing.Add<game::character::sensors::ClimbingSensors>();
    rays.TopPoint = engine::Ref<engine::SceneObject>(top);
    rays.BottomPoint = engine::Ref<engine::SceneObject>(bottom);
    rays.playerTransform = engine::Ref<engine::SceneObject>(root);

    // The camera's event volumes answer to this probe at the waist.
    AddCameraProbe(root);
}

void SetUpMotor(AnimationController& motor, engine::SceneObject& root) {
    motor.advancedSettings.GroundLayerMask = engine::Layers::Ground();
    // A landing is sensed up to 0.2 m above the ground; standing, the body settles onto it in under a
    // second (0.25 m/s), running at the pace of the run.
    motor.advancedSettings.groundStickyEffect = 2.5f;
    motor.ObstaclesLayerMask = engine::Layers::Scenery();
    motor.CharacterModel = engine::Ref<engine::SceneObject>(root.Find("metarig"));
    // A new player climbs, glides and ropes from the start; flight comes from the shop.
    motor.EnableClimbWalls = true;
    motor.useRope = true;
    motor.WallsLayerMask = engine::Layers::Climbable();
    motor.DragLayerMask = engine::Layers::Mask({"SmallDynamic", "BigDynamic", "Character"});
    motor.DoNotShootThroughThisLayerMask = engine::Layers::NoShootThrough();
}

engine::SceneObject* FindDescendant(engine::SceneObject& from, std::string_view name) {
    for (auto* child : from.Children()) {
        if (child->Name() == name) return child;
        if (auto* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

// The rope's look across its width: a dark slate rim round a bright core, so the line reads against
// the sky, the pale walls and the blue shade alike. The line shader squares the texels.
std::shared_ptr<engine::Texture> RopeSection() {
    constexpr int Width = 16;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < Width; ++y) {
        const bool rim = y < 4 || y >= Width - 4;
        // Slate 44546A against a core that the vertex colour tints.
        const engine::Vec4 texel = rim ? engine::Vec4(0x44, 0x54, 0x6A, 255) * 0.8f : engine::Vec4(255);
        for (int c = 0; c < 4; ++c) pixels.push_back(static_cast<std::uint8_t>(c == 3 ? 255 : texel[c]));
    }
    return std::make_shared<engine::Texture>(1, Width, std::move(pixels), engine::TextureFilter::Bilinear,
                                             engine::TextureWrap::Clamp);
}

// The rope's line, from the right hand's hook point: a brass cord with a dark edge, wider at its far
// end so that it keeps a few pixels where it meets a wall 30 m or more ahead.
void AddRope(AnimationController& motor, engine::SceneObject& root) {
    auto& object = root.AddChild("Rope");
    auto& line = object.Add<engine::LineRenderer>();
    line.StartWidth = 0.06f;
    line.EndWidth = 0.16f;
    // Above 1, so the core stays bright cream-brass (F6E3A8) after the screen's highlight curve.
    line.StartColor = engine::Vec4(1.25f, 1.05f, 0.6f, 1);
    line.EndColor = engine::Vec4(1.2f, 0.9f, 0.45f, 1);
    line.FacingMaterial = engine::Material::Create("Line");
    line.FacingMaterial->SetMainTexture(RopeSection());
    auto& rope = object.Add<game::character::rope::Rope>();
    rope.HookPlaceholder = engine::Ref<engine::SceneObject>(FindDescendant(root, "HookPlaceholder"));
    motor.rope = engine::Ref<game::character::rope::Rope>(rope);
}

/// Hands the motor the on-foot page's rope, sprint and flight buttons once the game's controls are
/// there: the motor hides the rope's while it cannot be shot and the sprint's while roping or
/// climbing, and a hidden button's key does nothing. A body without those controls keeps none.
class HeroButtons final : public engine::Component {
    void OnStart() override {
        auto* motor = Get<AnimationController>();
        if (!motor) return;
        auto find = [this](std::string_view path) {
            return engine::Ref<engine::SceneObject>(TheWorld().Find(std::string(ControlsPath) + std::string(path)));
        };
        if (auto rope = find("OnGroundControls/Rope")) motor->ShootRopeButtons = {rope};
        motor->SprintButton = find("OnGroundControls/Sprint");
        auto fly = find("OnGroundControls/Fly");
        auto land = find("OnFlyControls/Land");
        if (fly && land) motor->FlyInputs = {fly, land};
    }
    static constexpr std::string_view ControlsPath = "UI/Canvas/Game/Controls/Character/";
};

}  // namespace

void BuildPlayerBody(engine::SceneObject& root) {
    root.SetTag("Player");
    root.SetLayer(engine::Layers::NameToLayer("Character"));
    AddCapsuleAndBody(root);
    auto& animator = root.Add<engine::Animator>();
    animator.SetController(BuildHeroAnimator(weapons::HeroAttackHooks()));
    animator.SetSkeleton(people::PeopleSkeleton());
    people::BuildSkeleton(root);
    people::BuildFigure(root, people::HeroLook(), {.SlotRenderers = true});
    // The sensors look before the player's step reads them.
    AddSensors(root);
    auto& motor = root.Add<AnimationController>();
    auto& player = root.Add<Player>();
    // Steers the walk to a vehicle's door; off otherwise.
    root.Add<engine::NavMeshAgent>().SetEnabled(false);
    player.SetRootModel(&root);
    // A sprint empties the first bar (100) in about 12 s and a swim in 50; a jump takes 5.
    player.StaminaPerSprint = 8;
    player.StaminaPerSwim = 2;
    player.RagdollWakeUper = &people::ragdoll::WakeUpObject();
    // Used once the shop's explosive landing is bought.
    player.LandingExplosionPrefab = &effects::LandingExplosionTemplate();
    player.RagdollTemplate = &people::ragdoll::PlayerRagdoll();
    // The hero is the player's side: its hits and kills are the player's crimes and combos.
    player.Faction = game::character::damage::Faction::Player;
    // The player's owner sets the body up through it when it takes the body over.
    root.Add<game::character::owner::PlayerInitializer>();
    root.GetInChildren<game::character::sensors::PlayerSurfaceSensor>(true)->player =
        engine::Ref<game::character::damage::HitEntity>(player);
    SetUpMotor(motor, root);
    AddRope(motor, root);
    AddVehicleEntryParts(root, player);
    AddSuperKick(root);
    weapons::AddHeroWeapons(root);
    root.Add<HeroButtons>();
    // The outfit, the set-up and the scarf's cloth (its tails stream behind the running hero), and
    // the kill combos.
    AddBodySetUp(root);
    AddHeroCombos(root);
}

const engine::Template& PlayerBody() {
    static const engine::Template made{"Player", [](engine::SceneObject& root) { BuildPlayerBody(root); }};
    return made;
}

engine::SceneObject& BuildHero(engine::SceneBuilder& scene, Vec3 position, engine::Quat rotation) {
    auto& root = scene.Root("Player");
    BuildPlayerBody(root);
    root.SetPose(position, rotation);
    return root;
}

Player& InitializePlayerBody(engine::SceneObject& root) {
    root.Get<AnimationController>()->Initialization();
    auto& player = *root.Get<Player>();
    player.Initialization(true);
    return player;
}

}  // namespace content::hero
