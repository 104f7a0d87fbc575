// The player's body in and out of vehicles: seating and unseating, the forced exit beside the
// vehicle, the jump out of a moving one, and the seat's hit-box.

#include <array>

#include "engine/animation/animator.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/character/driver/driver_status.h"
#include "game/character/interactions/player_interactions_manager.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/player/player.h"
#include "game/character/sensors/character_sensor.h"
#include "game/character/setup/dont_go_through_things.h"
#include "game/core/objects/pool_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"
#include "game/weapons/core/weapon.h"
#include "game/weapons/core/weapon_controller.h"

namespace game::character::player {

using engine::Vec3;
using interactions::PlayerInteractionsManager;

namespace {

/// The held weapon's model while seated: hidden, and shown again on the way out.
void ShowHeldWeapon(engine::SceneObject& body, bool shown) {
    // A body without a weapon controller is left as it is, so callers need no check of their own.
    auto* holder = body.Get<weapons::WeaponController>();
    if (!holder) return;
    if (shown)
        holder->ShowWeapon();
    else
        holder->HideWeapon();
}

// A null component is accepted, so the result of a lookup can be passed straight in.
void SetEnabledOf(engine::Component* component, bool on) {
    if (component) component->SetEnabled(on);
}

/// Keeps only the yaw of the body's rotation.
void KeepYaw(engine::SceneObject& body) {
    // Flattens the facing onto the ground plane: a forward of (0.6, 0.8, 0) becomes (0.6, 0, 0),
    // then (1, 0, 0) once normalized, which drops pitch and roll.
    Vec3 forward = body.Forward();
    forward.y = 0;
    // A body facing almost straight up or down has no heading left, and normalizing would divide
    // by nearly zero, so its rotation stays.
    if (glm::length(forward) < 1e-4f) return;
    body.SetRotation(engine::LookRotation(glm::normalize(forward), engine::VecUp));
}

/// A capsule of the body's size standing at `feet` overlaps the scenery or a vehicle.
bool Overlaps(engine::PhysicsWorld& physics, const engine::CapsuleCollider* capsule, Vec3 feet,
              const engine::SceneObject& ignored) {
    // The radius is cut to 90% so that a body just touching a wall still counts as fitting.
    // Without a capsule, the size of a standing person is assumed.
    const float radius = capsule ? capsule->Radius() * 0.9f : 0.3f;
    const float height = capsule ? capsule->Height() : 1.8f;
    std::array<engine::Collider*, 8> found{};
    // The lower end is raised by 5 cm so that the floor under the feet is not taken for an
    // obstacle. With radius 0.3 and height 1.8 the sphere centres lie 0.35 and 1.5 above the feet,
    // covering 0.05 to 1.8.
    const int n = physics.OverlapCapsule(feet + Vec3(0, radius + 0.05f, 0), feet + Vec3(0, height - radius, 0), radius,
                                         found, engine::Layers::Ground(), engine::QueryTriggers::Ignore);
    // Colliders on the ignored object or anywhere below it do not count, since a body would
    // otherwise block itself. The first foreign collider settles the answer.
    for (int i = 0; i < n; ++i)
        if (found[static_cast<std::size_t>(i)] &&
            !found[static_cast<std::size_t>(i)]->Owner().IsDescendantOf(ignored) &&
            &found[static_cast<std::size_t>(i)]->Owner() != &ignored)
            return true;
    return false;
}

/// Where a body jumping out of `vehicle` can land, `spot` if it is free: else the same spot on the
/// vehicle's other side, else out along the side (up to 2 m further), else up until it fits. Never
/// inside the vehicle, another car or a wall.
Vec3 FreeJumpOutSpot(engine::PhysicsWorld& physics, const engine::CapsuleCollider* capsule, Vec3 spot,
                     const engine::SceneObject& vehicle, const engine::SceneObject& body) {
    // Poses changed since the last physics step must reach the physics world first, or the queries
    // below would test against old positions.
    physics.SyncTransforms();
    if (!Overlaps(physics, capsule, spot, body)) return spot;
    // Mirroring is done in the vehicle's own space, where x runs across it: a local (-1.2, 0, 0.5)
    // becomes (1.2, 0, 0.5), whatever way the vehicle is turned.
    Vec3 local = vehicle.InverseTransformPoint(spot);
    local.x = -local.x;
    const Vec3 other = vehicle.TransformPoint(local);
    if (!Overlaps(physics, capsule, other, body)) return other;
    Vec3 away = spot - vehicle.Position();
    away.y = 0;
    Vec3 at = spot;
    // A spot almost above or below the vehicle's origin gives no sideways direction, so the search
    // then goes straight to climbing.
    if (glm::length(away) > 0.1f) {
        away = glm::normalize(away) * 0.25f;
        for (int i = 0; i < 8 && Overlaps(physics, capsule, at, body); ++i) at += away;
        // When eight steps of 0.25 m found no room, the sideways move is dropped and the climb
        // starts from the original spot.
        if (Overlaps(physics, capsule, at, body)) at = spot;
    }
    // Climbs in steps of 0.5 m, at most 6 m in all.
    for (int i = 0; i < 12 && Overlaps(physics, capsule, at, body); ++i) at.y += 0.5f;
    return at;
}

}  // namespace

// The switch acts on the sensor's whole object, not just on the component. A body without a sensor
// is left alone.
void Player::SetVehicleSensorActive(bool on) {
    if (auto* sensor = Owner().GetInChildren<sensors::CharacterSensor>(true)) sensor->Owner().SetActive(on);
}

// Here `isInOut` is true for getting in and false for getting out. The body's parts are switched
// first, then one of three ways is taken: a forced exit, an instant entry, or an animation run by
// the motor. The event at the end is raised for each of them.
void Player::GetInOutVehicle(bool isInOut, bool force, vehicles::DrivableVehicle& vehicle, bool crash) {
    auto* motor = Motor();
    auto& body = Owner();
    if (motor) {
        motor->ResetGettingInOutTriggers();
        motor->SetEnabled(!isInOut);
    }
    SetEnabledOf(collider.Get(), !isInOut);
    SetEnabledOf(body.Get<setup::DontGoThroughThings>(), !isInOut);
    SetVehicleSensorActive(!isInOut);
    // While seated the body is kinematic, so forces do not pull it away from the vehicle.
    // Transformer bodies keep their setting.
    if (auto* rigid = MainRigidbody(); rigid && !IsTransformer) rigid->SetKinematic(isInOut);
    auto* animator = body.Get<engine::Animator>();
    if (isInOut) {
        // Only the way in switches this component here; the forced exit and the jump-out routine
        // enable it again themselves.
        SetEnabled(false);
        ShowHeldWeapon(body, false);
    } else {
        SetEnabledOf(animator, true);
        // In an animated exit the weapon stays hidden at this point; it is shown at once only when
        // no exit animation will play.
        if (!vehicle.HasExitAnimation() || crash) ShowHeldWeapon(body, true);
    }
    Vec3 offset(0);
    bool animated = true;
    if (!isInOut) {
        // The offset comes from the door check and serves twice: as the place for a forced exit,
        // and to pick the side for an animated one. On the way in it stays zero, so the body's own
        // position picks the side.
        const bool blocked = vehicle.IsDoorBlockedOffset(BlockedLayerMask, &body, offset, false);
        // A blocked door, a crash or a vehicle with no exit animation each rule the animation out,
        // so the body is put outside at once.
        if (blocked || crash || !vehicle.HasExitAnimation()) {
            ForcedOutOfTheVehicle(offset, vehicle);
            vehicle.ResetDriver();
            animated = false;
        }
    } else if (MoveToCarTimer >= MoveToCarTimeout || !vehicle.HasEnterAnimation()) {
        // The walk to the door took too long, or there is no entry animation to play: the player
        // is seated directly, and the timer restarts from zero for the next walk.
        EnterToVehicleInstantly(vehicle);
        MoveToCarTimer = 0;
        animated = false;
    }
    if (animated) {
        vehicle.AnimateGetInOut = true;
        // The side must be worked out before the next step moves the body, since it depends on the
        // current position.
        const bool toLeft = vehicle.PointOnTheLeft(body.Position() + offset);
        if (!isInOut && !IsTransformer) body.SetPosition(vehicle.GetExitPosition(toLeft));
        if (motor)
            motor->GetInOutVehicle(static_cast<int>(vehicle.GetVehicleType()), isInOut, force, toLeft, false, false);
        // The driver is released only after the exit position and the motor call have used the
        // vehicle; the forced exit above keeps the same order.
        if (!isInOut) vehicle.ResetDriver();
    }
    CheckReloadOnWakeUp();
    if (PlayerGetInOutVehicleEvent) PlayerGetInOutVehicleEvent(isInOut);
}

// Puts the body out with no animation: it is detached, a free place is searched from `offset`, and
// the motor's exit is started and ended in one go so that it does not wait for an animation.
void Player::ForcedOutOfTheVehicle(Vec3 offset, vehicles::DrivableVehicle& vehicle) {
    auto& body = Owner();
    // Detached first, so that the vehicle's movement no longer carries the body and the position
    // set below is its own.
    body.SetParent(nullptr);
    if (auto* animator = body.Get<engine::Animator>()) animator->Rebind();
    vehicle.AnimateGetInOut = false;
    SetEnabled(true);
    Vec3 at = vehicle.Owner().Position() + offset;
    // A blocked door or a sunk vehicle may leave no room at the spot: rise until the body fits
    // (over the roof at worst), never into a wall or the car.
    if (auto* physics = TheWorld().Service<engine::PhysicsWorld>()) {
        physics->SyncTransforms();
        const auto* capsule = body.Get<engine::CapsuleCollider>();
        // The offset also gives the direction away from the vehicle, without its vertical part.
        // When it is 0.1 m or shorter there is no side to move to, and only the climb is tried.
        Vec3 away(offset.x, 0, offset.z);
        if (glm::length(away) > 0.1f) {
            away = glm::normalize(away) * 0.25f;
            // Out along the side first (up to 2 m further from the vehicle), then up.
            for (int i = 0; i < 8 && Overlaps(*physics, capsule, at, body); ++i) at += away;
            // Still blocked means that all eight steps were taken, so taking back 8 x 0.25 = 2 m
            // returns to the starting spot before the climb.
            if (Overlaps(*physics, capsule, at, body)) at -= away * 8.0f;
        }
        for (int i = 0; i < 12 && Overlaps(*physics, capsule, at, body); ++i) at.y += 0.5f;
    }
    // The guard gets the new place before the body moves there, so that the relocation is not
    // taken for a movement through whatever lies between.
    if (auto* guard = body.Get<setup::DontGoThroughThings>()) guard->SetPrevPostion(at);
    body.SetPosition(at);
    if (auto* motor = Motor()) {
        motor->ExitAnimStart();
        motor->ExitAnimEnd();
    }
}

// Seats the player without an animation: the body goes to the first door point, then the skeleton
// is posed from the driver's hips, unless the vehicle controls the player's animations itself.
void Player::EnterToVehicleInstantly(vehicles::DrivableVehicle& vehicle) {
    auto& body = Owner();
    vehicle.AnimateGetInOut = false;
    auto* animator = body.Get<engine::Animator>();
    // Off before the bones are posed below, since a running animator would write its own pose over
    // them.
    SetEnabledOf(animator, false);
    const auto& doors = vehicle.VehiclePoints.EnterFromPositions;
    // An empty door list, a null first entry or a transformer leaves the body where it stands.
    if (!IsTransformer && !doors.empty() && doors[0]) body.SetPosition(doors[0]->Position());
    if (!vehicle.IsControlsPlayerAnimations()) {
        if (auto* motor = Motor()) {
            motor->SetGetInTrigger(static_cast<int>(vehicle.GetVehicleType()));
            SetEnabledOf(motor->MainAnimator.Get(), false);
        }
        if (auto* service = PlayerInteractionsManager::Instance())
            if (service->characterHips && service->driverHips) {
                // Both hips are needed, one as the skeleton to move and the other as the model to
                // match; with either missing the pose is left unchanged.
                PlayerInteractionsManager::MoveCharacterToSitPosition(*service->characterHips, *service->driverHips, 1);
                PlayerInteractionsManager::TweakingSkeleton(*service->characterHips, *service->driverHips, 1);
            }
    }
    // Set for vehicles that control the animations too, hence outside the branch above.
    if (auto* service = PlayerInteractionsManager::Instance()) service->sitInVehicle = true;
}

void Player::JumpOutFromVehicle(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll,
                                bool /*lookOnVehicleFirst*/, bool jumpInAir, bool revertYRotateOnFinish,
                                vehicles::DrivableVehicle* vehicle) {
    if (IsTransformer) return;
    // The routine outlives this call, so it holds a Ref that it can test after each wait instead
    // of the raw pointer. A null vehicle becomes an empty Ref, and the placing steps are then
    // skipped.
    StartRoutine(
        JumpOut(canWakeUp, animationTimeLength, isReplaceOnRagdoll, jumpInAir, revertYRotateOnFinish,
                vehicle ? engine::Ref<vehicles::DrivableVehicle>(*vehicle) : engine::Ref<vehicles::DrivableVehicle>()));
    if (vehicle) vehicle->ResetDriver();
}

// Runs in three stages: the exit animation starts, one step later the body is put at the jump-out
// point, and after `animationTimeLength` seconds it gets its physics back and may be replaced by a
// ragdoll.
engine::Routine Player::JumpOut(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll, bool jumpInAir,
                                bool revertYRotateOnFinish, engine::Ref<vehicles::DrivableVehicle> vehicle) {
    auto& body = Owner();
    auto* motor = Motor();
    auto* service = PlayerInteractionsManager::Instance();
    // The passed vehicle is used for the type only when there is no interactions manager; a
    // manager with no last vehicle gives type 0.
    vehicles::DrivableVehicle* last = service ? service->LastDrivableVehicle.Get() : vehicle.Get();
    // Read before the first wait, because the vehicle may have stopped or be gone by the time the
    // ragdoll needs this speed.
    const Vec3 vehicleVelocity = vehicle && vehicle->MainRigidbody() ? vehicle->MainRigidbody()->Velocity() : Vec3(0);
    if (motor) {
        motor->tweakStart = false;
        motor->SetEnabled(true);
        motor->ExitAnimStart();
        SetEnabledOf(body.Get<engine::Animator>(), true);
        motor->GetInOutVehicle(last ? static_cast<int>(last->GetVehicleType()) : 0, false, false, true, true,
                               jumpInAir);
    }
    co_await engine::NextStep{};
    auto* physics = TheWorld().Service<engine::PhysicsWorld>();
    const auto* capsule = body.Get<engine::CapsuleCollider>();
    // The vehicle and the player's life are tested again after the wait, as both can change during
    // it.
    if (vehicle && vehicle->VehiclePoints.JumpOutPosition && !IsDead()) {
        const Vec3 spot = vehicle->VehiclePoints.JumpOutPosition->Position();
        body.SetPosition(physics ? FreeJumpOutSpot(*physics, capsule, spot, vehicle->Owner(), body) : spot);
    }
    auto* director = camera::CameraManager::Instance();
    engine::SceneObject* hips = service ? service->characterHips.Get() : nullptr;
    if (director) director->SetCameraTarget(hips ? hips : &body);
    co_await engine::Seconds{animationTimeLength};
    body.SetParent(nullptr);
    // The vehicle went on meanwhile: the body lands where there is room for it.
    if (physics && vehicle && !IsDead()) {
        // The search is repeated from where the body is now, since the place found at the start of
        // the jump may no longer be free.
        const Vec3 landing = FreeJumpOutSpot(*physics, capsule, body.Position(), vehicle->Owner(), body);
        if (auto* guard = body.Get<setup::DontGoThroughThings>()) guard->SetPrevPostion(landing);
        body.SetPosition(landing);
    }
    // Collision and physics return only after the landing is settled; sooner, the body could
    // collide with the vehicle it is leaving.
    SetEnabledOf(collider.Get(), true);
    if (auto* rigid = MainRigidbody()) rigid->SetKinematic(false);
    SetEnabled(true);
    SetVehicleSensorActive(true);
    if (motor) motor->ExitAnimEnd();
    if (isReplaceOnRagdoll) {
        engine::SceneObject* ragdoll = nullptr;
        ReplaceOnRagdoll(canWakeUp, ragdoll, false);
        if (ragdoll)
            if (auto* ragdollHips = ragdoll->Find("metarig/hips")) {
                // The camera moves to the ragdoll's hips, which now carry the visible motion. They
                // also inherit three times the vehicle's velocity and a little lift: 10 m/s along
                // z adds (0, 0.2, 30).
                if (director) director->SetCameraTarget(ragdollHips);
                if (auto* rigid = ragdollHips->Get<engine::Rigidbody>())
                    rigid->SetVelocity(rigid->Velocity() + vehicleVelocity * 3.0f + engine::VecUp * 0.2f);
            }
    } else if (director) {
        director->SetCameraTarget(&body);
    }
    if (revertYRotateOnFinish) {
        // Multiplying on the right turns the body half round about its own up axis. The camera
        // mode is reset afterwards so that it starts from the new facing.
        body.SetRotation(body.Rotation() * engine::Euler({0, 180, 0}));
        if (director)
            if (auto* current = director->GetCurrentCameraMode()) current->Reset();
    }
    SetEnabledOf(body.Get<setup::DontGoThroughThings>(), true);
    // Removes any tilt taken over from the vehicle, so the player ends upright.
    KeepYaw(body);
}

// Getting in takes a hit-box from the pool, places it on the vehicle and links its damage to the
// vehicle; getting out returns it and clears both references.
void Player::ProceedDriverStatus(vehicles::DrivableVehicle& vehicle, bool isGettingIn, float delayedActivateTime) {
    auto* pool = core::PoolManager::InstanceOrNull();
    if (!isGettingIn) {
        if (initiatedDriverStatusGO && pool) pool->ReturnToPool(initiatedDriverStatusGO.Get());
        // Cleared here as well as in the pool event, so the references also go when there is no
        // pool.
        initiatedDriverStatusGO = nullptr;
        InitiatedDriverStatus = nullptr;
        return;
    }
    if (!DriverStatusPrefab || !pool) return;
    auto& seat = pool->GetFromPool(*DriverStatusPrefab);
    initiatedDriverStatusGO = engine::Ref<engine::SceneObject>(seat);
    engine::Ref<vehicles::DrivableVehicle> vehicleRef(vehicle);
    // Pooled objects are used again, so the vehicle's handler must come off before the return;
    // otherwise damage to a later driver would still reach this vehicle. The vehicle is held by
    // Ref because it may be gone by then.
    pool->AddBeforeReturnEvent(
        &seat, core::PoolManager::PoolEvent{
                   engine::Ref<engine::Object>(*this), this, [this, vehicleRef](engine::SceneObject& returning) {
                       if (auto* status = returning.Get<driver::DriverStatus>())
                           if (auto* v = vehicleRef.Get())
                               status->DamageEvent.Remove(*v, &vehicles::DrivableVehicle::OnDriverStatusDamageEvent);
                       initiatedDriverStatusGO = nullptr;
                   }});
    // The parent is set first because the pose below is relative to the vehicle.
    seat.SetParent(&vehicle.Owner(), false);
    if (const auto* part = vehicle.SpecificPrototype())
        seat.SetLocalPose(part->PlayerDriverStatusPosition, engine::Euler(part->PlayerDriverStatusRotation));
    InitiatedDriverStatus = seat.Get<driver::DriverStatus>();
    if (auto* status = InitiatedDriverStatus.Get()) {
        status->DamageEvent.Add(vehicle, &vehicles::DrivableVehicle::OnDriverStatusDamageEvent);
        status->Init(Owner(), vehicle.DriverIsVulnerable());
        vehicle.CurrentDriver = status;
    }
    // The hit-box is fully linked but inactive until the delay ends; a delay of zero or less
    // leaves it active from the start.
    if (delayedActivateTime > 0) {
        seat.SetActive(false);
        Invoke(delayedActivateTime, [this] { DelayedDriverStatusActivator(); }, "DelayedDriverStatusActivator");
    }
}

void Player::DelayedDriverStatusActivator() {
    // The reference is read when the delay ends, so a player who has left the seat by then causes
    // no activation.
    if (auto* seat = initiatedDriverStatusGO.Get()) seat->SetActive(true);
}

}  // namespace game::character::player
