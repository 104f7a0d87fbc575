/*
 * Carries the health of a lying body and links its bones, its wake-up part and its source body.
 * Init gathers the rigidbodies and fits receivers to the listed bones, which send their hits back
 * to OnHit; DeInit undoes this. CheckWakeUpAbility starts a routine that polls the bones' speeds
 * and reports to the wake-up part. Death is passed to the source body, and for a body other than
 * the player's the episode is then ended.
 */
#include "game/character/ragdoll/ragdoll_status.h"

#include <algorithm>
#include <cstring>

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/character/ragdoll/ragdoll_damage_reciever.h"
#include "game/character/ragdoll/ragdoll_wake_uper.h"
#include "game/character/sensors/character_water_sensor.h"
#include "game/city/entities/entity_manager.h"
#include "game/core/objects/pool_manager.h"

namespace game::character::ragdoll {

const std::vector<const char*>& RagdollStatus::SourcedBonesNames() {
    static const std::vector<const char*> names{"hips",        "head",   "chest", "upper_arm.L",
                                                "upper_arm.R", "shin.L", "shin.R"};
    return names;
}

void RagdollStatus::Init(float maxHp, float currentHp, const damage::Defence& newDefence,
                         engine::SceneObject& rootObject, damage::Faction newFaction) {
    mainRootObject = engine::Ref<engine::SceneObject>(rootObject);
    city::entities::EntityManager::Instance().RegisterLivingRagdoll(*this);
    // Must come before the defence source and the speed limit below, which are both read through
    // the wake-up part.
    wakeUper = engine::Ref<RagdollWakeUper>(Get<RagdollWakeUper>());
    Health.Max = maxHp;
    Health.Current = currentHp;
    Defence = newDefence;
    // Shared, not copied, when the table is the source body's own.
    auto* source = wakeUper ? wakeUper->OriginHitEntity() : nullptr;
    defenceSource = engine::Ref<damage::HitEntity>(source && &source->Defence == &newDefence ? source : nullptr);
    Dead = false;
    Faction = newFaction;
    // The player's limit is the higher one, so a player's ragdoll counts as still sooner than an
    // NPC's.
    canNotWakeUpSpeed = wakeUper && wakeUper->IsPlayer() ? CanNotWakeUpSpeedPlayer : CanNotWakeUpSpeedNpc;

    // Collected only when the list is empty; DeInit clears it, so the next episode gathers its
    // bodies afresh.
    if (rigidbodies.empty())
        for (auto* body : rootObject.GetAllInChildren<engine::Rigidbody>(true)) rigidbodies.emplace_back(*body);
    if (WaterSensor) WaterSensor->Init(*this);

    for (const auto& body : rigidbodies) {
        if (!body) continue;
        engine::SceneObject& bone = body->Owner();
        const auto& names = SourcedBonesNames();
        // Rigidbodies on other bones get no receiver but stay in the list, so they are still
        // pushed by ApplyForce.
        if (std::none_of(names.begin(), names.end(), [&](const char* n) { return bone.Name() == n; })) continue;
        // A receiver already on the bone is used again rather than doubled.
        auto* reciever = bone.Get<RagdollDamageReciever>();
        if (!reciever) reciever = &bone.Add<RagdollDamageReciever>();
        damageRecievers.emplace_back(*reciever);
        reciever->RdStatus = engine::Ref<RagdollStatus>(*this);
        reciever->Faction = Faction;
        reciever->SetNPCShootVectorOffset(engine::Vec3(0));
        reciever->rootParent = mainRootObject;
        reciever->DamageMultiplier = bone.Name() == HeadName ? HeadDamageMultiplier : DefaultDamageMultiplier;
        if (bone.Name() != ChestName || !BoneSource) continue;
        auto* pool = core::PoolManager::InstanceOrNull();
        if (!pool) return;
        auto& sensor = pool->GetFromPool(*BoneSource);
        sensor.SetParent(&bone, false);
        sensor.SetLocalPose(engine::Vec3(0), engine::IdentityQuat());
        reciever->RecieverSensor = engine::Ref<engine::SceneObject>(sensor);
    }
}

// Each receiver returns its pooled sensor before it is destroyed, since the reference to the
// sensor goes with it.
void RagdollStatus::DeInit() {
    for (auto& reciever : damageRecievers)
        if (reciever) {
            reciever->DeInit();
            reciever->Destroy();
        }
    damageRecievers.clear();
    rigidbodies.clear();
    if (checkRoutine) StopRoutine(checkRoutine);
    checkRoutine = 0;
    defenceSource = nullptr;
    city::entities::EntityManager::Instance().UnregisterRagdoll(*this);
}

const damage::Defence& RagdollStatus::DefenceTable() const {
    const damage::HitEntity* source = defenceSource.Get();
    // The source is asked anew on each call, so changes to its table take effect at once; if the
    // source is gone, the copy from Init answers.
    return source ? source->DefenceTable() : Defence;
}

void RagdollStatus::CheckWakeUpAbility() {
    if (!Owner().ActiveInHierarchy()) return;
    // A check already running is replaced, so the initial wait starts over and two checks never
    // run side by side.
    if (checkRoutine) StopRoutine(checkRoutine);
    checkRoutine = StartRoutine(WakeUpCheck());
}

bool RagdollStatus::AllBonesStill() const {
    // Receivers that are gone count as still, and so does an empty list.
    return std::all_of(damageRecievers.begin(), damageRecievers.end(),
                       [this](const auto& r) { return !r || r->Magnitude() <= canNotWakeUpSpeed; });
}

// Waits one second, so that a body just starting to fall is not taken for one at rest, then tests
// once a second until all bones are still.
engine::Routine RagdollStatus::WakeUpCheck() {
    co_await engine::Seconds(BeginCheckWakeUpAbilityTime);
    while (true) {
        if (AllBonesStill()) {
            // The id is cleared before the wake-up part is called, so that a DeInit or a new check
            // started from there does not try to stop this routine while it runs.
            checkRoutine = 0;
            if (wakeUper) wakeUper->SetRagdollWakeUpStatus(true);
            co_return;
        }
        if (wakeUper) wakeUper->TryWakeup();
        co_await engine::Seconds(CheckWakeUpAbilityPeriod);
    }
}

void RagdollStatus::ApplyForce(engine::Rigidbody* part, engine::Vec3 force) {
    // A velocity change ignores mass, so light and heavy bones gain the same speed: a push of 0.8
    // gives 0.8 m/s to each and 1.2 m/s to the part that was hit.
    for (const auto& body : rigidbodies)
        if (body)
            body->AddForce(body.Get() == part ? force * ToSpecificBodyForceCounter : force,
                           engine::ForceMode::VelocityChange);
}

void RagdollStatus::OnHit(damage::DamageType damageType, damage::HitEntity* owner, float damage, engine::Vec3 hitPos,
                          engine::Vec3 hitVector, float defenceReduction) {
    auto* source = wakeUper ? wakeUper->OriginHitEntity() : nullptr;
    // Copied before the base handles the hit, because that may already lead to the death of the
    // source.
    if (source) source->KilledByAbillity = KilledByAbillity;
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    if (wakeUper) wakeUper->OnHealthChange(damage);
}

void RagdollStatus::OnDie() {
    // The kill is accounted on the source body, so the base's death is not run here.
    Dead = true;
    // Without a wake-up part there is no source either, and the death ends with the flag set
    // above.
    auto* source = wakeUper ? wakeUper->OriginHitEntity() : nullptr;
    if (source) {
        source->KilledByAbillity = KilledByAbillity;
        source->Die(LastHitOwner.Get());
    }
    // The player's death flow takes its ragdoll over.
    const bool player = source && source->Owner().CompareTag(PlayerTag);
    if (!player && wakeUper) wakeUper->DeInitRagdoll(true, true, false);
}

void RagdollStatus::Drowning(float waterDepth, float /*drowningDamageCounter*/) {
    if (wakeUper) wakeUper->Drowning(waterDepth);
    // The water depth is passed on even for a dead body so that it can float, but the death itself
    // must not run twice.
    if (Dead) return;
    OnDie();
    for (const auto& body : rigidbodies)
        if (body) {
            body->SetVelocity(engine::Vec3(0));
            body->SetAngularVelocity(engine::Vec3(0));
        }
}

}  // namespace game::character::ragdoll
