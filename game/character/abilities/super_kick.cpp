/*
 * Winds up a kick on a press and delivers it to the target held from the trigger volume. The
 * trigger callbacks and OnStep keep the target, ground, distance and cool-down state, which
 * OnFrame reads through KickConditions before it schedules Kick. Kick offers the target to one
 * handler after another until one claims it, and handlers that shove a body end in Push. The
 * static isInKickState is raised by the press, and each way out of Kick has to lower it again, so
 * a new branch must do so too.
 */
#include "game/character/abilities/super_kick.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/character/body/human.h"
#include "game/character/damage/hit_entity.h"
#include "game/character/damage/weapon_name_list.h"
#include "game/character/interactions/player_interactions_manager.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/player/player.h"
#include "game/character/ragdoll/ragdoll_damage_reciever.h"
#include "game/character/ragdoll/ragdoll_wake_uper.h"
#include "game/city/people/base_npc.h"
#include "game/city/people/body_part_damage_reciever.h"
#include "game/city/people/humanoid_status_npc.h"
#include "game/controls/panels/controls.h"
#include "game/core/events/messager.h"
#include "game/core/sound/point_sound_manager.h"
#include "game/core/sound/type_of_sound.h"
#include "game/vehicles/cars/drivable_car.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/weapons/explosions/explosion_ports.h"

