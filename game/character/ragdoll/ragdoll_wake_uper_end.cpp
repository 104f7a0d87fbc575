// RagdollWakeUper: the end of an episode, handing the body back to its source.
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/character/body/body_motor.h"
#include "game/character/body/body_ports.h"
#include "game/character/body/human.h"
#include "game/character/ragdoll/ragdoll_status.h"
#include "game/character/ragdoll/ragdoll_wake_uper.h"
#include "game/core/objects/pool_manager.h"

namespace game::character::ragdoll {

// Stopping the routines comes first, so a pending hand-back cannot fire on a released ragdoll. The
// reference to the status is kept, because DeInitRagdoll still reads its health after this call.
void RagdollWakeUper::ReleaseRagdoll() {
    StopAllRoutines();
    if (anim) {
        anim->SetController(nullptr);
        anim->SetEnabled(false);
    }
    SetBodiesKinematic(false);
    if (rdStatus) rdStatus->DeInit();
}

void RagdollWakeUper::Abandon() {
    // The hand-back clears the body's ragdoll itself; that is no cut.
    if (handingBack || (!mainObject && !mainHitEntity && !rdStatus)) return;
    ReleaseRagdoll();
    // With these references cleared, a second call stops at the check above and does not return
    // the part to its pool twice.
    mainObject = nullptr;
    mainHitEntity = nullptr;
    mainHuman = nullptr;
    humanoidNPC = nullptr;
    rdStatus = nullptr;
    CurrentState = RagdollState::Ragdolled;
    if (auto* pool = core::PoolManager::InstanceOrNull()) pool->ReturnToPool(&Owner());
}

// Places the source body, releases the ragdoll, then either leaves the ragdoll lying as a corpse
// or brings the source back. When the source object is gone there is nothing to hand over and the
// episode is just cut.
void RagdollWakeUper::DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly) {
    engine::SceneObject* body = mainObject.Get();
    if (!body) {
        Abandon();
        return;
    }
    engine::SceneObject* root = rootTransform.Get();
    engine::SceneObject* hips = RagdollHips();
    if (root) {
        // After a full get-up the root stands under the body. A limp body can have rolled away
        // from its root, so a dead or instant end takes the hips' position if there are hips.
        const bool standing = !mainObjectDead && !instantly;
        body->SetPosition(standing || !hips ? root->Position() : hips->Position());
        body->SetRotation(root->Rotation());
    }
    ReleaseRagdoll();

    auto* source = mainHitEntity.Get();
    auto* pool = core::PoolManager::InstanceOrNull();
    if (mainObjectDead) {
        if (callOnDieEvent && source) source->OnDieEventCaller();
        // A time of 0 keeps the corpse. A Human is given a point in time and the pool a delay:
        // with 15 s at game time 120 that is 135 for the one and 15 for the other.
        if (ragDollDestroyTime > 0) {
            if (mainHuman)
                mainHuman->SetDestroyRagdollTime(static_cast<float>(engine::Time::GameTime()) + ragDollDestroyTime);
            else if (pool && root)
                pool->ReturnToPoolWithDelay(root, ragDollDestroyTime);
        }
    } else {
        // Makes Abandon do nothing while the body drops its ragdoll. It must be false again before
        // the part is lent anew, or the next episode could not be cut short.
        handingBack = true;
        // An invincible body was spared while it lay; the ragdoll's health may have sunk meanwhile.
        if (source && rdStatus && !source->HpMax) source->Health.Current = rdStatus->Health.Current;
        if (auto* human = mainHuman.Get()) {
            human->ClearCurrentRagdoll();
            if (SourceIsPlayer()) {
                if (auto* director = camera::CameraManager::Instance()) {
                    // The reset comes before the target and the "Default" config are set, so both
                    // apply to the mode that is active afterwards.
                    if (director->GetCurrentCameraMode() != director->ActivateModeOnStart.Get())
                        director->ResetCameraMode();
                    director->SetCameraTarget(body);
                    if (auto* mode = director->GetCurrentCameraMode()) mode->SetCameraConfigMode("Default");
                }
                auto& ports = body::Ports();
                if (ports.ResetRotation) ports.ResetRotation(*human);
                if (ports.SetPlayerEnabled) ports.SetPlayerEnabled(*human, true);
                if (auto* motor = human->Motor()) motor->ResetCollisionNormal();
            }
            human->CheckReloadOnWakeUp();
        } else if (pool && root) {
            pool->ReturnToPool(root);
        }
        // Switched on after its place, health and camera are set, so it does not wake with the
        // values from before the fall.
        body->SetActive(true);
        handingBack = false;
    }

    mainObject = nullptr;
    mainHitEntity = nullptr;
    mainHuman = nullptr;
    humanoidNPC = nullptr;
    rdStatus = nullptr;
    // The parent is read before the part goes back to its pool, and that return stays last because
    // the part may be lent out again afterwards.
    if (auto* parent = Owner().Parent()) SetupRagdollMark(*parent);
    if (pool) pool->ReturnToPool(&Owner());
}

}  // namespace game::character::ragdoll
