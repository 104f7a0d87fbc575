/*
 * Builds a standing figure that can be hit, dies and gets up again. BuildTrainingDummy puts the
 * collider, animator, skeleton, figure, hit entity and reviver on one object. The reviver works
 * through the HitEntity beside it: it initializes the entity at the start, then answers each death
 * event with a delayed resurrection.
 */
#include "content/weapons/training_dummy.h"

#include "content/people/clip_library.h"
#include "content/people/figure.h"
#include "content/people/skeleton.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/damage/hit_entity.h"

namespace content::weapons {
namespace {

using game::character::damage::HitEntity;

// Brings the dummy back a few seconds after each death.
class DummyReviver final : public engine::Component {
private:
    void OnStart() override {
        if (auto* entity = Get<HitEntity>()) {
            entity->Initialization(true);
            entity->DiedEvent.Add(*this, [this] { Invoke(DummyReviveSeconds, [this] { Revive(); }, "Revive"); });
        }
    }
    // Looks the entity up again, so the delayed call carries no pointer to it.
    void Revive() {
        if (auto* entity = Get<HitEntity>()) entity->Resurrect();
    }
};

engine::ControllerHandle StandingAnimator() {
    // Built on the first call and shared by all dummies. The one state has no transitions, so a
    // dummy just idles.
    static const engine::ControllerHandle controller = [] {
        engine::AnimatorController c;
        c.Name = "TrainingDummy";
        c.AddLayer("Base").AddState("Idle", engine::Motion::Single(people::PeopleClip("Idle")));
        c.Layers.back().DefaultState = "Idle";
        return engine::Finish(std::move(c));
    }();
    return controller;
}

}  // namespace

engine::SceneObject& BuildTrainingDummy(engine::SceneObject& parent, engine::Vec3 position, float yaw, int seed) {
    auto& root = parent.AddChild("TrainingDummy");
    root.SetLayer(engine::Layers::NameToLayer("Character"));
    root.SetPose(position, engine::Euler({0, yaw, 0}));
    auto& capsule = root.Add<engine::CapsuleCollider>(0.3f, 1.8f);
    // Half of the 1.8 height, so the capsule's foot is at the object's origin.
    capsule.SetCenter(engine::Vec3(0, 0.9f, 0));
    auto& animator = root.Add<engine::Animator>();
    animator.SetController(StandingAnimator());
    animator.SetSkeleton(people::PeopleSkeleton());
    people::BuildSkeleton(root);
    // The seed decides the look except for the top, whose colour is then fixed.
    auto look = people::PedestrianLook(static_cast<std::uint32_t>(seed));
    look.TopColor = 0x4F8A5E;  // the gang's green
    people::BuildFigure(root, look);
    auto& entity = root.Add<HitEntity>();
    entity.Faction = game::character::damage::Faction::Gang;
    entity.Health.Setup(DummyHealth, DummyHealth);
    entity.MainCollider = engine::Ref<engine::Collider>(capsule);
    entity.SetNPCShootVectorOffset(engine::Vec3(0, 1.3f, 0));
    // A dummy returns after each death, so any reward here could be collected without end.
    entity.ExperienceForAKill = 0;
    root.Add<DummyReviver>();
    return root;
}

}  // namespace content::weapons
