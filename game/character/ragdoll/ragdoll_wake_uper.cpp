/*
 * Runs the physics side of a knockdown: it collects the bones of the ragdoll it sits in, keeps
 * them limp, and starts or breaks off the get-up. CurrentState gates these steps: Ragdolled goes
 * to BlendToAnim on a wake-up, the per-frame blend then moves on to Animated, and a drop back to
 * Ragdolled is accepted just from Animated. Init must run first in each episode, since it fills
 * the bone list, the source references and the timers that the rest relies on. The pose and times
 * stored at wake-up are what the blend reads on later frames, and a delayed routine finally hands
 * the body back.
 */
#include "game/character/ragdoll/ragdoll_wake_uper.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/animation/animator.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/character/body/body_motor.h"
#include "game/character/body/body_ports.h"
#include "game/character/body/human.h"
#include "game/character/ragdoll/ragdoll_drowning.h"
#include "game/character/ragdoll/ragdoll_mark.h"
#include "game/character/ragdoll/ragdoll_status.h"
#include "game/core/objects/pool_manager.h"

namespace game::character::ragdoll {
namespace {

float Now() { return static_cast<float>(engine::Time::GameTime()); }

int BigDynamicLayer() {
    // Layer names never change while the game runs, so one lookup serves every ragdoll.
    static const int layer = engine::Layers::NameToLayer("BigDynamic");
    return layer;
}

}  // namespace

// The part must already hang under the ragdoll, because the animator and the root are looked up
// from its parent. rootObject is the source body that is being stood in for, not the ragdoll.
void RagdollWakeUper::Init(engine::SceneObject& rootObject, float maxHp, float currentHp,
                           const damage::Defence& defence, damage::Faction faction) {
    auto* parent = Owner().Parent();
    auto* animator = parent ? parent->GetInParent<engine::Animator>() : nullptr;
    anim = engine::Ref<engine::Animator>(animator);
    if (animator) {
        animator->SetController(WakeUpAnimController);
        animator->Rebind();
        // Disabled so that physics alone moves the bones until SetRagdollWakeUpStatus(true) turns
        // the animator on.
        animator->SetEnabled(false);
        rootTransform = engine::Ref<engine::SceneObject>(animator->Owner());
    } else {
        // Without an animator there is no clip to blend to, but the bones still need a top object
        // to be listed from.
        rootTransform = engine::Ref<engine::SceneObject>(parent ? &parent->Root() : &Owner().Root());
    }
    mainObject = engine::Ref<engine::SceneObject>(rootObject);

    mainHitEntity = engine::Ref<damage::HitEntity>(rootObject.Get<damage::HitEntity>());
    mainHuman = engine::Ref<body::Human>(dynamic_cast<body::Human*>(mainHitEntity.Get()));
    humanoidNPC = nullptr;
    for (const auto& component : rootObject.Components())
        if (dynamic_cast<NpcRagdollSource*>(component.get())) humanoidNPC = engine::Ref<engine::Component>(*component);

    if (mainHuman)
        ragDollDestroyTime = mainHuman->DestroyTime;
    else if (auto* npc = dynamic_cast<NpcRagdollSource*>(humanoidNPC.Get()))
        ragDollDestroyTime = npc->RagdollDestroyTime();
    CurrentState = RagdollState::Ragdolled;

    // Each episode lists the bones of its own ragdoll. With a get-up clip only the bones that it
    // animates blend: anything else under the root would keep the blend's leftovers and end up
    // turned against its bone.
    bodyParts.clear();
    struct Visit {
        engine::SceneObject* Object;
        std::string Path;
    };
    // A depth-first walk with its own stack. Paths are relative to the root, whose own path is
    // empty: its child "metarig" gets the path "metarig", and the hips below it "metarig/hips",
    // the form BoneAt is asked with. Parents are listed before their children, which BlendBones
    // needs: it sets world rotations, and turning a parent later would turn the finished children
    // again.
    std::vector<Visit> stack{{rootTransform.Get(), {}}};
    while (!stack.empty()) {
        Visit at = std::move(stack.back());
        stack.pop_back();
        const bool animated = !anim || at.Path.empty() || anim->BoneAt(at.Path);
        // A bone that is left out does not end the walk; its children are still visited and judged
        // by themselves.
        if (!at.Object->CompareTag("Untweakable") && animated)
            bodyParts.push_back({engine::Ref<engine::SceneObject>(*at.Object)});
        const auto children = at.Object->Children();
        // Pushed in reverse, so that the first child is popped first and the list keeps the
        // scene's order.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back({*it, at.Path.empty() ? (*it)->Name() : at.Path + "/" + (*it)->Name()});
    }
    // Has to follow the walk, as it reaches the bodies through bodyParts.
    SetBodiesKinematic(false);

    rdStatus = engine::Ref<RagdollStatus>(Get<RagdollStatus>());
    if (rdStatus) {
        rdStatus->Init(maxHp, currentHp, defence, *rootTransform, faction);
        rdStatus->CheckWakeUpAbility();
    }
    // Both clocks start together. The first help after 10 s therefore also finds the 3 s of
    // ResistTimeout over and straightens the limbs at once.
    knockdownTime = Now();
    resistTime = knockdownTime;
}

bool RagdollWakeUper::IsPlayer() const { return static_cast<bool>(mainHuman); }

damage::HitEntity* RagdollWakeUper::OriginHitEntity() const { return mainHitEntity.Get(); }

// Goes by the source's tag, while IsPlayer goes by its type. A Human without the player tag passes
// IsPlayer but not this test, so it gets no health bar or camera handling.
bool RagdollWakeUper::SourceIsPlayer() const {
    return mainHitEntity && mainHitEntity->Owner().CompareTag(damage::HitEntity::PlayerTag);
}

// Falls back to a fixed path when the animator is missing or knows no hips. The result can be
// null, and callers have to check it.
engine::SceneObject* RagdollWakeUper::RagdollHips() const {
    if (anim)
        if (auto* hips = anim->Bone(engine::HumanBone::Hips)) return hips;
    return rootTransform ? rootTransform->Find("metarig/hips") : nullptr;
}

void RagdollWakeUper::SetBodiesKinematic(bool kinematic) {
    for (const auto& part : bodyParts)
        if (auto* body = part.Transform ? part.Transform->Get<engine::Rigidbody>() : nullptr) {
            body->SetKinematic(kinematic);
            // A body that sleeps would stay where it is after the switch instead of falling.
            if (!kinematic) body->WakeUp();
        }
}

// A call that does not fit the current state does nothing. In particular, false during BlendToAnim
// is ignored, so a blend once begun runs to its end.
void RagdollWakeUper::SetRagdollWakeUpStatus(bool wakeUp) {
    if (!wakeUp) {
        if (CurrentState != RagdollState::Animated) return;
        // Cancels the pending ReplaceOnNpcWithDelay; otherwise the body would be handed back while
        // it lies limp again.
        StopAllRoutines();
        if (rdStatus) rdStatus->CheckWakeUpAbility();
        if (anim) anim->SetEnabled(false);
        SetBodiesKinematic(false);
        CurrentState = RagdollState::Ragdolled;
        return;
    }
    if (CurrentState != RagdollState::Ragdolled) return;
    // The blend is timed from here. With the default BlendTime of 0.5 the stored pose holds fully
    // for 0.05 s, weighs half at 0.3 s and is gone at 0.55 s.
    rdEndTime = Now();
    if (anim) anim->SetEnabled(true);
    CurrentState = RagdollState::BlendToAnim;
    for (auto& part : bodyParts)
        if (part.Transform) {
            // World-space values, so the blend can return each bone to where it lay even after the
            // root has been moved under the body.
            part.StoredPosition = part.Transform->Position();
            part.StoredRotation = part.Transform->Rotation();
        }
    SetBodiesKinematic(true);
    auto* hips = RagdollHips();
    auto* head = anim ? anim->Bone(engine::HumanBone::Head) : nullptr;
    // Feet, head and hips are recorded as they lie. PlaceRootUnderRagdoll later compares them with
    // the same bones in the clip's pose to find the root's place and heading.
    rdFeetPosition = AnimatedFeet();
    if (head) rdHeadPosition = head->Position();
    if (hips) rdHipPosition = hips->Position();
    // Hips that face upwards mean the body lies on its back: a forward of (0, 0.8, 0.6) picks the
    // back clip, (0, -0.8, 0.6) the chest clip. Missing hips count as lying on the chest.
    const bool onBack = hips && hips->Forward().y > 0;
    // This wait starts when the blend ends, so the hand-back comes about 0.55 s plus this length
    // after the wake-up.
    currentReplaceTime = onBack ? WakeUpFromBackAnimationLength : WakeUpFromChestAnimLength;
    if (anim && anim->IsInitialized()) anim->SetBool(onBack ? "GetUpFromBack" : "GetUpFromChest", true);
    // Restarts the 10 s of TryWakeup. Falling limp again does not: after a get-up begun at 100 s
    // and broken off at 101.5 s, help is due from 110 s.
    knockdownTime = Now();
}

// Midpoint of the toes, or the one toe that is known, or zero without either. It reads the current
// pose, so it gives the lying feet at wake-up and the clip's feet during placement.
engine::Vec3 RagdollWakeUper::AnimatedFeet() const {
    auto* left = anim ? anim->Bone(engine::HumanBone::LeftToes) : nullptr;
    auto* right = anim ? anim->Bone(engine::HumanBone::RightToes) : nullptr;
    if (left && right) return (left->Position() + right->Position()) * 0.5f;
    return left ? left->Position() : right ? right->Position() : engine::Vec3(0);
}

// Meant to be called repeatedly while the body lies. The damage has no timer here: each call past
// the 10 s deals PeriodicDamage, so the caller's rhythm sets the rate.
void RagdollWakeUper::TryWakeup() {
    if (!IsPlayer()) return;
    const float now = Now();
    if (now - knockdownTime < ForceWakeupTime) return;
    const engine::Vec3 at = Owner().Position();
    if (auto* physics = TheWorld().Service<engine::PhysicsWorld>()) {
        std::vector<engine::Collider*> found(64);
        const int count =
            physics->OverlapSphere(at, PushRigidbodiesRadius, found, engine::Layers::Bit(BigDynamicLayer()));
        // A car can have several colliders on one rigidbody. The set gives it one push of 500,
        // where four colliders would otherwise add up to 2000.
        std::set<engine::Rigidbody*> pushed;
        for (int i = 0; i < count; ++i) {
            auto* body = found[static_cast<std::size_t>(i)]->Owner().GetInParent<engine::Rigidbody>();
            // As an impulse: a force of 500 N for one step would not move a car off the body.
            if (body && pushed.insert(body).second)
                body->AddExplosionForce(PushForce, at, PushRigidbodiesRadius, 0, engine::ForceMode::Impulse);
        }
    }
    if (rdStatus) rdStatus->OnHit(damage::DamageType::Instant, nullptr, PeriodicDamage, at, engine::Vec3(0), 0);
    // Limbs are straightened at most once in 3 s. Each time halves the local rotation, so a joint
    // bent by 60 degrees goes to 30 and then to 15 if nothing bends it back.
    if (now - resistTime < ResistTimeout) return;
    // Straighten the limbs a little, so a body jammed in a pose can slip out.
    for (auto& part : bodyParts)
        if (part.Transform && part.Transform->Get<engine::Rigidbody>())
            part.Transform->SetLocalRotation(
                engine::Slerp(part.Transform->LocalRotation(), engine::IdentityQuat(), 0.5f));
    resistTime = now;
}

// A hit on the tagged player changes the health of the source and leaves a get-up running. With
// another source it knocks a body in the Animated state limp again and so cancels its hand-back.
void RagdollWakeUper::OnHealthChange(float damage) {
    if (SourceIsPlayer()) {
        // The bar shows the hit before defence; the hand-back sets the true value.
        if (mainHitEntity->HpMax)
            mainHitEntity->Health.Change(0, true);
        else
            mainHitEntity->Health.Change(-damage);
        return;
    }
    SetRagdollWakeUpStatus(false);
}

void RagdollWakeUper::Drowning(float waterHeight) {
    if (IsPlayer()) return;
    // Limp first, so that the get-up clip no longer holds the bones when the floating starts.
    SetRagdollWakeUpStatus(false);
    auto* hips = RagdollHips();
    if (!hips) return;
    auto* sinking = hips->Get<RagdollDrowning>();
    if (!sinking) sinking = &hips->Add<RagdollDrowning>();
    sinking->Init(*hips, waterHeight);
}

// Reuses a mark that is there, so an object that goes through many episodes does not gather
// duplicates.
RagdollMark& RagdollWakeUper::SetupRagdollMark(engine::SceneObject& object) {
    if (auto* mark = object.Get<RagdollMark>()) return *mark;
    return object.Add<RagdollMark>();
}

engine::Routine RagdollWakeUper::ReplaceOnNpcWithDelay(float delay) {
    co_await engine::Seconds(delay);
    // The source is alive here, so callOnDieEvent has no effect; DeInitRagdoll reads it just for a
    // dead one.
    DeInitRagdoll(false, true, false);
}

void RagdollWakeUper::DeInit() {
    // A drowned body's floating outlives its episode, which its death ends at once: it stays on the
    // hips until the ragdoll goes back to its pool, which stops it, and the next drowning reuses it.
}

}  // namespace game::character::ragdoll
