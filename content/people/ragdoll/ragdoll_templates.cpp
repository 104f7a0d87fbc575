/*
 * Defines the ragdoll templates and the sensor and wake-up objects that go with them. The player,
 * NPC and death templates differ in look and tag but share BuildRagdoll, which joins a figure, a
 * switched-off animator and the physics parts. Each template is a function-local static, made on
 * the first call and kept, so the returned references stay valid and later calls give the same
 * object. A death ragdoll's look is found in two steps, from damage kind to RagdollLook and from
 * there to tinted hero colours.
 */
#include "content/people/ragdoll/ragdoll_templates.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "content/hero/hero_animator.h"
#include "content/people/figure.h"
#include "content/people/ragdoll/ragdoll_physics.h"
#include "content/people/skeleton.h"
#include "engine/animation/animator.h"
#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/character/ragdoll/ragdoll_status.h"
#include "game/character/ragdoll/ragdoll_wake_uper.h"
#include "game/character/sensors/character_water_sensor.h"

namespace content::people::ragdoll {
namespace {

using game::character::damage::DamageType;

constexpr const char* Untweakable = "Untweakable";
// The same layer number as RagdollLayer in ragdoll_physics.cpp, so the sensor shares the layer of
// the ragdoll's parts; change both together.
constexpr int SmallDynamicLayer = 12;
constexpr int WaterSensorLayer = 20;

/// Keeps the figure's renderer over the hips. A ragdoll's bones fly far from its root, which stays
/// where the body was knocked down, and the renderer's box is drawn round its own object; the
/// skinned mesh itself is drawn where the bones are, wherever that object stands.
class RagdollBounds final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Renderer;
    engine::Ref<engine::SceneObject> Hips;

private:
    // Runs after the frame so that it follows where the hips ended up. Only the position is
    // copied, and nothing happens while either reference is empty.
    void OnAfterFrame() override {
        if (Renderer && Hips) Renderer->SetPosition(Hips->Position());
    }
};

RagdollLook LookOfDeath(DamageType kind) {
    switch (kind) {
        case DamageType::Explosion:
            return RagdollLook::Burnt;
        case DamageType::Water:
            return RagdollLook::Soaked;
        case DamageType::Energy:
            return RagdollLook::Scorched;
        // Kinds without a look of their own leave the hero's colours unchanged.
        default:
            return RagdollLook::Plain;
    }
}

/// `rgb` moved `amount` of the way toward `toward` (sRGB channels).
std::uint32_t Toward(std::uint32_t rgb, std::uint32_t toward, float amount) {
    // Blends blue, green and red separately at shifts 0, 8 and 16; higher bits are dropped. With
    // amount 0.65, 0x804020 toward 0x1E1A18 gives 64, 39 and 27, so 0x40271B. The amount must stay
    // within 0 to 1, or a channel could leave its eight bits and spoil its neighbours.
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const float from = static_cast<float>((rgb >> shift) & 0xFF);
        const float to = static_cast<float>((toward >> shift) & 0xFF);
        out |= static_cast<std::uint32_t>(std::lround(from + (to - from) * amount)) << shift;
    }
    return out;
}

/// The hero as the way of death leaves him: sooty after a blast, dark and wet from the water,
/// greyed by an energy weapon.
FigureLook DeathLook(RagdollLook look) {
    FigureLook figure = HeroLook();
    // Changes the captured figure in place. Skin has its own amount, which is smaller than that of
    // clothes and hair in every call below.
    const auto tint = [&figure](std::uint32_t toward, float amount, float skin) {
        for (std::uint32_t* colour : {&figure.TopColor, &figure.TrimColor, &figure.LegColor, &figure.ShoeColor,
                                      &figure.AccentColor, &figure.HairColor})
            *colour = Toward(*colour, toward, amount);
        figure.Skin = Toward(figure.Skin, toward, skin);
    };
    switch (look) {
        case RagdollLook::Burnt:
            tint(0x1E1A18, 0.65f, 0.45f);
            break;
        case RagdollLook::Soaked:
            tint(0x1F2C3A, 0.4f, 0.15f);
            break;
        case RagdollLook::Scorched:
            tint(0x6E7383, 0.5f, 0.3f);
            break;
        case RagdollLook::Plain:
            break;
    }
    return figure;
}

}  // namespace

