/*
 * Swaps the body for a pooled ragdoll when a person is knocked down or dies. Contacts arrive
 * through OnContactSpecific and deaths through OnDie; both lead to Replace, which borrows the
 * ragdoll, copies the pose bone by bone and switches the body off. After that a survivor gets a
 * wake-up part, while a corpse is left lying. A set currentRagdoll means an episode is under way
 * and blocks a second one. Hits and deaths caused by the player's faction are also reported to the
 * factions manager.
 */
#include "game/city/people/humanoid_status_npc.h"

#include <algorithm>
#include <string>

#include "engine/base/error.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/character/body/body_ports.h"
#include "game/character/ragdoll/ragdoll_drowning.h"
#include "game/character/sensors/character_water_sensor.h"
#include "game/city/factions/factions_manager.h"
#include "game/city/people/base_npc.h"
#include "game/city/people/people_ports.h"
#include "game/core/objects/pool_manager.h"

namespace game::city::people {
namespace {

using character::damage::DamageType;
using character::damage::Faction;
using character::damage::HitEntity;

int SmallDynamicLayer() {
    static const int layer = engine::Layers::NameToLayer("SmallDynamic");
    return layer;
}

// Decided by faction, so any entity of the player's faction counts, not just the player.
bool ByThePlayer(const HitEntity* owner) { return owner && owner->Faction == Faction::Player; }

}  // namespace

void HumanoidStatusNPC::OnCreate() {
    BaseStatusNPC::OnCreate();
    if (!WaterSensor)
        WaterSensor = engine::Ref<character::sensors::CharacterWaterSensor>(
            GetInChildren<character::sensors::CharacterWaterSensor>(true));
}

// Clearing the old ragdoll is also what lets Replace work in the new loan, since it returns at
// once while one is set.
void HumanoidStatusNPC::Init() {
    // Whatever an earlier loan left lying (a corpse) is no longer this body's.
    currentRagdoll = nullptr;
    currentWakeUper = nullptr;
    BaseStatusNPC::Init();
    if (auto* sensor = WaterSensor.Get()) sensor->Init(*this);
}

void HumanoidStatusNPC::DeInit() {
    // Left set, this would give the next loan's ragdoll a sinking part on dry land.
    IsInWater = false;
    BaseStatusNPC::DeInit();
}

void HumanoidStatusNPC::OnHit(DamageType damageType, HitEntity* owner, float damage, engine::Vec3 hitPos,
                              engine::Vec3 hitVector, float defenceReduction) {
    if (ByThePlayer(owner))
        if (auto* factions = factions::FactionsManager::InstanceOrNull()) factions->PlayerAttackHuman(*this);
    BaseStatusNPC::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void HumanoidStatusNPC::OnDie() {
    // A call on somebody already dead stops here, so no crime, kill event or pickup is produced
    // twice.
    if (Dead || HpMax) return;
    if (ByThePlayer(LastHitOwner.Get()))
        if (auto* factions = factions::FactionsManager::InstanceOrNull()) factions->CommitedACrime();
    // Someone still standing gets a corpse ragdoll. Someone already knocked down keeps the ragdoll
    // that lies there, and only its wake-up part is shut down.
    if (!currentRagdoll)
        ReplaceOnRagdoll(false);
    else if (auto* wakeUper = currentWakeUper.Get())
        wakeUper->DeInitRagdoll(true, false, false);
    // Sent before the base call, which returns the body to its pool, so listeners receive a body
    // that is still on loan.
    if (const auto& killed = character::body::Ports().NpcKilledEvent)
        killed(Owner().Position(), Faction, *this, LastHitOwner.Get());
    BaseStatusNPC::OnDie();
}

void HumanoidStatusNPC::OnContactSpecific(const engine::Contact* /*contact*/) {
    // The hit before this may have killed the person and placed a corpse; Replace then finds
    // currentRagdoll set and does nothing.
    if (Ragdollable) ReplaceOnRagdoll(!Dead);
}

void HumanoidStatusNPC::Drowning(float waterHight, float drowningDamageCounter) {
    IsInWater = true;
    // A counter of 0.5 costs 6 health per call. With no owner, nobody is blamed or alarmed.
    OnHit(DamageType::Water, nullptr, DeductedHpForDrowning * drowningDamageCounter, engine::Vec3(0), engine::Vec3(0),
          0);
    LastWaterHeight = waterHight;
}

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp) {
    engine::SceneObject* dropped = nullptr;
    ReplaceOnRagdoll(canWakeUp, dropped);
}

// The push adds to the start velocity the ragdoll already has. It is skipped when no new ragdoll
// was made, for instance because the person is already down.
void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, engine::Vec3 forceVector) {
    engine::SceneObject* ragdoll = nullptr;
    ReplaceOnRagdoll(canWakeUp, ragdoll);
    if (!ragdoll) return;
    engine::SceneObject* hips = ragdoll->Find("metarig/hips");
    if (auto* body = hips ? hips->Get<engine::Rigidbody>() : nullptr)
        body->AddForce(forceVector, engine::ForceMode::Impulse);
}

