/*
 * Walks a person to MovePoint by turning the body and switching a walk flag on its animator; no
 * position is written here. Each frame decides isMoving from distance and obstacle sensor, and
 * derived controllers read that flag. Turning has two rates: a small share per frame after a new
 * point is set, and a large share in the slow update while walking. Init and DeInit pair the hit
 * listener that hands the person over to its fighting controller.
 */
#include "game/city/people/simple_humanoid_controller.h"

#include "engine/animation/animator.h"
#include "engine/math/rotation.h"
#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"
#include "game/city/people/base_npc.h"
#include "game/city/people/base_status_npc.h"
#include "game/city/people/dummy_npc_sensor.h"

namespace game::city::people {
namespace {

constexpr float SlowUpdatePeriod = 0.3f;
const int WalkHash = engine::AnimatorHash("Walk");

}  // namespace

void SimpleHumanoidController::OnCreate() {
    if (!ObstacleSensor) ObstacleSensor = engine::Ref<DummyNPCSensor>(GetInChildren<DummyNPCSensor>(true));
    slowUpdateProc = std::make_unique<core::SlowUpdateProc>([this] { SlowUpdate(); }, SlowUpdatePeriod);
}

void SimpleHumanoidController::Init(BaseNPC& controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
    // The target starts at the person's own position, so it stands until a point is set.
    MovePoint = controlledNPC.Owner().Position();
    if (auto* status = controlledNPC.StatusNpc.Get())
        status->OnHitEvent.Add(*this, &SimpleHumanoidController::BecomeSmartOnHit);
    Owner().SetLocalPose(engine::Vec3(0), engine::IdentityQuat());
}

void SimpleHumanoidController::DeInit() {
    // The listener and the walk flag are both reached through the controlled person, so they are
    // undone before the base lets go.
    if (auto* npc = CurrentControlledNpc())
        if (auto* status = npc->StatusNpc.Get())
            status->OnHitEvent.Remove(*this, &SimpleHumanoidController::BecomeSmartOnHit);
    SetWalk(false);
    BaseControllerNPC::DeInit();
}

// Raising the flag starts the per-frame turn, which also works while the person stands;
// MoveToPoint does not raise it.
void SimpleHumanoidController::SetMovePoint(engine::Vec3 newPoint) {
    MovePoint = newPoint;
    movePointChanged = true;
}

bool SimpleHumanoidController::ObstacleClear() const { return !ObstacleSensor || ObstacleSensor->CanMove(); }

void SimpleHumanoidController::OnFrame() {
    auto* npc = CurrentControlledNpc();
    if (!IsInited() || !npc) return;
    engine::Vec3 offset = MovePoint - npc->Owner().Position();
    offset.y = 0;
    // Only horizontal distance counts: with a StoppingDistance of 1, a point 0.6 m away and 2 m
    // higher is reached. A blocked sensor gives the same false as an arrival.
    isMoving = glm::length(offset) > StoppingDistance && ObstacleClear();
    if (movePointChanged) LerpLookToPoint(MovePoint, 0.02f);
    if (isMoving)
        MoveToPoint(MovePoint);
    else
        StayOnPosition();
}

void SimpleHumanoidController::OnStep() {
    if (IsInited() && slowUpdateProc) slowUpdateProc->ProceedOnFixedUpdate();
}

void SimpleHumanoidController::SlowUpdate() {
    if (IsInited() && isMoving) LerpLookToPoint(MovePoint, 0.5f);
}

void SimpleHumanoidController::MoveToPoint(engine::Vec3 point) {
    MovePoint = point;
    SetWalk(true);
}

void SimpleHumanoidController::StayOnPosition() { SetWalk(false); }

void SimpleHumanoidController::SetWalk(bool walk) {
    auto* npc = CurrentControlledNpc();
    auto* animator = npc ? npc->NPCAnimator.Get() : nullptr;
    if (animator && animator->IsInitialized() && animator->HasParameter(WalkHash)) animator->SetBool(WalkHash, walk);
}

void SimpleHumanoidController::LerpLookToPoint(engine::Vec3 point, float rotationParametr) {
    auto* npc = CurrentControlledNpc();
    if (!npc) return;
    auto& body = npc->Owner();
    // People stay upright: the look turns about the vertical only.
    engine::Vec3 toPoint = point - Owner().Position();
    toPoint.y = 0;
    // A point straight above or below gives no direction, and normalizing a zero vector would
    // yield NaN, so the turn counts as done.
    if (glm::length(toPoint) < 1e-4f) {
        movePointChanged = false;
        return;
    }
    const engine::Quat look = engine::LookRotation(glm::normalize(toPoint));
    Owner().SetRotation(look);
    // Each call covers a share of the angle left: at 0.5, a 90 degree turn leaves 45, then 22.5.
    // Once the rest is negligible, the flag drops and the per-frame turning ends.
    if (engine::Angle(body.Rotation(), look) > 0.01f)
        body.SetRotation(engine::Slerp(body.Rotation(), look, rotationParametr));
    else
        movePointChanged = false;
    // The controller rides under the body; it keeps facing the point.
    Owner().SetRotation(look);
}

void SimpleHumanoidController::BecomeSmartOnHit(character::damage::HitEntity* /*disturber*/) {
    auto* npc = CurrentControlledNpc();
    if (!npc) return;
    // Whoever hit it; a person without a fighter among its controllers stays calm.
    if (!npc->HasController(NPCControllerType::Smart)) return;
    BaseControllerNPC* controller = nullptr;
    npc->ChangeController(NPCControllerType::Smart, controller);
}

}  // namespace game::city::people