void BuildRagdoll(engine::SceneObject& root, const FigureLook& look) {
    auto& animator = root.Add<engine::Animator>();
    animator.SetSkeleton(PeopleSkeleton());
    animator.ApplyRootMotion = false;
    // Bodies move these bones, and a running animator would write to the same ones, so it starts
    // switched off.
    animator.SetEnabled(false);
    engine::SceneObject& figure = BuildFigure(root, look);
    // The figure has to be built first: the metarig is looked up under the root and used without a
    // null check.
    engine::SceneObject& metarig = *root.FindChild(RootName);
    AddRagdollPhysics(metarig);
    auto& bounds = root.Add<RagdollBounds>();
    bounds.Renderer = engine::Ref<engine::SceneObject>(figure);
    bounds.Hips = engine::Ref<engine::SceneObject>(metarig.FindChild("hips"));
}

const engine::Template& PlayerRagdoll() {
    static const engine::Template made{"PlayerRagdoll", [](engine::SceneObject& root) {
                                           root.SetTag("Player");
                                           BuildRagdoll(root, HeroLook());
                                       }};
    return made;
}

const engine::Template& NpcRagdoll() {
    static const engine::Template made{"NpcRagdoll",
                                       [](engine::SceneObject& root) { BuildRagdoll(root, PedestrianLook(7)); }};
    return made;
}

const engine::Template& DeathRagdoll(DamageType kind) {
    // The first call makes all seven templates, whichever kind is asked for.
    static const auto made = [] {
        std::array<std::unique_ptr<engine::Template>, 7> all;
        for (int i = 0; i < 7; ++i) {
            const auto type = static_cast<DamageType>(i);
            // The builder takes the kind by value, because it is kept after the loop variable is
            // gone.
            all[static_cast<std::size_t>(i)] = std::make_unique<engine::Template>(
                "DeathRagdoll" + std::string(engine::EnumName(type)),
                [type](engine::SceneObject& root) { BuildRagdoll(root, DeathLook(LookOfDeath(type))); });
        }
        return all;
    }();
    const int index = static_cast<int>(kind);
    // A kind outside 0 to 6 gets the first template instead of reading past the array; a new kind
    // needs the array and its loop enlarged.
    return *made[static_cast<std::size_t>(index >= 0 && index < 7 ? index : 0)];
}

const engine::Template& BoneSource() {
    static const engine::Template made{"BoneSource", [](engine::SceneObject& root) {
                                           root.SetTag(Untweakable);
                                           root.SetLayer(SmallDynamicLayer);
                                           // A trigger reports overlaps without pushing the bodies
                                           // around it.
                                           root.Add<engine::SphereCollider>(0.12f).SetTrigger(true);
                                       }};
    return made;
}

const engine::Template& WakeUpObject() {
    static const engine::Template made{
        "RagdollWakeUper", [](engine::SceneObject& root) {
            root.SetTag(Untweakable);
            root.SetLayer(WaterSensorLayer);
            auto& wakeUper = root.Add<game::character::ragdoll::RagdollWakeUper>();
            // Built once and shared by every wake-up object. The two lengths below belong to this
            // controller's clips, so they have to change along with it.
            static const auto getUp = content::hero::BuildGetUpAnimator();
            wakeUper.WakeUpAnimController = getUp;
            wakeUper.WakeUpFromBackAnimationLength = content::hero::GetUpFromBackLength();
            wakeUper.WakeUpFromChestAnimLength = content::hero::GetUpFromChestLength();
            auto& status = root.Add<game::character::ragdoll::RagdollStatus>();
            // A plain pointer is enough here, since the template is a static that is never
            // rebuilt.
            status.BoneSource = &BoneSource();
            root.Add<engine::SphereCollider>(0.2f).SetTrigger(true);
            auto& water = root.Add<game::character::sensors::CharacterWaterSensor>();
            status.WaterSensor = engine::Ref<game::character::sensors::CharacterWaterSensor>(water);
        }};
    return made;
}

}  // namespace content::people::ragdoll
