// The player's body: stamina, landings, swimming and drowning, contacts and the flight's sound.

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/effects/effect_manager.h"
#include "game/camera/effects/spring_effects.h"
#include "game/camera/modes/camera_mode.h"
#include "game/character/animation/animation_ports.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/player/player.h"
#include "game/character/player/player_ports.h"
#include "game/character/ragdoll/ragdoll_wake_uper.h"
#include "game/character/sensors/surface_sensor.h"
#include "game/character/stats/character_stat_display.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/sound/sound_manager.h"

namespace game::character::player {

using engine::Vec3;

namespace {
/// Seconds after the level loads in which a landing shakes nothing; superhero landings wait less.
constexpr double QuietFallSeconds = 5;
constexpr double QuietSuperLandingSeconds = 2;
/// Share of the stamina maximum below which the bar blinks and the breathing plays.
constexpr float LowStaminaShare = 0.15f;
}  // namespace

// Uses the IsSwiming that OnStep has just set and edits the fresh inputs in place. It must run
// before MoveToCarFunction and BuildAndSendInput, which read the sprint flag and moveInput that it
// may change.
void Player::ProceedStamina() {
    auto& stamina = stats.stamina;
    auto* motor = Motor();
    const float forward = motor ? motor->GetForwardAmount() : 0;
    const float cost = defMoveState == MoveState::Fly ? StaminaPerFlySprint : StaminaPerSprint;
    const float dt = engine::Time::FixedDeltaTime();
    // The delay is set back to its timeout by each step of paid sprinting, so refill starts only
    // once that long has passed since the last one. Even then, holding sprint or jump, swimming,
    // or moving at half speed or more holds it off.
    StaminaRefillDelay -= dt;
    if (StaminaRefillDelay <= 0 && !inputs.sprint && !inputs.jump && !IsSwiming && forward < 0.5f)
        stamina.DoFixedUpdate();
    if (IsSwiming) stamina.Change(-StaminaPerSwim * dt, StaNoCost);
    // The cost is a rate per second, yet the test compares it whole: sprint needs a full second's
    // worth in reserve. With a cost of 10, a step of 0.02 s takes 0.2, and sprint is refused from
    // 9.9 down, not from zero.
    if (inputs.sprint && stamina.Current < cost) {
        inputs.sprint = false;
        if (stamina.StatDisplay) stamina.StatDisplay->OnChanged(cost);
    }
    // The motor's forward amount decides, so holding sprint while the body is not moving forward
    // costs nothing and does not restart the refill delay.
    if (inputs.sprint && forward > 0) {
        stamina.Change(-cost * dt, StaNoCost);
        StaminaRefillDelay = StaminaRefillDelayTimeout;
    }
    // Sprint means full forward even with the stick at rest. MoveToCarFunction sees this as player
    // input, so sprinting also breaks off a walk to a vehicle.
    if (inputs.sprint) inputs.moveInput.y = 1;
    // With a maximum of 100 this starts below 15. The IsPlaying checks keep the breathing from
    // restarting on each step.
    if (stamina.Current < stamina.Max * LowStaminaShare) {
        if (StaminaAduioSource && !StaminaAduioSource->IsPlaying()) StaminaAduioSource->Play();
        if (Ports().BlinkStaminaBar) Ports().BlinkStaminaBar(*this);
    } else if (StaminaAduioSource && StaminaAduioSource->IsPlaying()) {
        StaminaAduioSource->Stop();
    }
    if (Ports().UpdateEnergyAmmoText) Ports().UpdateEnergyAmmoText(*this);
}

// Only the vertical speed counts. Damage grows with the square of the excess over the threshold,
// scaled by mass against 75: with a threshold of 10, landing at 14 gives 16 at mass 75 and 32 at
// mass 150. Water cancels the damage and the knockdown, but not the camera effect.
void Player::OnFallImpact(Vec3 velocity) {
    const float speed = std::abs(velocity.y);
    if (speed > FallVelocityTreshhold && !IsInWater) {
        auto* body = MainRigidbody();
        const float mass = body ? body->Mass() : 75.0f;
        const float damage = (speed - FallVelocityTreshhold) * (speed - FallVelocityTreshhold) * mass / 75.0f;
        OnHit(damage::DamageType::Collision, nullptr, damage, Owner().Position(), Owner().Up(), 0);
        // A lethal fall leaves the dead body to the death: only a living one is knocked down.
        if (!RDCollInvul() && !IsDead()) ReplaceOnRagdoll(true, false);
    }
    if (engine::Time::TimeSinceLevelLoad() > QuietFallSeconds) PlayFallEffect(speed);
}

void Player::OnFallImpactSuperhero(Vec3 velocity) {
    // The multipliers apply before the length is taken, so both the trigger test and the camera
    // effect use the weighted speed, not the real one.
    const float speed = glm::length(velocity * TriggerSpeedMults);
    if (engine::Time::TimeSinceLevelLoad() <= QuietSuperLandingSeconds) return;
    if (speed >= TriggerSpeed && !IsInWater) {
        PlayFallEffect(speed);
        LandingExplosion();
    }
}

void Player::PlayFallEffect(float impactVelocity) {
    auto* effects = camera::EffectManager::Instance();
    if (!effects) return;
    auto& fall = effects->Create<camera::Fall>();
    fall.ImpactVelocity = impactVelocity;
    fall.Play();
}

// The explosion takes x and z from the body but its height from the ground sensor, so it sits on
// the surface even if the body is still above it.
void Player::LandingExplosion() {
    if (!UseSuperLandingExplosion || !LandingExplosionPrefab) return;
    auto* pool = core::PoolManager::InstanceOrNull();
    auto* motor = Motor();
    if (!pool || !motor || !motor->SurfaceSensor) return;
    const Vec3 at = Owner().Position();
    const Vec3 place(at.x + LandingExplosionOffset.x,
                     motor->SurfaceSensor->CurrGroundSurfaceHeight() + LandingExplosionOffset.y,
                     at.z + LandingExplosionOffset.z);
    auto& explosion = pool->GetFromPool(*LandingExplosionPrefab, place, engine::IdentityQuat());
    if (animation::Ports().InitExplosion) animation::Ports().InitExplosion(explosion, this, Owner());
}

// Has a side effect: when the answer is true it also runs the base swimming. The body must be
// deeper than the size of SwimOffset, whose sign is ignored. With an offset of -1.2, water at 10
// and the body at 8.5, the depth is 1.5 and it swims; while wall climbing it would need more than
// 2.2.
bool Player::CheckSwiming() {
    auto* motor = Motor();
    if (defMoveState == MoveState::Fly || IsTransformer || !motor || !motor->SurfaceSensor) return false;
    const float depth = motor->SurfaceSensor->CurrWaterSurfaceHeight() - Owner().Position().y;
    const float needed = std::abs(SwimOffset);
    if (!(depth > needed && motor->SurfaceSensor->InWater())) return false;
    if (motor->IsWallClimbing() && !(depth > needed + 1)) return false;
    // The qualified call is needed: a plain Swim() would enter Player::Swim, which calls this
    // method again without end.
    Human::Swim();
    return true;
}

void Player::Swim() { IsSwiming = CheckSwiming(); }

// Reads IsSwiming, so CheckSwiming must have run first in the step. In water, a transformer or a
// player in a vehicle takes damage at once, a swimmer only when stamina is used up, and a flying
// player not at all. The damage is a rate per second, spread over the steps.
bool Player::CheckDrowning() {
    auto* motor = Motor();
    if (!motor || !motor->SurfaceSensor || !motor->SurfaceSensor->InWater() || defMoveState == MoveState::Fly)
        return false;
    const bool inVehicle = Ports().InVehicle && Ports().InVehicle();
    if (!(IsTransformer || inVehicle || (IsSwiming && stats.stamina.Current <= 0))) return false;
    OnHit(damage::DamageType::Water, nullptr, DamagePerDrow * engine::Time::FixedDeltaTime(), Vec3(0), Vec3(0), 0);
    return true;
}

void Player::OnContactBegin(const engine::Contact& contact) {
    const int layer = contact.Other->Owner().Layer();
    if (layer == smallDynamicLayerNumber || IsSwiming) return;
    auto* motor = Motor();
    // With superhero landings on, only contacts with the BigDynamic layer reach the base handling.
    if (motor && motor->useSuperheroLandings && layer != engine::Layers::NameToLayer("BigDynamic")) return;
    Human::OnContactBegin(contact);
}

void Player::OnContactSpecific(const engine::Contact& contact) {
    auto* motor = Motor();
    if (IsTransformer || (motor && !motor->NeedCollisionCheckInCurrentState())) return;
    Human::OnContactSpecific(contact);
    if (RDCollInvul()) return;
    auto* director = camera::CameraManager::Instance();
    auto* ragdoll = CurrentRagdoll();
    // The base call above may have knocked the body down. If there is a ragdoll now, the camera
    // follows its hips.
    if (director && ragdoll)
        if (auto* hips = ragdoll->Find("metarig/hips")) director->SetCameraTarget(hips);
}

void Player::VelocityCheck() {
    auto* motor = Motor();
    if (motor && motor->NeedSpeedCheckInCurrentState()) Human::VelocityCheck();
}

// The sprint shake loops, so it is stopped here before the body gives way to the ragdoll. Flight
// ends too, unless the motor asks to keep it.
void Player::ReplaceOnRagdoll(bool canWakeUp, engine::SceneObject*& initRagdoll, bool isDrowning) {
    StopSprintShake();
    auto* motor = Motor();
    if (!motor || !motor->KeepFlyingAfterRagdoll) ResetMoveState();
    Human::ReplaceOnRagdoll(canWakeUp, initRagdoll, isDrowning);
}

void Player::Footsteps() {
    auto* motor = Motor();
    if (defMoveState == MoveState::Fly && motor && AudioSource) {
        const float amount = std::max(std::abs(motor->GetForwardAmount()), std::abs(motor->GetStrafeAmount()));
        // This reduces to y / MaxHigh. With MaxHigh 200 and the body at 100 it is 0.5, so the
        // pitch gains 0.75 * 0.25 = 0.1875 and the volume factor gains 0.25.
        const float height = 1 - (motor->MaxHigh - Owner().Position().y) / motor->MaxHigh;
        // A clip is chosen only when the source is silent, so each one plays out before the next;
        // pitch and volume follow the flight on every step.
        if (!AudioSource->IsPlaying() && !FlySounds.empty()) {
            AudioSource->SetClip(
                FlySounds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(FlySounds.size())))]);
            AudioSource->Play();
            FlyingSound = true;
        }
        AudioSource->Pitch = amount + 0.75f * height * height;
        AudioSource->Volume = (amount + height * height) * core::SoundManager::Instance().GetSoundValue();
        return;
    }
    // The first step after flight gives the shared source back to the footsteps: without the
    // reset, they would keep the flight's pitch and volume. The flag makes this happen once.
    if (FlyingSound && AudioSource) {
        AudioSource->Stop();
        AudioSource->Pitch = 1;
        AudioSource->Volume = core::SoundManager::Instance().GetSoundValue();
        FlyingSound = false;
    }
    Human::Footsteps();
}

}  // namespace game::character::player
