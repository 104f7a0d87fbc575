#pragma once
// RagdollWakeUper: drives one ragdoll episode. It is lent from its pool and put under the ragdoll's
// hips with a RagdollStatus beside it. Once the bones rest it stands the ragdoll's root under the
// body, blends the bones from where they lie into the get-up clip (from the back or from the
// chest), lets the clip play and hands the body back to its source, which takes the ragdoll's
// health (unless the source is invincible). A player ragdoll that will not come to rest is helped
// after 10 s: cars on it are pushed away and it takes 10 damage a second.
//
// While the bones blend and the get-up plays the ragdoll's bodies are kinematic, so the clip moves
// them; going back to physics makes them dynamic again.

#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/character/damage/defence.h"
#include "game/character/damage/faction.h"
#include "game/character/ragdoll/ragdoll_state.h"
#include "game/core/objects/initable.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace game::character::damage {
class HitEntity;
}
namespace game::character::body {
class Human;
}

namespace game::character::ragdoll {

class RagdollMark;
class RagdollStatus;

/// What an NPC status that stands ragdolls in for its body tells the wake-up part.
class NpcRagdollSource {
public:
    virtual ~NpcRagdollSource() = default;
    /// s after a death at which the NPC's ragdoll is cleared; 0 keeps it.
    virtual float RagdollDestroyTime() const = 0;
};

class RagdollWakeUper final : public engine::Component, public core::IInitable {
public:
    static constexpr float getUpTransTime = 0.05f;
    static constexpr float ForceWakeupTime = 10;
    static constexpr float PushRigidbodiesRadius = 10;
    static constexpr float PushForce = 500;
    static constexpr float PeriodicDamage = 10;
    static constexpr float ResistTimeout = 3;

    struct BodyPart {
        engine::Ref<engine::SceneObject> Transform;
        engine::Vec3 StoredPosition{0};
        engine::Quat StoredRotation = engine::IdentityQuat();
    };

    float BlendTime = 0.5f;
    /// Layers that the root placement's ground ray sees (reach unlimited): the scenery, cars and
    /// loose props, so a body that lay on a car or a crate stands on it. Its own bones are skipped.
    engine::LayerMask RayLayerMask = engine::Layers::Ground();
    /// The get-up controller, with the bools "GetUpFromBack" and "GetUpFromChest".
    engine::ControllerHandle WakeUpAnimController;
    float WakeUpFromChestAnimLength = 0;
    float WakeUpFromBackAnimationLength = 0;
    RagdollState CurrentState = RagdollState::Ragdolled;

    void Init(engine::SceneObject& rootObject, float maxHp, float currentHp, const damage::Defence& defence,
              damage::Faction faction);
    void SetRagdollWakeUpStatus(bool wakeUp);
    void TryWakeup();
    void OnHealthChange(float damage);
    void Drowning(float waterHeight);
    void DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly);
    /// Ends an episode that is cut short (its ragdoll cleared, its body gone) without handing
    /// anything back: the ragdoll goes limp, its status leaves the registry and this part goes back
    /// to its pool. Nothing when no episode runs.
    void Abandon();
    /// The source body is a humanoid body (Human), not an NPC.
    bool IsPlayer() const;
    damage::HitEntity* OriginHitEntity() const;
    static RagdollMark& SetupRagdollMark(engine::SceneObject& object);
    engine::Routine ReplaceOnNpcWithDelay(float delay);

    engine::SceneObject* MainObject() const { return mainObject.Get(); }
    engine::SceneObject* RootTransform() const { return rootTransform.Get(); }
    float CurrentReplaceTime() const { return currentReplaceTime; }
    float KnockdownTime() const { return knockdownTime; }

    // Pool loan and return.
    void Init() override {}
    void DeInit() override;

private:
    void OnAfterFrame() override;
    void PlaceRootUnderRagdoll();
    void BlendBones(float amount);
    void SetBodiesKinematic(bool kinematic);
    /// The ragdoll's side of an episode's end: animator off, bodies limp, status out.
    void ReleaseRagdoll();
    bool SourceIsPlayer() const;
    engine::SceneObject* RagdollHips() const;
    engine::Vec3 AnimatedFeet() const;

    float rdEndTime = -100;
    engine::Vec3 rdHipPosition{0};
    engine::Vec3 rdHeadPosition{0};
    engine::Vec3 rdFeetPosition{0};
    std::vector<BodyPart> bodyParts;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SceneObject> rootTransform;
    engine::Ref<engine::SceneObject> mainObject;
    engine::Ref<damage::HitEntity> mainHitEntity;
    engine::Ref<body::Human> mainHuman;
    engine::Ref<engine::Component> humanoidNPC;
    float currentReplaceTime = 0;
    engine::Ref<RagdollStatus> rdStatus;
    float ragDollDestroyTime = 0;
    float knockdownTime = 0;
    float resistTime = 0;
    bool handingBack = false;
};

}  // namespace game::character::ragdoll