namespace game::character::abilities {

using damage::DamageType;
using damage::HitEntity;
using damage::WeaponNameList;
using engine::Vec3;

namespace {

// A null object means there is no button to show. The comparison spares a SetActive call on frames
// where nothing changes, as OnFrame comes here every frame.
void SetShown(engine::SceneObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

void SuperKick::OnStart() {
    animationController = engine::Ref<motor::AnimationController>(GetInParent<motor::AnimationController>());
    // The manager's player is preferred; the search up the parents serves when there is no manager
    // or it has no player yet. Both may fail, so the other methods test the reference before use.
    auto* interactions = interactions::PlayerInteractionsManager::Instance();
    player::Player* body = interactions ? interactions->Player() : nullptr;
    if (!body) body = GetInParent<player::Player>();
    player = engine::Ref<player::Player>(body);
    core::Messager::AddListener(core::GameEvent::StaBuffState, *this, &SuperKick::StaBuff);
}

void SuperKick::OnDestroy() {
    core::Messager::RemoveListener(core::GameEvent::StaBuffState, *this, &SuperKick::StaBuff);
    // The flag is static and outlives this component: a Kick still waiting at this point would
    // leave it true with this object no longer there to lower it.
    if (isInKickState && IsInvoking("Kick")) isInKickState = false;
}

// The timer test is strict and kickTimer starts at 0, so at least one physics step has to pass
// before the first kick.
bool SuperKick::KickConditions() const {
    const auto* body = player.Get();
    // A transforming body has no transformer yet to ask: every body kicks.
    return isAbleToKick && isGrounded && isEnoughStamina && isEnoughClose && body && !body->MoveToCar &&
           body->IsActiveAndEnabled() && kickTimer < 0;
}

// Clearing isAbleToKick closes KickConditions at once and lets OnTriggerStay take a target anew.
// The cool-down is left running, so a reset does not shorten it.
void SuperKick::Reset() {
    isAbleToKick = false;
    isInKickState = false;
    SetShown(SuperKickButton.Get(), false);
}

void SuperKick::CheckStamina(bool spend) {
    auto* body = player.Get();
    if (!body) {
        isEnoughStamina = false;
        return;
    }
    auto& stamina = body->stats.stamina;
    // The threshold holds under the buff as well, since StaNoCost only goes along with the
    // spending. With the default cost of 50, a stamina of 50 is enough and 49 is not.
    isEnoughStamina = stamina.Current >= static_cast<float>(staminaForKick);
    if (isEnoughStamina && spend) stamina.SetAmount(-static_cast<float>(staminaForKick), StaNoCost);
}

void SuperKick::OnFrame() {
    // Has to come before KickConditions, which would otherwise judge by the stamina of the frame
    // before.
    CheckStamina(false);
    SetShown(SuperKickButton.Get(), KickConditions());
    if (!controls::Controls::GetButtonDown(SuperKickAxisName) || !KickConditions()) return;
    // The cool-down counts from the press, not from the hit: with the defaults the hit comes after
    // 0.5 s and a new press is taken only once 3 s have run out. This also bars a second press
    // during the wind-up.
    kickTimer = KickCooldown;
    isInKickState = true;
    if (auto* motor = animationController.Get(); motor && motor->MainAnimator)
        motor->MainAnimator->SetTrigger("DoAbility");
    // OnDestroy asks for the pending call by this same name, so the two strings must stay equal.
    Invoke(TimeOffsetForAnimation, [this] { Kick(); }, "Kick");
    // The cost is paid at the press, even if the target is gone by the time Kick runs.
    CheckStamina(true);
}

void SuperKick::OnStep() {
    const auto* body = player.Get();
    const auto* motor = animationController.Get();
    // Swimming counts as being off the ground whatever the motor reports, and so does a missing
    // motor or player.
    isGrounded = motor && motor->AnimOnGround && body && !body->IsSwiming;
    if (auto* target = lastTarget.Get(); target && body) {
        // Measured between the two objects' origins, not their surfaces, so a large object can
        // touch the volume and still be too far. A target at exactly 5 m stays; beyond that it is
        // dropped and the next OnTriggerStay may choose again.
        distance = glm::length(target->Position() - body->Owner().Position());
        isEnoughClose = distance <= MaxKickDistance;
        if (!isEnoughClose) {
            lastTarget = {};
            isAbleToKick = false;
        }
    }
    kickTimer -= engine::Time::FixedDeltaTime();
}

bool SuperKick::IsOwnBody(const engine::SceneObject& object) const {
    const auto* body = player.Get();
    // Without a player the direct parent stands in as the root. If that is null too, nothing
    // matches and the object counts as foreign.
    const engine::SceneObject* root = body ? &body->Owner() : Owner().Parent();
    for (const auto* at = &object; at; at = at->Parent())
        if (at == root) return true;
    return false;
}

void SuperKick::OnTriggerStay(engine::Collider& other) {
    // Other volumes (doors' entry zones, pickups, sensors) are no targets, nor is the hero himself.
    if (isAbleToKick || other.IsTrigger() || IsOwnBody(other.Owner())) return;
    // This flag is also the latch on the target: while it is set, OnTriggerStay ignores everything
    // else in the volume, so the first collider reported keeps the kick.
    isAbleToKick = true;
    lastTarget = engine::Ref<engine::SceneObject>(other.Owner());
    hitPosition = other.Owner().Position();
}

void SuperKick::OnTriggerExit(engine::Collider& other) {
    // Other colliders leaving the volume must not release the target that is held.
    if (&other.Owner() != lastTarget.Get()) return;
    isAbleToKick = false;
    isInKickState = false;
}

void SuperKick::Kick() {
    // Looked up afresh because OnStep may have dropped the target for distance during the wind-up.
    engine::SceneObject* target = lastTarget.Get();
    if (!target) {
        isInKickState = false;
        return;
    }
    // The target may have moved since OnTriggerStay stored this point, which the handlers use for
    // the hit and the sound.
    hitPosition = target->Position();
    if (auto* entity = target->Get<HitEntity>(); entity && entity->DeadByDamage(kickDamage))
        entity->KilledByAbillity = WeaponNameList::SuperKick;
    // The order matters, as at most one handler acts. People come first because they may carry a
    // Rigidbody that KickRigidbody would claim, and KickVehicle, which accepts a body on a parent,
    // comes after the test of the target itself.
    if (KickHuman(*target) || KickNpc(*target) || KickRigidbody(*target) || KickVehicle(*target) || KickProp(*target))
        return;
    isInKickState = false;
}

bool SuperKick::KickHuman(engine::SceneObject& target) {
    auto* human = target.Get<body::Human>();
    if (!human) return false;
    currentMultipler = multipliers.human;
    engine::SceneObject* ragdoll = nullptr;
    // The ragdoll takes the person's place, so the damage and the push below go to its body and
    // not to the human.
    human->ReplaceOnRagdoll(!human->DeadByDamage(kickDamage), ragdoll, false);
    engine::Rigidbody* pushed = ragdoll ? ragdoll->GetInChildren<engine::Rigidbody>() : nullptr;
    if (pushed) {
        if (auto* limb = pushed->Get<HitEntity>())
            limb->OnHit(DamageType::MeleeHit, player.Get(), kickDamage, hitPosition, KickerForward(), 0);
        Push(*pushed, multipliers.human);
    } else {
        isInKickState = false;
    }
    PlaySound(static_cast<int>(core::TypeOfSound::KickHumen));
    return true;
}

bool SuperKick::KickNpc(engine::SceneObject& target) {
    // A person is met through a body part or, where the body has no parts of its own, through its
    // body's capsule.
    city::people::HumanoidStatusNPC* status = nullptr;
    if (auto* part = target.Get<city::people::BodyPartDamageReciever>())
        status = dynamic_cast<city::people::HumanoidStatusNPC*>(part->RerouteEntity.Get());
    else
        status = target.Get<city::people::HumanoidStatusNPC>();
    // Also reached when a body part reroutes to some other kind of entity: the cast gives null and
    // the next handlers get their turn.
    if (!status) return false;
    if (auto* npc = status->Get<city::people::BaseNPC>();
        npc && npc->HasController(city::people::NPCControllerType::Smart)) {
        city::people::BaseControllerNPC* controller = nullptr;
        npc->ChangeController(city::people::NPCControllerType::Smart, controller);
        // The fighter turns on whoever alarms it.
        npc->OnAlarm(player.Get());
    }
    if (status->DeadByDamage(kickDamage)) status->KilledByAbillity = WeaponNameList::Ability;
    bool pushed = false;
    if (status->Ragdollable) {
        engine::SceneObject* ragdoll = nullptr;
        // OnHit has not run yet, so the health left is worked out here: 150 health and 100 damage
        // pass on 50, while 80 health passes on -20.
        status->ReplaceOnRagdoll(status->Health.Current - kickDamage, ragdoll);
        if (auto* hips = status->GetRagdollHips())
            if (auto* body = hips->Get<engine::Rigidbody>()) {
                Push(*body, multipliers.human);
                pushed = true;
            }
    }
    // Push lowers the flag itself; a person with no ragdoll or no hips body never got there.
    if (!pushed) isInKickState = false;
    status->OnHit(DamageType::MeleeHit, player.Get(), kickDamage, hitPosition, KickerForward(), 0);
    PlaySound(static_cast<int>(core::TypeOfSound::KickHumen));
    return true;
}

bool SuperKick::KickRigidbody(engine::SceneObject& target) {
    auto* own = target.Get<engine::Rigidbody>();
    if (!own) return false;
    if (auto* limb = target.Get<ragdoll::RagdollDamageReciever>()) {
        engine::SceneObject* root = limb->rootParent.Get() ? limb->rootParent.Get() : &target;
        if (auto* wakeUper = root->GetInChildren<ragdoll::RagdollWakeUper>(true);
            wakeUper && wakeUper->CurrentState != ragdoll::RagdollState::Ragdolled)
            wakeUper->SetRagdollWakeUpStatus(false);
        // A limb takes a fixed 1000 whatever kickDamage is, and no push follows, so the flag is
        // lowered here.
        limb->OnHit(DamageType::MeleeHit, player.Get(), 1000, hitPosition, KickerForward(), 0);
        PlaySound(static_cast<int>(core::TypeOfSound::KickHumen));
        isInKickState = false;
        return true;
    }
    engine::Rigidbody* pushed = own;
    // Walks up from the target, itself included, to the first object named "hips" that has a
    // Rigidbody, and pushes that in place of the part that was met. Without one, the target's own
    // body is pushed.
    for (auto* at = &target; at; at = at->Parent()) {
        auto* body = at->Get<engine::Rigidbody>();
        if (!body || at->Name() != "hips") continue;
        if (auto* wakeUper = at->GetInChildren<ragdoll::RagdollWakeUper>(true))
            wakeUper->DeInitRagdoll(true, true, false);
        PlaySound(static_cast<int>(core::TypeOfSound::KickHumen));
        pushed = body;
        break;
    }
    Push(*pushed, multipliers.ragdoll);
    return true;
}

bool SuperKick::KickVehicle(engine::SceneObject& target) {
    auto* body = target.GetInParent<engine::Rigidbody>();
    if (!body) return false;
    if (auto* vehicle = body->Get<vehicles::DrivableVehicle>()) {
        if (auto* car = dynamic_cast<vehicles::DrivableCar*>(vehicle)) {
            // A braked wheel would resist the shove, so the torque goes before Push adds its
            // force.
            for (auto& wheel : car->wheels)
                if (auto* w = wheel.Get()) w->BrakeTorque = 0;
            currentMultipler = multipliers.car;
        } else if (vehicle->GetVehicleType() == vehicles::VehicleType::Motorbike) {
            currentMultipler = multipliers.motorcycle;
        }
    }
    PlaySound(static_cast<int>(core::TypeOfSound::KickCar));
    Push(*body, currentMultipler);
    return true;
}

bool SuperKick::KickProp(engine::SceneObject& target) {
    const auto& ports = weapons::explosions::GameExplosionPorts();
    if (!ports.IsProp || !ports.IsProp(target)) return false;
    // Must precede the Rigidbody lookup: a target that had a body of its own was already claimed
    // by KickRigidbody, so there is one to push only if this call supplies it.
    if (ports.ReplaceOnDynamic) ports.ReplaceOnDynamic(target, Vec3(0), Vec3(0));
    PlaySound(static_cast<int>(core::TypeOfSound::KickObj));
    if (auto* body = target.Get<engine::Rigidbody>())
        Push(*body, multipliers.PDO);
    else
        isInKickState = false;
    return true;
}

void SuperKick::Push(engine::Rigidbody& body, float multiplier) {
    const Vec3 forward = Owner().Forward();
    const Vec3 up = Owner().Up();
    const Vec3 v = forward * HorizontalPushForce + up * VerticalPushForce;
    // With IgnoreMass set the force grows with the mass, so light and heavy bodies gain about the
    // same speed. At the default forces, a mass of 10 and a multiplier of 1 give 7000 forward and
    // 2500 up.
    const Vec3 force = v * (IgnoreMass ? body.Mass() : 1.0f) * multiplier;
    // The point of attack lies one unit above the kicker's origin, not at the body's centre, so
    // the force can turn the body as well as move it.
    body.AddForceAtPosition(force, Owner().Position() + engine::VecUp);
    body.AddTorque(-up);
    isInKickState = false;
}

Vec3 SuperKick::KickerForward() const {
    const auto* body = player.Get();
    return body ? body->Owner().Forward() : Owner().Forward();
}

void SuperKick::PlaySound(int typeOfSound) const {
    if (auto* sounds = core::PointSoundManager::Instance())
        sounds->PlaySoundAtPoint(hitPosition, static_cast<core::TypeOfSound>(typeOfSound));
}

}  // namespace game::character::abilities