// The first argument's type picks the overload: a float is the episode's health, a bool only says
// whether the person may get up and uses the current health. An int or a double fits both equally
// and does not compile.
void HumanoidStatusNPC::ReplaceOnRagdoll(float health, engine::SceneObject*& initedRagdoll) {
    Replace(health > 0, health, initedRagdoll);
}

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, engine::SceneObject*& initedRagdoll) {
    Replace(canWakeUp, Health.Current, initedRagdoll);
}

// Makes the ragdoll and returns it through the reference, which stays null when there is no
// template or an episode is already running.
void HumanoidStatusNPC::Replace(bool alive, float episodeHealth, engine::SceneObject*& initedRagdoll) {
    initedRagdoll = nullptr;
    if (!Ragdoll || currentRagdoll) return;
    const engine::Template* chosen = Ragdoll;
    // Only a death can get a special ragdoll. If the people port is set its answer is final: when
    // it returns none, the default is used and the character port is not asked.
    if (!alive && !IsTransformer) {
        const engine::Template* special = nullptr;
        if (const auto& port = Ports().SpecificRagdoll)
            special = port(LastDamageType, *this);
        else if (const auto& owner = character::body::Ports().GetSpecificRagdoll)
            special = owner(LastDamageType);
        if (special) chosen = special;
    }
    auto* pool = core::PoolManager::InstanceOrNull();
    if (!pool) throw engine::Error("Current ragdoll for object " + Owner().Name() + " not inited!");
    engine::SceneObject& ragdoll = pool->GetFromPool(*chosen);
    currentRagdoll = engine::Ref<engine::SceneObject>(ragdoll);
    // An earlier episode's wake-up part went back to its pool and may serve somebody else now.
    currentWakeUper = nullptr;
    pool->AddBeforeReturnEvent(&ragdoll, core::PoolManager::PoolEvent{engine::Ref<engine::Object>(*this), &ragdoll,
                                                                      [this](engine::SceneObject& returning) {
                                                                          if (currentRagdoll.Get() == &returning)
                                                                              currentRagdoll = nullptr;
                                                                      }});
    ragdoll.SetPose(Owner().Position(), Owner().Rotation());

    // Caps the stored damage itself, then scales it: a hit of 100 becomes 30 and gives 6 times the
    // hit vector, a hit of 10 gives 2 times.
    LastDamage = std::min(LastDamage, VelocityTreshold);
    ragdollStartVelocity = LastHitVector * (LastDamage / VelocityReduction);

    // Kept inactive while the bones are placed, so it becomes active already in the body's pose.
    ragdoll.SetActive(false);
    auto* npc = Npc();
    engine::SceneObject* model = npc && npc->RootModel ? npc->RootModel.Get() : &Owner();
    CopyTransformRecurse(*model, ragdoll);
    ragdoll.SetActive(true);
    ragdoll.SetParent(nullptr, true);
    initedRagdoll = &ragdoll;
    // The body keeps none of the hit's speed for when it stands up again.
    if (auto* body = npc ? npc->NPCRigidbody.Get() : nullptr) {
        body->SetVelocity(engine::Vec3(0));
        body->SetAngularVelocity(engine::Vec3(0));
    }
    // Switched off last, after its pose has been copied and its speed cleared. Enabling it again
    // restarts the speed check's grace period through OnEnable.
    Owner().SetActive(false);

    engine::SceneObject* hips = ragdoll.Find(HipsPath);
    if (IsInWater && hips) {
        auto& sinking = hips->Add<character::ragdoll::RagdollDrowning>();
        sinking.Init(*hips, LastWaterHeight);
        // The sinking part was added to a pooled object, so it has to go when the ragdoll returns;
        // otherwise the next user of that ragdoll would inherit it. The reference covers a part
        // that is already gone.
        pool->AddBeforeReturnEvent(
            &ragdoll, core::PoolManager::PoolEvent{
                          engine::Ref<engine::Object>(sinking), nullptr,
                          [ref = engine::Ref<character::ragdoll::RagdollDrowning>(sinking)](engine::SceneObject&) {
                              if (auto* part = ref.Get()) part->Destroy();
                          }});
    }

    // A survivor's ragdoll gets no timed return here, whether or not there is a wake-up part to
    // lend.
    if (alive) {
        if (RagdollWakeUper) StartWakeUp(ragdoll, episodeHealth);
        return;
    }
    if (hips) character::ragdoll::RagdollWakeUper::SetupRagdollMark(*hips);
    if (RagdollDestroyTimeValue > 0) pool->ReturnToPoolWithDelay(&ragdoll, RagdollDestroyTimeValue);
}

