/*
 * Turns hits, contacts and sudden movement into damage, alarms and knock-downs. A contact is
 * weighed in OnHardContact, filtered by OnContactImpact and then passed to the virtual OnHit and
 * OnContactSpecific, so derived statuses join in at both points. A slow update measures ground
 * speed and ends in the same OnContactSpecific, but without damage. Death drops a pickup and then
 * gives the whole body back to its pool.
 */
#include "game/city/people/base_status_npc.h"

#include <cmath>

#include "engine/math/vector.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/layers.h"
#include "engine/scene/scene_object.h"
#include "game/character/body/body_ports.h"
#include "game/city/entities/entity_manager.h"
#include "game/city/people/base_npc.h"
#include "game/city/people/people_ports.h"
#include "game/city/people/specific_npc_links.h"
#include "game/core/flow/game_manager.h"
#include "game/core/objects/pool_manager.h"

namespace game::city::people {
namespace {

using character::damage::DamageType;
using character::damage::HitEntity;

int BigDynamicLayer() {
    // The layer name is looked up on the first call only; the number is kept for the rest of the
    // run.
    static const int layer = engine::Layers::NameToLayer("BigDynamic");
    return layer;
}

bool IsTransformersGame() {
    auto* manager = core::GameManager::Instance();
    return manager && manager->IsTransformersGame;
}

}  // namespace

void BaseStatusNPC::OnCreate() {
    HitEntity::OnCreate();
    baseNPC = engine::Ref<BaseNPC>(Get<BaseNPC>());
    slowUpdateProc = std::make_unique<core::SlowUpdateProc>([this] { SlowUpdate(); }, 1.0f);
}

// Being moved while disabled must not count as speed, so the position is taken afresh and the
// grace period restarts each time the body is enabled.
void BaseStatusNPC::OnEnable() {
    lastPosition = Owner().Position();
    checkSpeedTimer = CheckSpeedTime;
}

void BaseStatusNPC::OnStep() {
    if (slowUpdateProc) slowUpdateProc->ProceedOnFixedUpdate();
}

void BaseStatusNPC::Init() { Initialization(true); }

void BaseStatusNPC::OnStatusAlarm(HitEntity* disturber) {
    if (auto* npc = baseNPC.Get()) npc->OnAlarm(disturber);
}

// A person without a body or without specific links is not a coward.
bool BaseStatusNPC::IsCoward() const {
    auto* npc = baseNPC.Get();
    auto* links = npc ? npc->SpecificNpcLinks.Get() : nullptr;
    return links && links->SmartActionType == ActionType::Coward;
}

void BaseStatusNPC::OnHit(DamageType damageType, HitEntity* owner, float damage, engine::Vec3 hitPos,
                          engine::Vec3 hitVector, float defenceReduction) {
    // Hits without an owner, such as drowning or a contact with a driverless thing, raise no alarm
    // here.
    if (owner) entities::EntityManager::Instance().OverallAlarm(owner, this, Owner().Position(), AlarmShoutRange);
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void BaseStatusNPC::OnContactBegin(const engine::Contact& contact) { OnHardContact(contact); }

void BaseStatusNPC::OnHardContact(const engine::Contact& contact) {
    if (contact.PointCount() == 0 || !contact.Other) return;
    const engine::ContactPoint& first = contact.Points()[0];
    // Only the first contact point is used. The sign of the result depends on the normal's
    // direction, so OnContactImpact works with its absolute value.
    float impact = glm::dot(contact.RelativeVelocity, first.Normal);
    if (contact.Other->Owner().Layer() == BigDynamicLayer()) impact *= OnBigDynamicCollisionForceCounter;
    const float speed = glm::length(contact.RelativeVelocity);
    // The length check avoids dividing by zero. Above 0.2 means the relative velocity lies within
    // about 78 degrees of the person's forward. Both factors can apply: a strength of 4 against a
    // big dynamic thing becomes 12, and 24 with this one.
    if (speed > 1e-6f && glm::dot(Owner().Forward(), contact.RelativeVelocity / speed) > 0.2f)
        impact *= OnBackCollisionRelativeForceCouter;
    OnContactImpact(impact, contact.Other->Owner(), first.Point, first.Normal, &contact);
}

void BaseStatusNPC::OnContactImpact(float impact, engine::SceneObject& other, engine::Vec3 point, engine::Vec3 normal,
                                    const engine::Contact* contact) {
    // A strength of exactly 10 or -10 still counts; anything between is ignored.
    if (std::abs(impact) < ContactKnockingTreshold) return;
    const auto& driverOf = character::body::Ports().VehicleDriver;
    HitEntity* driver = driverOf ? driverOf(other) : nullptr;
    const float length = glm::length(normal);
    // Damage comes before the knock-down, so OnContactSpecific sees whether the person survived. A
    // normal too short to scale is passed on as it is.
    OnHit(DamageType::Collision, driver, std::abs(impact), point, length > 1e-6f ? normal / length : normal, 0);
    OnContactSpecific(contact);
}

void BaseStatusNPC::SlowUpdate() { VelocityCheck(); }

void BaseStatusNPC::VelocityCheck() {
    const engine::Vec3 at = Owner().Position();
    // Height is left out, so a straight fall does not count as speed.
    const float distance = glm::length(engine::Vec2(at.x - lastPosition.x, at.z - lastPosition.z));
    // Updated during the grace period too, so the first real check measures one interval and not
    // all the ground covered since enabling.
    lastPosition = at;
    const float elapsed = slowUpdateProc ? slowUpdateProc->DeltaTime() : 1.0f;
    if (checkSpeedTimer > 0) {
        checkSpeedTimer -= elapsed;
        return;
    }
    // 9 m in 1 s is above 8 and knocks down; exactly 8 does not.
    if (elapsed > 0 && distance / elapsed > MinVelocityToFall) OnContactSpecific(nullptr);
}

void BaseStatusNPC::OnDie() {
    HitEntity::OnDie();
    // The drop is placed from the body's position, so it must come before the body goes back to
    // its pool.
    DropPickup();
    if (auto* pool = core::PoolManager::InstanceOrNull()) pool->ReturnToPool(&Owner());
}

void BaseStatusNPC::DropPickup() {
    auto& ports = character::body::Ports();
    const engine::Vec3 at = Owner().Position() + Owner().Right();
    HitEntity* player = ports.Player ? ports.Player() : entities::EntityManager::Instance().Player();
    // With a maximum of 100, a player at 25 still gets the pack. This case ends the choice even
    // when no generator is connected.
    if (player && player->Health.Max > 0 &&
        player->Health.Current <= MinPlayerHealthProcentForHealthPack * player->Health.Max) {
        if (ports.GenerateHealthPackOnPoint) ports.GenerateHealthPackOnPoint(at, -1);
        return;
    }
    const bool transformersGame = IsTransformersGame();
    // Outside the transformers game a transformer drops money like anybody else; within it, other
    // people drop nothing here.
    if (isTransformer && transformersGame) {
        if (const auto& energy = Ports().GenerateEnergyOnPoint) energy(at);
        return;
    }
    if (!transformersGame && ports.GenerateMoneyOnPoint) ports.GenerateMoneyOnPoint(at);
}

}  // namespace game::city::people
