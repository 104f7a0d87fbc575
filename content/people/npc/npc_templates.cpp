/*
 * Builds the templates for the civilians, their ragdolls and the two controllers they switch
 * between, each made once on first use and then kept until the program ends. A civilian goes
 * together in a fixed order on one root object: physics body and animator, then skeleton and
 * figure, then the links that look bones up by path, and last the NPC parts that refer to all of
 * these. PerLook holds one template per look and wraps any index into range. A civilian keeps
 * plain pointers to its ragdoll and controller templates, which stay valid because those live in
 * function statics.
 */
#include "content/people/npc/npc_templates.h"

#include <array>
#include <memory>
#include <string>

#include "content/people/npc/calm_animator.h"
#include "content/people/npc/civilian_looks.h"
#include "content/people/ragdoll/ragdoll_templates.h"
#include "content/people/skeleton.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/character/sensors/character_water_sensor.h"
#include "game/city/people/base_npc.h"
#include "game/city/people/dummy_npc_sensor.h"
#include "game/city/people/humanoid_status_npc.h"
#include "game/city/people/pedestrian_humanoid_controller.h"
#include "game/city/people/simple_humanoid_controller.h"
#include "game/city/people/specific_npc_links.h"
#include "game/city/people/talking_object.h"

namespace content::people::npc {
namespace {

using engine::Vec3;
namespace people = game::city::people;
using people::NPCControllerType;

constexpr float Mass = 70;       // kg
constexpr float Height = 1.8f;   // m
constexpr float Radius = 0.28f;  // m
constexpr float Health = 100;

// A bone path that finds nothing leaves its link as an empty Ref instead of dereferencing null.
template <class T>
engine::Ref<T> RefTo(T* object) {
    return object ? engine::Ref<T>(*object) : engine::Ref<T>();
}

// `look` arrives from PerLook already within 0..11, and the same number picks the figure and the
// ragdoll, so the two match.
void BuildCivilian(engine::SceneObject& root, int look) {
    root.SetLayer(engine::Layers::NameToLayer("Character"));
    auto& capsule = root.Add<engine::CapsuleCollider>(Radius, Height);
    // Raised by half the height, 0.9 m, so that the capsule's foot is at the object's origin and a
    // person placed on a point stands on it.
    capsule.SetCenter(Vec3(0, Height / 2, 0));
    auto& body = root.Add<engine::Rigidbody>();
    body.SetMass(Mass);
    // Collisions may push the body but not tip it over; turning is left to the code that drives
    // it.
    body.SetConstraints(engine::Freeze::Rotation);
    body.Drag = 0;
    auto& animator = root.Add<engine::Animator>();
    animator.SetSkeleton(PeopleSkeleton());
    animator.SetController(BuildCalmAnimator());
    animator.ApplyRootMotion = true;
    // The bones have to exist before the Find calls below, or every link would stay empty.
    BuildSkeleton(root);
    BuildFigure(root, CivilianLook(look));

    auto& links = root.Add<people::SpecificNPCLinks>();
    links.Hips = RefTo(root.Find(std::string(HipsPath)));
    links.Head = RefTo(root.Find(std::string(HeadPath)));
    links.LeftHand = RefTo(root.Find(std::string(LeftHandPath)));
    links.RightHand = RefTo(root.Find(std::string(RightHandPath)));
    // Looks 0, 3, 6 and 9 are cowards, the other eight are neutral.
    links.SmartActionType =
        look % 3 == 0 ? game::city::people::ActionType::Coward : game::city::people::ActionType::Neutral;

    auto& voice = root.AddChild("Voice");
    voice.Add<engine::AudioSource>();
    auto& phrases = voice.Add<people::TalkingObject>();

    auto& water = root.AddChild("WaterSensor");
    water.SetLayer(engine::Layers::NameToLayer("WaterSensor"));
    water.Add<engine::SphereCollider>(0.2f).SetTrigger(true);
    // One sensor serves two readers: the status holds it under this type, the NPC under the base
    // type WaterSensor.
    auto& waterSensor = water.Add<game::character::sensors::CharacterWaterSensor>();

    auto& npc = root.Add<people::HumanoidNPC>();
    auto& status = root.Add<people::HumanoidStatusNPC>();
    status.Faction = game::character::damage::Faction::Civilian;
    status.MainCollider = engine::Ref<engine::Collider>(capsule);
    status.Health.Setup(Health, Health);
    status.SetNPCShootVectorOffset(Vec3(0, 1.4f, 0));
    status.Ragdoll = &CivilianRagdoll(look);
    status.RagdollWakeUper = &ragdoll::WakeUpObject();
    status.RagdollDestroyTimeValue = 8;
    status.WaterSensor = engine::Ref<game::character::sensors::CharacterWaterSensor>(waterSensor);

    npc.Controllers = {{NPCControllerType::Simple, &SimpleControllerTemplate()},
                       {NPCControllerType::Pedestrian, &PedestrianControllerTemplate()}};
    // Standing is the template's default; people spawned for the sidewalks are switched to
    // Pedestrian once they leave the pool.
    npc.QuietControllerType = NPCControllerType::Simple;
    npc.NPCRigidbody = engine::Ref<engine::Rigidbody>(body);
    npc.NPCAnimator = engine::Ref<engine::Animator>(animator);
    npc.RootModel = engine::Ref<engine::SceneObject>(root);
    npc.SpecificNpcLinks = engine::Ref<people::SpecificNPCLinks>(links);
    npc.StatusNpc = engine::Ref<people::BaseStatusNPC>(status);
    npc.NPCPhrases = engine::Ref<people::TalkingObject>(phrases);
    npc.WaterSensor = engine::Ref<game::character::sensors::WaterSensor>(waterSensor);
}

/// The trigger a stride ahead of the walker, at knee to chest height.
void AddFrontSensor(engine::SceneObject& root, people::SimpleHumanoidController& controller) {
    auto& sensor = root.AddChild("FrontSensor");
    sensor.SetLayer(engine::Layers::NameToLayer("WalkerSensor"));
    sensor.SetLocalPosition(Vec3(0, 1.0f, 0.75f));
    // Read as full sizes, the box reaches from 0.6 to 1.4 m up and from 0.5 to 1.0 m ahead, clear
    // of the walker's own capsule of radius 0.28.
    sensor.Add<engine::BoxCollider>(Vec3(0.5f, 0.8f, 0.5f)).SetTrigger(true);
    // Kinematic, so that neither gravity nor contacts move the sensor away from its place in front
    // of the walker.
    sensor.Add<engine::Rigidbody>().SetKinematic(true);
    controller.ObstacleSensor = engine::Ref<people::DummyNPCSensor>(sensor.Add<people::DummyNPCSensor>());
}

// Controller must be SimpleHumanoidController or derive from it, since AddFrontSensor fills that
// class's ObstacleSensor.
template <class Controller>
std::unique_ptr<engine::Template> ControllerTemplate(const char* name) {
    return std::make_unique<engine::Template>(name, [](engine::SceneObject& root) {
        auto& controller = root.Add<Controller>();
        AddFrontSensor(root, controller);
    });
}

template <class Build>
const engine::Template& PerLook(const char* prefix, int look, Build build) {
    // The static belongs to one instantiation, and each caller's lambda has a type of its own, so
    // civilians and ragdolls get separate arrays. Prefix and build are read on the first call
    // only: passing another prefix later with the same Build type would change nothing.
    static const auto made = [prefix, build] {
        std::array<std::unique_ptr<engine::Template>, CivilianLookCount> all;
        for (int i = 0; i < CivilianLookCount; ++i)
            all[static_cast<std::size_t>(i)] =
                std::make_unique<engine::Template>(std::string(prefix) + std::string(CivilianLookName(i)),
                                                   [i, build](engine::SceneObject& root) { build(root, i); });
        return all;
    }();
    // The second modulo brings negative indices into range: -1 gives (-1 + 12) % 12 = 11, and 14
    // gives 2.
    return *made[static_cast<std::size_t>(((look % CivilianLookCount) + CivilianLookCount) % CivilianLookCount)];
}

}  // namespace

const engine::Template& CivilianTemplate(int look) {
    return PerLook("Civilian", look, [](engine::SceneObject& root, int i) { BuildCivilian(root, i); });
}

const engine::Template& CivilianRagdoll(int look) {
    return PerLook("CivilianRagdoll", look,
                   [](engine::SceneObject& root, int i) { ragdoll::BuildRagdoll(root, CivilianLook(i)); });
}

const engine::Template& SimpleControllerTemplate() {
    static const auto made = ControllerTemplate<people::SimpleHumanoidController>("SimpleHumanoidController");
    return *made;
}

const engine::Template& PedestrianControllerTemplate() {
    static const auto made = ControllerTemplate<people::PedestrianHumanoidController>("PedestrianHumanoidController");
    return *made;
}

}  // namespace content::people::npc
