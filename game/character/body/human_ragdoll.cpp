// Human: standing a ragdoll in for the body, and clearing it again.
#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/character/body/body_motor.h"
#include "game/character/body/body_ports.h"
#include "game/character/body/human.h"
#include "game/character/ragdoll/ragdoll_drowning.h"
#include "game/character/ragdoll/ragdoll_wake_uper.h"
#include "game/character/sensors/surface_sensor.h"
#include "game/core/objects/pool_manager.h"

namespace game::character::body {

// A transformer is never knocked down temporarily, and in car form not even its death brings a
// ragdoll.
void Human::ReplaceOnRagdoll(bool canWakeUp, bool isDrowning) {
    if (IsTransformer) {
        const bool inCarForm = Ports().InCarForm && Ports().InCarForm(*this);
        if (canWakeUp || inCarForm) return;
    }
    engine::SceneObject* ragdoll = nullptr;
    ReplaceOnRagdoll(canWakeUp, ragdoll, isDrowning);
}

// The push goes to the hips as an impulse, after the ragdoll is active and posed. If no ragdoll
// could be taken, there is nothing to push.
void Human::ReplaceOnRagdoll(bool canWakeUp, engine::Vec3 forceVector, bool isDrowning) {
    if (IsTransformer && canWakeUp) return;
    engine::SceneObject* ragdoll = nullptr;
    ReplaceOnRagdoll(canWakeUp, ragdoll, isDrowning);
    if (!ragdoll) return;
    engine::SceneObject* bone = ragdoll->Find("hips");
    if (!bone) bone = GetHipsTransform(*ragdoll);
    if (auto* body = bone ? bone->Get<engine::Rigidbody>() : nullptr)
        body->AddForce(forceVector, engine::ForceMode::Impulse);
}

engine::SceneObject* Human::TakeRagdoll() {
    // A ragdoll still standing in is used again, and currentFromSpecific keeps describing where it
    // came from. ClearCurrentRagdoll needs that flag to choose between returning it to the pool
    // and switching it off.
    if (currentRagdoll) return currentRagdoll.Get();
    if (specificRagdoll)
        if (auto* pool = core::PoolManager::InstanceOrNull()) {
            currentFromSpecific = true;
            return &pool->GetFromPool(*specificRagdoll);
        }
    currentFromSpecific = false;
    return Ports().PlayerRagdoll ? Ports().PlayerRagdoll() : Ragdoll.Get();
}

// Swaps the active body for a ragdoll in the same pose. The body is switched off and its motor
// reset; what follows depends on canWakeUp: a final fall may get a clearing time, a temporary one
// gets a wake-up part. initRagdoll stays null when no ragdoll is available.
void Human::ReplaceOnRagdoll(bool canWakeUp, engine::SceneObject*& initRagdoll, bool isDrowning) {
    initRagdoll = nullptr;
    if (!canWakeUp && !IsTransformer && Ports().GetSpecificRagdoll)
        specificRagdoll = Ports().GetSpecificRagdoll(LastDamageType);
    engine::SceneObject* ragdoll = TakeRagdoll();
    if (!ragdoll) return;
    currentRagdoll = engine::Ref<engine::SceneObject>(ragdoll);
    ragdoll->SetPose(Owner().Position(), Owner().Rotation());

    // Caps the stored damage at 35, so a unit hit vector gives at most 35 / 5 = 7 m/s; damage 20
    // gives 4. This must come before the bones are copied, because the copy hands velocityDamage
    // to each matched rigidbody.
    LastDamage = std::min(LastDamage, VelocityTreshold);
    velocityDamage = LastHitVector * LastDamage / VelocityReduction;

    ragdoll->SetActive(false);
    CopyTransformRecurse(rootModel ? *rootModel : Owner(), *ragdoll);
    ragdoll->SetActive(true);
    ragdoll->SetParent(Owner().Parent());

    initRagdoll = ragdoll;
    Owner().SetActive(false);
    // Found if need be: a body that kept the speed of the hit would slide off when it stands again.
    if (auto* body = MainRigidbody()) {
        body->SetVelocity(engine::Vec3(0));
        body->SetAngularVelocity(engine::Vec3(0));
    }
    if (auto* motor = Motor()) motor->Reset();

    if (isDrowning) {
        auto& sinking = ragdoll->Add<ragdoll::RagdollDrowning>();
        if (auto* ragdollHips = GetHipsTransform(*ragdoll)) sinking.Init(*ragdollHips, WaterSurfaceHeight());
        ragdollDrowning = engine::Ref<ragdoll::RagdollDrowning>(sinking);
    }

    // With DestroyTime 10 at game time 100, OnStep clears the ragdoll from 110 on. Zero schedules
    // nothing.
    const auto scheduleClear = [this] {
        if (DestroyTime > 0) destroyRagdollTime = static_cast<float>(engine::Time::GameTime()) + DestroyTime;
    };
    if (Owner().CompareTag(PlayerTag)) {
        if (auto* director = camera::CameraManager::Instance()) {
            // The body itself is now inactive, so the camera follows the ragdoll's hips instead.
            director->SetCameraTarget(GetRagdollHips());
            if (!canWakeUp)
                director->SetMode(camera::Modes::Type::Dead, false);
            else if (auto* mode = director->GetCurrentCameraMode())
                mode->SetCameraConfigMode("Ragdoll");
        }
        if (!canWakeUp) {
            scheduleClear();
            return;
        }
    } else if (!canWakeUp) {
        scheduleClear();
        return;
    }
    if (canWakeUp && RagdollWakeUper) StartWakeUp(*ragdoll);
}

// A part already on the ragdoll is started again rather than doubled; otherwise one is taken from
// the pool and set exactly on the hips. It receives the body's current health, defence and
// faction.
void Human::StartWakeUp(engine::SceneObject& ragdoll) {
    auto* wakeUper = ragdoll.GetInChildren<ragdoll::RagdollWakeUper>(true);
    if (!wakeUper) {
        auto* pool = core::PoolManager::InstanceOrNull();
        auto* ragdollHips = GetHipsTransform(ragdoll);
        if (!pool || !ragdollHips) return;
        auto& part = pool->GetFromPool(*RagdollWakeUper);
        part.SetParent(ragdollHips, false);
        part.SetLocalPose(engine::Vec3(0), engine::IdentityQuat());
        wakeUper = part.Get<ragdoll::RagdollWakeUper>();
        if (!wakeUper) return;
    }
    wakeUper->Init(Owner(), Health.Max, Health.Current, Defence, Faction);
}

// Walks the ragdoll's bones and looks up each by name among the model's direct children at that
// level. A bone without a match keeps its own pose, and its whole branch is skipped. Parents come
// before children, since moving a parent afterwards would displace them.
void Human::CopyTransformRecurse(engine::SceneObject& model, engine::SceneObject& ragdoll) {
    ragdoll.SetPose(model.Position(), model.Rotation());
    ragdoll.SetLocalScale(model.LocalScale());
    ragdoll.SetLayer(LayerNumber);
    if (auto* body = ragdoll.Get<engine::Rigidbody>()) {
        body->SetVelocity(velocityDamage);
        body->SetAngularVelocity(engine::Vec3(0));
    }
    for (engine::SceneObject* child : ragdoll.Children())
        if (engine::SceneObject* match = model.FindChild(child->Name())) CopyTransformRecurse(*match, *child);
}

// Does nothing without a ragdoll, so repeated calls are harmless.
void Human::ClearCurrentRagdoll() {
    engine::SceneObject* ragdoll = currentRagdoll.Get();
    if (!ragdoll) return;
    // An episode still running on it ends here, or its wake-up part would stay on the ragdoll.
    if (auto* wakeUper = ragdoll->GetInChildren<ragdoll::RagdollWakeUper>(true))
        if (wakeUper->MainObject() == &Owner()) wakeUper->Abandon();
    if (auto* sinking = ragdollDrowning.Get()) sinking->Destroy();
    ragdollDrowning = nullptr;
    auto* pool = core::PoolManager::InstanceOrNull();
    if (currentFromSpecific && pool) {
        pool->ReturnToPool(ragdoll);
        // Forgets the death's template, so that a later knock-down does not take it again.
        specificRagdoll = nullptr;
    } else {
        ragdoll->SetActive(false);
    }
    currentFromSpecific = false;
    currentRagdoll = nullptr;
}

}  // namespace game::character::body
