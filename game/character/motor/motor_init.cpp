// The motor's set-up, its stats and its small services.

#include "engine/animation/animator.h"
#include "engine/animation/clip_event_receiver.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/character/animation/motor_animator.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/player/player.h"
#include "game/character/sensors/climbing_sensors.h"
#include "game/character/sensors/surface_sensor.h"
#include "game/core/events/messager.h"

namespace game::character::motor {

using engine::Vec3;
using stats::StatsList;

// The driver receives a reference to a motor still under construction, and the motor owns it for
// its whole life.
AnimationController::AnimationController() : animatorDriver(std::make_unique<animation::MotorAnimator>(*this)) {}
// Defined here, where MotorAnimator is a complete type, as deleting it through a unique_ptr
// requires.
AnimationController::~AnimationController() = default;

void AnimationController::OnCreate() {
    core::Messager::AddListener(core::GameEvent::StaBuffState, *this, &AnimationController::StaBuff);
}

// Mirrors OnCreate: the event and handler must match the registration for the listener to be
// removed.
void AnimationController::OnDestroy() {
    core::Messager::RemoveListener(core::GameEvent::StaBuffState, *this, &AnimationController::StaBuff);
}

// Looks up the body's parts and can run again. SurfaceSensor and MainAnimator are searched for
// only when unset, so assigned ones win; the others are looked up afresh.
void AnimationController::FindComponents() {
    auto& object = Owner();
    rbody = engine::Ref<engine::Rigidbody>(object.Get<engine::Rigidbody>());
    // This becomes the drag that ResetDrag restores, so it has to be read outside super-flight,
    // which sets Drag to 1.
    if (rbody) defaultDrag = rbody->Drag;
    coll = engine::Ref<engine::Collider>(object.Get<engine::Collider>());
    player = engine::Ref<player::Player>(object.GetInParent<player::Player>());
    // A motor with no Player on itself or above it is not a player's; contacts, glide and flight
    // stats are then skipped.
    isPlayer = player.Get() != nullptr;
    if (!SurfaceSensor)
        SurfaceSensor = engine::Ref<sensors::SurfaceSensor>(object.GetInChildren<sensors::SurfaceSensor>());
    if (!MainAnimator) MainAnimator = engine::Ref<engine::Animator>(object.GetInChildren<engine::Animator>());
    // Null for a collider of another shape. The set-up goes on after the error, which is why users
    // of the capsule check it first.
    capsule = engine::Ref<engine::CapsuleCollider>(dynamic_cast<engine::CapsuleCollider*>(coll.Get()));
    if (capsule) {
        originalHeight = capsule->Height();
        // The centre at half the height puts the capsule's lower end at the object's origin, the
        // body's feet.
        capsule->SetCenter(Vec3(0, originalHeight * half, 0));
    } else {
        engine::log::Error("{}: the collider cannot be cast to a capsule collider", object.Name());
    }
    climbingSensors = engine::Ref<sensors::ClimbingSensors>(object.GetInChildren<sensors::ClimbingSensors>());
}

void AnimationController::InicializeWithoutDestroyChildAnimator() { FindComponents(); }

// Order matters: the components come first because the stats need the player, and the authored
// values are stored before initialized is set.
void AnimationController::Initialization() {
    FindComponents();
    // The body's own animator drives the model; an animator further down that brings a skeleton
    // description gives it over and goes.
    if (auto* own = Owner().Get<engine::Animator>()) {
        MainAnimator = engine::Ref<engine::Animator>(own);
        for (auto* child : Owner().GetAllInChildren<engine::Animator>()) {
            if (child == own || !child->Skeleton()) continue;
            // The skeleton is handed over before its animator is destroyed. Only the first child
            // that has one is used, and leaving the loop at once avoids walking on after the
            // removal.
            own->SetSkeleton(child->Skeleton());
            TheWorld().Destroy(*child);
            break;
        }
    }
    UpdatePlayerStats();
    auto& events = engine::ClipEventReceiver::On(Owner());
    // Bound afresh: a body set up again would hear each event twice.
    events.Unbind(*this);
    // These names must match the event names in the clips; a clip event with another name reaches
    // none of these handlers.
    events.Bind(*this, "ClimbStart", &AnimationController::ClimbStart);
    events.Bind(*this, "ClimbEnd", &AnimationController::ClimbEnd);
    events.Bind(*this, "Smash", &AnimationController::Smash);
    events.Bind(*this, "StartTweak", &AnimationController::StartTweak);
    if (auto* director = camera::CameraManager::Instance(); director && director->QuendaCamera)
        cameraTransform = engine::Ref<engine::SceneObject>(&director->QuendaCamera->Owner());
    SimpleObjectsLH = engine::Layers::NameToLayer("SimpleStaticObject");
    ComplexObjectsLH = engine::Layers::NameToLayer("ComplexStaticObject");
    SmallDynamicLH = engine::Layers::NameToLayer("SmallDynamic");
    // Only the first set-up sees the authored values: a body set up again (back from a substitute
    // body) already carries its upgrades, which would compound.
    if (!initialized) {
        // The base values that SetPlayerStats and LockJumpPower multiply, kept apart from the live
        // ones.
        OriginJumpPower = jumpPower;
        OriginGravityMultiplier = gravityMultiplier;
        originMoveSpeedMultiplier = moveSpeedMultiplier;
        originAnimSpeedMultiplier = animSpeedMultiplier;
    }
    // Backdated by the whole delay, so a new body does not have to wait it out before its first
    // jump.
    lastAirTime = Now() - advancedSettings.jumpRepeatDelayTime;
    initialized = true;
}

// Computes from the stored origins, not the current values, so repeated calls do not compound. It
// therefore needs Initialization to have run.
void AnimationController::SetPlayerStats() {
    if (!player) return;
    const auto& table = player->stats;
    moveSpeedMultiplier = originMoveSpeedMultiplier * table.GetPlayerStat(StatsList::RunSpeed);
    animSpeedMultiplier = originAnimSpeedMultiplier * table.GetPlayerStat(StatsList::RunSpeed);
    // JumpHeight is a bonus share: 0.2 turns a power of 10 into 12. RunSpeed above is a plain
    // factor, where 1 means no change.
    jumpPower = OriginJumpPower * (1 + table.GetPlayerStat(StatsList::JumpHeight));
    // Flying is a reduction: 0.25 leaves three quarters of the gravity multiplier, and 1 leaves
    // none.
    gravityMultiplier = OriginGravityMultiplier * (1 - table.GetPlayerStat(StatsList::Flying));
    statsSpeedMults = SpeedMults();
}

// Refreshes the attack and flight speeds from the player's stats; a motor without a player keeps
// its own values.
void AnimationController::UpdatePlayerStats() {
    if (!isPlayer || !player) return;
    const auto& table = player->stats;
    meleeWeaponAttackSpeedMultipler = table.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
    SuperFlySpeed = SuperFlyDefaultSpeed * table.GetPlayerStat(StatsList::SuperFlySpeedMult);
    // Derived from the SuperFlySpeed just computed, so it must follow that line. Sprint speed has
    // its own default but shares the multiplier.
    SuperFlyStrafeSpeed = SuperFlyBackwardsSpeed = SuperFlySpeed * half;
    SuperFlySprintSpeed = SuperFlyDefaultSprintSpeed * table.GetPlayerStat(StatsList::SuperFlySpeedMult);
}

// A non-zero value replaces the jump power outright, ignoring stats. Zero is the unlock: it
// restores the original power with the JumpHeight bonus, or the bare original without a player.
void AnimationController::LockJumpPower(float setJumpPower) {
    if (setJumpPower != 0) {
        jumpPower = setJumpPower;
        return;
    }
    const float jumpHeight = player ? player->stats.GetPlayerStat(StatsList::JumpHeight) : 0;
    jumpPower = OriginJumpPower * (1 + jumpHeight);
}

void AnimationController::SetSpeedMults(engine::Vec2 mults) {
    moveSpeedMultiplier = mults.x;
    animSpeedMultiplier = mults.y;
}

// WallClimbCheck reports the wall again and again, so an unchanged value returns early and the
// camera is reconfigured only when the wall appears or goes. The flag changes even when there is
// no camera.
void AnimationController::SetHasWall(bool value) {
    if (value == hasWallFlag) return;
    hasWallFlag = value;
    if (auto* director = camera::CameraManager::Instance())
        if (auto* mode = director->GetCurrentCameraMode()) mode->SetCameraConfigMode(value ? "WallClimb" : "Default");
}

bool AnimationController::NeedSpeedCheckInCurrentState() const {
    return !IsSuperFlying && !useSuperheroLandings && !useRope && AnimOnGround && isGetinOutState;
}

// Rope and glide suppress the check whatever the flight settings say. In super-flight it depends
// on RDCollInvulOnFly, and otherwise it applies.
bool AnimationController::NeedCollisionCheckInCurrentState() const {
    if (ropeIsActive || gliding) return false;
    if (IsSuperFlying) return !RDCollInvulOnFly;
    return true;
}

void AnimationController::SetAnimator(engine::Animator* animator) {
    MainAnimator = engine::Ref<engine::Animator>(animator);
}
sensors::SurfaceSensor* AnimationController::Surface() const { return SurfaceSensor.Get(); }
engine::Rigidbody* AnimationController::Body() const { return rbody.Get(); }
engine::CapsuleCollider* AnimationController::Capsule() const { return capsule.Get(); }
player::Player* AnimationController::OwnerPlayer() const { return player.Get(); }

float AnimationController::Now() const { return static_cast<float>(engine::Time::GameTime()); }

// A body without a player never counts as swimming.
bool AnimationController::PlayerSwims() const { return player && player->IsSwiming; }

// Advances the counter that AnimOnGroundCheck uses to space its velocity samples and resets at
// five.
void AnimationController::OnStep() {
    FUCounts += 1;
    if (UseSuperFly) AutoResetButtonsState();
}

void AnimationController::OnContactBegin(const engine::Contact& contact) {
    if (!isPlayer) return;
    // FaceWall returns at once outside a wall climb, so it can be called for each contact without
    // a test here.
    FaceWall(contact);
    if (ropeState == RopeShootState::Flying) RopeContact(contact);
    if (IsSuperFlying) NearWallContact(contact, true);
}
// Repeated while the touch lasts, so the body keeps turning with the wall as the contact normals
// change.
void AnimationController::OnContactStay(const engine::Contact& contact) {
    if (isPlayer) FaceWall(contact);
}
void AnimationController::OnContactEnd(const engine::Contact& contact) {
    if (isPlayer && IsSuperFlying) NearWallContact(contact, false);
}

// Vehicles and clip events go to the animator's driver.
void AnimationController::SetGetInTrigger(int vehicleType) { animatorDriver->SetGetInTrigger(vehicleType); }
void AnimationController::GetInOutVehicle(int vehicleType, bool isGettingIn, bool force, bool isLeft, bool jump,
                                          bool jumpInAir) {
    animatorDriver->GetInOutVehicle(vehicleType, isGettingIn, force, isLeft, jump, jumpInAir);
}
void AnimationController::ResetGettingInOutTriggers() { animatorDriver->ResetGettingInOutTriggers(); }
void AnimationController::ExitAnimStart() { animatorDriver->ExitAnimStart(); }
void AnimationController::ExitAnimEnd() { animatorDriver->ExitAnimEnd(); }
void AnimationController::Smash() { animatorDriver->Smash(); }
// The layer is ignored: the look-at is applied whichever layer asks.
void AnimationController::OnIk(int /*layer*/) { animatorDriver->LookAt(); }

// Called by a clip event. With the capsule off nothing would support the body, so gravity goes off
// with it and the clip can carry the body over the edge.
void AnimationController::ClimbStart() {
    startClimbEvent = true;
    if (rbody) rbody->SetUseGravity(false);
    if (capsule) capsule->SetEnabled(false);
}

// The counterpart of ClimbStart: the capsule stays disabled and gravity off until this runs, and
// control returns to the default state.
void AnimationController::ClimbEnd() {
    startClimbEvent = false;
    animState = defAnimState;
    if (rbody) rbody->SetUseGravity(true);
    if (capsule) capsule->SetEnabled(true);
}

}  // namespace game::character::motor
