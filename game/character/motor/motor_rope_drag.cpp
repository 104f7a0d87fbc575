// The rope's pull on a draggable thing, dragDelay after the shot: a prop that was static turns
// dynamic, a person falls as a ragdoll, a loose ragdoll is pulled by its hips, a vehicle or large
// prop by the point the rope holds. The pull is toward the body with a lift.

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/character/body/human.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/motor/motor_ports.h"
#include "game/character/player/player.h"
#include "game/character/ragdoll/ragdoll_wake_uper.h"
#include "game/character/rope/rope.h"

namespace game::character::motor {

using engine::Vec3;

namespace {
/// How far up a ragdoll part looks for its hips.
constexpr int MaxHipsLevels = 20;
/// How hard people and ragdolls are pulled, and vehicles and large props.
constexpr float BodyPull = 6;
constexpr float VehiclePull = 1.5f;
constexpr float VehicleLift = 1;

/// Pull strength at a distance d (metres): 8 at 10 m, at most 24 at 50 m, 0 near 1 m and again near
/// 99 m, beyond which it pushes.
float ForceScale(float d) { return d - 0.01f * d * d - 1; }

engine::SceneObject& HipsAbove(engine::SceneObject& from) {
    engine::SceneObject* at = &from;
    for (int level = 0; level < MaxHipsLevels && at->Name() != "hips" && at->Parent(); ++level) at = at->Parent();
    return *at;
}
}  // namespace

void AnimationController::Push(engine::Rigidbody& r, float directionMultiplier, float upMultiplier, Vec3 offset) {
    r.SetVelocity(Vec3(0));
    const Vec3 change = -TargetDirection() * ForceScale(TargetDistance()) * directionMultiplier +
                        Vec3(0, dragVerticalSpeedComponent * upMultiplier, 0);
    r.AddForceAtPosition(change, r.Owner().Position() + offset, engine::ForceMode::VelocityChange);
}

void AnimationController::Drag() {
    if (Now() - startTime <= dragDelay) return;
    if (rope) rope->Decrease();
    ropeIsActive = false;
    ropeState = RopeShootState::Default;
    auto* hit = targetObject.Get();
    if (!hit || !player) return;
    auto& ports = GameMotorPorts();
    if (auto* prop = ports.ReplaceOnDynamic ? ports.ReplaceOnDynamic(*hit) : nullptr) {
        const Vec3 change = -TargetDirection() * ForceScale(TargetDistance()) + Vec3(0, dragVerticalSpeedComponent, 0);
        prop->AddForceAtPosition(change, target.Point, engine::ForceMode::VelocityChange);
        return;
    }
    if (auto* human = hit->GetInParent<body::Human>(); human && human != player.Get()) {
        engine::SceneObject* ragdoll = nullptr;
        human->ReplaceOnRagdoll(true, ragdoll, false);
        if (auto* first = ragdoll ? ragdoll->GetInChildren<engine::Rigidbody>() : nullptr)
            Push(*first, BodyPull, BodyPull, Vec3(0));
        return;
    }
    bool isPerson = false;
    if (auto* hips = ports.PullPerson ? ports.PullPerson(*hit, *player, isPerson) : nullptr) {
        Push(*hips, BodyPull, BodyPull, Vec3(0));
        return;
    }
    if (isPerson) return;
    auto* own = hit->Get<engine::Rigidbody>();
    if (own && hit->Layer() == SmallDynamicLH) {
        auto& reached = HipsAbove(*hit);
        const Vec3 offset = reached.Position() - own->Owner().Position();
        engine::Rigidbody* pushed = own;
        if (auto* hipsBody = reached.Get<engine::Rigidbody>()) pushed = hipsBody;
        if (auto* wakeUper = reached.GetInChildren<ragdoll::RagdollWakeUper>();
            wakeUper && wakeUper->CurrentState != ragdoll::RagdollState::Ragdolled)
            wakeUper->SetRagdollWakeUpStatus(false);
        Push(*pushed, BodyPull, BodyPull, offset);
        return;
    }
    if (auto* large = hit->GetInParent<engine::Rigidbody>()) {
        if (ports.ReleaseVehicle) ports.ReleaseVehicle(*large, *player);
        Push(*large, VehiclePull, VehicleLift, movingTargetOffset);
    }
}

}  // namespace game::character::motor
