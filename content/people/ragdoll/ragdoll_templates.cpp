#include "content/people/ragdoll/ragdoll_templates.h"

#include <array>
#include <string>

#include "content/hero/hero_animator.h"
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
constexpr int SmallDynamicLayer = 12;
constexpr int WaterSensorLayer = 20;

RagdollLook LookOfDeath(DamageType kind) {
    switch (kind) {
        case DamageType::Explosion:
            return RagdollLook::Burnt;
        case DamageType::Water:
            return RagdollLook::Soaked;
        case DamageType::Energy:
            return RagdollLook::Scorched;
        default:
            return RagdollLook::Plain;
    }
}

}  // namespace

void BuildRagdoll(engine::SceneObject& root, RagdollLook /*look*/) {
    auto& animator = root.Add<engine::Animator>();
    animator.SetSkeleton(PeopleSkeleton());
    animator.ApplyRootMotion = false;
    animator.SetEnabled(false);
    engine::SceneObject& metarig = BuildSkeleton(root);
    AddRagdollPhysics(metarig);
}

const engine::Template& PlayerRagdoll() {
    static const engine::Template made{"PlayerRagdoll", [](engine::SceneObject& root) {
                                           root.SetTag("Player");
                                           BuildRagdoll(root);
                                       }};
    return made;
}

const engine::Template& NpcRagdoll() {
    static const engine::Template made{"NpcRagdoll", [](engine::SceneObject& root) { BuildRagdoll(root); }};
    return made;
}

const engine::Template& DeathRagdoll(DamageType kind) {
    static const auto made = [] {
        std::array<std::unique_ptr<engine::Template>, 7> all;
        for (int i = 0; i < 7; ++i) {
            const auto type = static_cast<DamageType>(i);
            all[static_cast<std::size_t>(i)] = std::make_unique<engine::Template>(
                "DeathRagdoll" + std::string(engine::EnumName(type)),
                [type](engine::SceneObject& root) { BuildRagdoll(root, LookOfDeath(type)); });
        }
        return all;
    }();
    const int index = static_cast<int>(kind);
    return *made[static_cast<std::size_t>(index >= 0 && index < 7 ? index : 0)];
}

const engine::Template& BoneSource() {
    static const engine::Template made{"BoneSource", [](engine::SceneObject& root) {
                                           root.SetTag(Untweakable);
                                           root.SetLayer(SmallDynamicLayer);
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
            static const auto getUp = content::hero::BuildGetUpAnimator();
            wakeUper.WakeUpAnimController = getUp;
            wakeUper.WakeUpFromBackAnimationLength = content::hero::GetUpFromBackLength();
            wakeUper.WakeUpFromChestAnimLength = content::hero::GetUpFromChestLength();
            auto& status = root.Add<game::character::ragdoll::RagdollStatus>();
            status.BoneSource = &BoneSource();
            root.Add<engine::SphereCollider>(0.2f).SetTrigger(true);
            auto& water = root.Add<game::character::sensors::CharacterWaterSensor>();
            status.WaterSensor = engine::Ref<game::character::sensors::CharacterWaterSensor>(water);
        }};
    return made;
}

}  // namespace content::people::ragdoll