// Uses a wake-up part already inside the ragdoll if there is one; otherwise borrows one and hangs
// it on the hips at zero offset. Without hips or the component, currentWakeUper stays null.
void HumanoidStatusNPC::StartWakeUp(engine::SceneObject& ragdoll, float episodeHealth) {
    auto* wakeUper = ragdoll.GetInChildren<character::ragdoll::RagdollWakeUper>(true);
    if (!wakeUper) {
        engine::SceneObject* hips = ragdoll.Find(HipsPath);
        if (!hips) return;
        auto& part = core::PoolManager::Instance().GetFromPool(*RagdollWakeUper);
        part.SetParent(hips, false);
        part.SetLocalPose(engine::Vec3(0), engine::IdentityQuat());
        wakeUper = part.Get<character::ragdoll::RagdollWakeUper>();
        if (!wakeUper) return;
    }
    currentWakeUper = engine::Ref<character::ragdoll::RagdollWakeUper>(*wakeUper);
    // The maximum and the episode's health are passed separately, because the caller's value may
    // differ from Health.Current.
    wakeUper->Init(Owner(), Health.Max, episodeHealth, Defence, Faction);
}

// Walks the ragdoll's tree and pairs children with the model's by name. A ragdoll child without a
// match keeps its own local pose, along with everything below it; extra model children are
// ignored.
void HumanoidStatusNPC::CopyTransformRecurse(engine::SceneObject& model, engine::SceneObject& ragdoll) {
    // Parents are placed before their children, since moving a parent afterwards would carry the
    // placed children along.
    ragdoll.SetPose(model.Position(), model.Rotation());
    ragdoll.SetLocalScale(model.LocalScale());
    ragdoll.SetLayer(SmallDynamicLayer());
    if (auto* body = ragdoll.Get<engine::Rigidbody>()) {
        // Each rigid body on a matched bone starts with the same velocity and no spin, so the
        // ragdoll sets off as one piece.
        body->SetVelocity(ragdollStartVelocity);
        body->SetAngularVelocity(engine::Vec3(0));
    }
    for (engine::SceneObject* child : ragdoll.Children())
        if (engine::SceneObject* match = model.FindChild(child->Name())) CopyTransformRecurse(*match, *child);
}

engine::SceneObject* HumanoidStatusNPC::GetRagdollHips() const {
    // Null both when nobody is down and when the ragdoll has no object at that path, so callers
    // must check.
    return currentRagdoll ? currentRagdoll->Find(HipsPath) : nullptr;
}

}  // namespace game::city::people
