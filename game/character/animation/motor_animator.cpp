/*
 * Translates the motor's state and input into animator parameters, and runs the smash, the look
 * direction and the vehicle entry and exit. The working state lives in the motor, which these
 * methods both read and write. UpdateAnimator ends by way of UpdateMelee, which settles useIKLook
 * for LookAt to obey. On leaving a vehicle, GetInOutVehicle raises isGetinOutState and schedules
 * ExitAnimEnd, which hands the player back and does nothing unless that flag is set.
 */
#include "game/character/animation/motor_animator.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/character/animation/animation_ports.h"
#include "game/character/animation/attack_kinds.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/player/player.h"
#include "game/core/objects/pool_manager.h"

namespace game::character::animation {

using engine::Vec3;
using motor::AnimationController;
using motor::AnimState;

// The list is matched to the fields by position alone, so a new name must go in at the same place
// as its field. Two swapped lines would still compile and drive the wrong parameters. The names
// are hashed once, on the first call.
const AnimatorHashes& AnimatorHashes::Get() {
    static const AnimatorHashes hashes = [] {
        auto h = [](const char* name) { return engine::AnimatorHash(name); };
        return AnimatorHashes{h("Forward"),
                              h("Turn"),
                              h("Crouch"),
                              h("OnGround"),
                              h("Jump"),
                              h("JumpLeg"),
                              h("Strafe"),
                              h("StrafeDir"),
                              h("Sprint"),
                              h("Reset"),
                              h("Die"),
                              h("ClimbLow"),
                              h("ClimbMedium"),
                              h("ClimbHigh"),
                              h("DoMelee"),
                              h("Melee"),
                              h("RangedWeaponType"),
                              h("RangedWeaponShoot"),
                              h("RangedWeaponRecharge"),
                              h("GetIn"),
                              h("GetOut"),
                              h("JumpOut"),
                              h("ForceGet"),
                              h("MeleeWeaponType"),
                              h("IsMoving"),
                              h("MeleeWeaponAttackSpeed"),
                              h("StartInCar"),
                              h("DeadInCar"),
                              h("VehicleType"),
                              h("CharacterLeftFromVehicle"),
                              h("NearWall"),
                              h("IsOnWater"),
                              h("ShootRopeFly"),
                              h("ShootRopeDrag"),
                              h("UseSuperheroLandings"),
                              h("Flying"),
                              h("RopeFail"),
                              h("Gliding"),
                              h("IsFlying"),
                              h("GroundedSpeedMultiplier"),
                              h("DoSmash")};
    }();
    return hashes;
}

namespace {
constexpr float DampTime = 0.1f;  // s, of "Forward" and "Turn"

void HideCrosshair(bool hidden) {
    // Calling an empty std::function throws, hence the test.
    if (Ports().HideCrosshair) Ports().HideCrosshair(hidden);
}
}  // namespace

void MotorAnimator::UpdateAnimator() {
    engine::Animator* animator = motor.MainAnimator.Get();
    // UpdateMelee dereferences the animator without a test of its own and relies on this return.
    if (!animator || !animator->IsInitialized()) return;
    const auto& hash = AnimatorHashes::Get();
    const auto& input = motor.input;
    const float dt = engine::Time::FixedDeltaTime();
    const bool swims = motor.PlayerSwims();
    auto* player = motor.player.Get();

    animator->SetBool(hash.FlyingHash, motor.ropeState == motor::RopeShootState::FlyStarting ||
                                           motor.ropeState == motor::RopeShootState::Flying);
    // Root motion is off during an ordinary jump or fall, so the clips do not move the body then.
    animator->ApplyRootMotion = motor.AnimOnGround || motor.IsSuperFlying || swims;
    animator->SetBool(hash.NearWallHash, motor.hasWallFlag);
    animator->SetBool(hash.GlidingHash, motor.gliding);
    animator->SetBool(hash.UseSuperheroLandingsHash, motor.useSuperheroLandings);
    animator->SetBool(hash.StrafeHash, input.AttackState.Aim);
    animator->SetFloat(hash.StrafeDirHash, motor.strafeAmount);
    // Damped over 0.1 s with the fixed step as its time base, so the blend eases towards the new
    // value instead of snapping to it.
    animator->SetFloat(hash.ForwardHash, motor.forwardAmount, DampTime, dt);
    animator->SetBool(hash.IsOnWaterHash, swims);
    animator->SetBool(hash.SprintHash, input.sprint);
    animator->SetBool(hash.IsFlyingHash, motor.IsSuperFlying);
    if (player && player->IsTransformer) {
        if (player->IsDrowning) {
            // Overrides the value written from `swims` a few lines up, so it has to stay below
            // that write: a drowning transformer is not shown as swimming.
            animator->SetBool(hash.IsOnWaterHash, false);
            animator->SetFloat(hash.GroundedSpeedMultiplierHash, motor.advancedSettings.UnderWaterSpeedMult);
        } else {
            animator->SetFloat(hash.GroundedSpeedMultiplierHash, motor.advancedSettings.DefaultSpeedMult);
        }
    }
    // Only the forward amount has a dead zone: 0.05 forward counts as standing, while -0.2 forward
    // or the slightest strafe counts as moving.
    animator->SetBool(hash.IsMovingHash,
                      motor.strafeAmount != 0 || motor.forwardAmount < -0.1f || motor.forwardAmount > 0.1f);
    // While aiming, "Turn" and "Crouch" are not written and keep their last values.
    if (!input.AttackState.Aim) {
        animator->SetFloat(hash.TurnHash, motor.turnAmount * static_cast<float>(motor.turnAnimMult), DampTime, dt);
        animator->SetBool(hash.CrouchHash, motor.animState == AnimState::Crouch);
    }
    // Reset and die each clear the other's trigger, so that one not yet consumed cannot fire later
    // against the newer order. If both are set in one step, die wins because it is handled second.
    if (input.reset) {
        animator->SetTrigger(hash.ResetHash);
        animator->ResetTrigger(hash.DieHash);
    }
    if (input.die) {
        animator->SetTrigger(hash.DieHash);
        animator->ResetTrigger(hash.ResetHash);
    }
    animator->SetBool(hash.OnGroundHash, motor.AnimOnGround);
    // Carries the vertical speed while airborne; on the ground or in water the parameter keeps the
    // last value it was given.
    if (!motor.AnimOnGround && !swims) animator->SetFloat(hash.JumpHash, motor.velocity.y);
    // The request is used up here, so one climb fires the trigger once and not on every step.
    if (motor.climbTrigger) {
        animator->SetTrigger(motor.climbTriggerHash);
        motor.climbTrigger = false;
    }
    if (motor.AnimOnGround) {
        const float cycle = animator->CurrentStateInfo(AnimationController::BaseLayer).NormalizedTime +
                            motor.advancedSettings.runCycleLegOffset;
        // Drops the whole loops and keeps the position within the current one: a cycle of 3.2
        // gives 0.2. Because of floor, a negative offset also lands in range, as -0.3 gives 0.7.
        // The side of the half picks the sign, hence the leg, and forwardAmount gives the size.
        const float phase = cycle - std::floor(cycle);
        animator->SetFloat(hash.JumpLegHash, (phase < AnimationController::half ? 1.0f : -1.0f) * motor.forwardAmount);
    }
    // The multiplier speeds up movement on the ground only; jumps, falls and super flight play at
    // 1. Without move input the speed is not touched.
    if (motor.animSpeedMultiplier >= 1 && glm::length(input.camMove) > 0)
        animator->Speed = motor.AnimOnGround && !motor.IsSuperFlying ? motor.animSpeedMultiplier : 1.0f;
    // These two defaults must be set before UpdateMelee, which reverses both when it starts a
    // smash in this same step.
    motor.useIKLook = true;
    animator->SetBool(hash.DoSmashHash, false);
    UpdateMelee();
    const auto& attack = input.AttackState;
    animator->SetBool(hash.RangedWeaponShootHash, attack.RangedAttackState == ToInt(RangedAttackState::Shoot));
    animator->SetInteger(hash.RangedWeaponTypeHash, attack.RangedWeaponType);
    animator->SetBool(hash.RangedWeaponRechargeHash, attack.RangedAttackState == ToInt(RangedAttackState::Recharge));
}

void MotorAnimator::UpdateMelee() {
    engine::Animator& animator = *motor.MainAnimator;
    const auto& hash = AnimatorHashes::Get();
    const auto& attack = motor.input.AttackState;
    if (attack.MeleeAttackState == ToInt(MeleeAttackState::None)) {
        // The first step after a move only lowers "DoMelee"; the crosshair returns from the
        // following step on.
        if (motor.meleePerformed) {
            animator.SetBool(hash.DoMeleeHash, false);
            motor.meleePerformed = false;
        } else {
            HideCrosshair(false);
        }
        return;
    }
    // A body without a smash prefab always fights with ordinary moves. One that has it smashes,
    // unless HasRobotInFront finds an opponent worth a direct blow.
    if (!motor.SmashPrefab || HasRobotInFront()) {
        motor.meleePerformed = true;
        animator.SetBool(hash.DoMeleeHash, true);
        animator.SetFloat(hash.MeleeWeaponAttackSpeedHash, motor.meleeWeaponAttackSpeedMultipler);
        animator.SetInteger(hash.MeleeHash, attack.MeleeAttackState);
        animator.SetInteger(hash.MeleeWeaponTypeHash, attack.MeleeWeaponType);
    } else {
        // Keeps LookAt from bending the body towards the look target while the smash plays.
        motor.useIKLook = false;
        animator.SetBool(hash.DoMeleeHash, false);
        animator.SetBool(hash.DoSmashHash, true);
    }
    HideCrosshair(true);
}

bool MotorAnimator::HasRobotInFront() const {
    auto* physics = motor.TheWorld().Service<engine::PhysicsWorld>();
    if (!physics) return false;
    const auto& object = motor.Owner();
    // Only the length of the offset is used, as a height above the origin. Without a player the
    // ray starts at the origin itself.
    const float raise = motor.player ? glm::length(motor.player->NPCShootVectorOffset()) : 0.0f;
    const engine::LayerMask mask = Ports().ShootingLayerMask ? Ports().ShootingLayerMask() : engine::Layers::Shooting();
    engine::RaycastHit hit;
    // The ray looks 4 units ahead and stops at the nearest thing on the mask, so a wall hides a
    // robot standing behind it.
    if (!physics->Raycast(object.Position() + engine::VecUp * raise, object.Forward(), hit, 4.0f, mask,
                          engine::QueryTriggers::Ignore))
        return false;
    return hit.Object && (hit.Object->CompareTag("Player") || hit.Object->CompareTag("Robot"));
}

void MotorAnimator::Smash() {
    if (!motor.SmashPrefab) return;
    auto* pool = core::PoolManager::InstanceOrNull();
    if (!pool) return;
    auto& object = motor.Owner();
    // The offset is laid out along the body's own axes: (0, 0, 2) is two units ahead whichever way
    // the body faces.
    const Vec3 at = object.Position() + object.Right() * motor.SmashOffset.x + object.Up() * motor.SmashOffset.y +
                    object.Forward() * motor.SmashOffset.z;
    auto& explosion = pool->GetFromPool(*motor.SmashPrefab, at, engine::IdentityQuat());
    // The motor's own object is passed as the one to spare, so the smash does not strike its
    // maker.
    if (Ports().InitExplosion) Ports().InitExplosion(explosion, motor.player.Get(), object);
}

void MotorAnimator::LookAt() {
    engine::Animator* animator = motor.MainAnimator.Get();
    if (!animator || !motor.useIKLook) return;
    const auto& attack = motor.input.AttackState;
    const auto& settings = motor.advancedSettings;
    // Being able to attack is enough for the aiming weights, even when the aim itself is not held.
    const bool aiming = attack.Aim || attack.CanAttack;
    const auto& weights = !aiming               ? settings.IdlelookAtWeights
                          : motor.IsSuperFlying ? settings.FlyAimlookAtWeights
                                                : settings.AimlookAtWeights;
    const engine::Vec2 offset = aiming && Ports().PlayerAimOffset ? Ports().PlayerAimOffset() : engine::Vec2(0);
    animator->SetLookAtWeight(weights.weight, weights.bodyWeight, weights.headWeight, weights.eyesWeight,
                              weights.clampWeight);
    // Without a target the last position stays in use.
    if (auto* target = motor.lookTarget()) motor.lookPos = target->Position();
    const auto& object = motor.Owner();
    const float distance = glm::length(motor.lookPos - object.Position());
    // Scaling by the distance keeps the offset at a constant angle from the line of sight: an x of
    // 0.1 shifts the point by 1 at a distance of 10 and by 2 at 20.
    animator->SetLookAtPosition(motor.lookPos + object.Right() * offset.x * distance +
                                engine::VecUp * offset.y * distance);
}

// Sets only the trigger and the vehicle type; the side, jump and force flags stay as the last
// GetInOutVehicle left them.
void MotorAnimator::SetGetInTrigger(int vehicleType) {
    if (!motor.MainAnimator) return;
    const auto& hash = AnimatorHashes::Get();
    motor.MainAnimator->SetTrigger(hash.GetInVehicleHash);
    motor.MainAnimator->SetInteger(hash.VehicleTypeHash, vehicleType);
}

void MotorAnimator::GetInOutVehicle(int vehicleType, bool isGettingIn, bool force, bool isLeft, bool jump,
                                    bool jumpInAir) {
    engine::Animator* animator = motor.MainAnimator.Get();
    if (!animator) return;
    const auto& hash = AnimatorHashes::Get();
    animator->SetBool(hash.CharacterLeftFromVehicleHash, isLeft);
    animator->SetBool(hash.JumpOutVehicleHash, jump);
    if (isGettingIn) {
        animator->SetInteger(hash.VehicleTypeHash, vehicleType);
        animator->SetTrigger(hash.GetInVehicleHash);
        animator->SetBool(hash.ForceGetVehicleHash, force);
    } else {
        // Entry and exit share one parameter, kept apart by the 100: type 2 is written as 2 on the
        // way in and as 102 on the way out.
        animator->SetInteger(hash.VehicleTypeHash, vehicleType + 100);
        animator->SetTrigger(hash.GetOutVehicleHash);
        if (!jump) animator->SetBool(hash.ForceGetVehicleHash, force);
        // Takes effect at once instead of waiting for the next UpdateAnimator to report the body
        // airborne.
        if (jump && jumpInAir) animator->SetBool(hash.OnGroundHash, false);
    }
    // One fixed step is the fallback when the base layer reports no clip; otherwise the delay is a
    // share of the length of the clip playing at this moment.
    float delay = engine::Time::FixedDeltaTime();
    const auto clips = animator->CurrentClips(AnimationController::BaseLayer);
    if (!clips.empty() && clips.front().Clip)
        delay = clips.front().Clip->Length * AnimationController::ExitTimeMultipler;
    if (!isGettingIn && animator->Owner().ActiveInHierarchy()) {
        motor.isGetinOutState = true;
        // The callback holds a bare pointer to this object, which therefore has to live for as
        // long as the motor can still run the call.
        motor.Invoke(delay, [this] { ExitAnimEnd(); }, "ExitAnimEnd");
    }
}

void MotorAnimator::ResetGettingInOutTriggers() {
    if (!motor.MainAnimator) return;
    const auto& hash = AnimatorHashes::Get();
    // A trigger stays set until a transition consumes it, so an unused one could start an entry or
    // exit much later.
    motor.MainAnimator->ResetTrigger(hash.GetOutVehicleHash);
    motor.MainAnimator->ResetTrigger(hash.GetInVehicleHash);
}

void MotorAnimator::ExitAnimStart() {
    // Does nothing while an exit is under way, whether it was begun here or by GetInOutVehicle.
    if (motor.isGetinOutState) return;
    if (auto* player = motor.Owner().Get<player::Player>()) player->SetEnabled(false);
    motor.isGetinOutState = true;
}

void MotorAnimator::ExitAnimEnd() {
    auto* player = motor.player.Get();
    // The flag lets the hand-back run once per exit: a later call finds it lowered and returns.
    if (!motor.isGetinOutState || !player) return;
    player->SetEnabled(true);
    if (auto* collider = player->Owner().Get<engine::Collider>()) collider->SetEnabled(true);
    player->ShowWeapon();
    // Detaches the player from whatever it was parented to; a transformer keeps its parent.
    if (!player->IsTransformer) player->Owner().SetParent(nullptr);
    player->ResetRotation();
    motor.isGetinOutState = false;
}

}  // namespace game::character::animation
