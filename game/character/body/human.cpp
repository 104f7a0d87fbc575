/*
 * Carries a humanoid body from creation through pool loans, hits and death to its return to the
 * pool. Init prepares each loan and DeInit clears the ragdoll left from it; the motor and weapon
 * holder are found among the object's components and read through interfaces that may be absent.
 * OnStep runs the slow speed check, refreshes the water state and clears a ragdoll whose time is
 * up. A death reports to the ports, drops pickups, stands in a ragdoll and gives the body back to
 * the pool.
 */
#include "game/character/body/human.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"
#include "game/character/body/body_motor.h"
#include "game/character/body/body_ports.h"
#include "game/character/sensors/surface_sensor.h"
#include "game/city/entities/entity_manager.h"
#include "game/core/objects/pool_manager.h"

namespace game::character::body {

void Human::OnCreate() {
    slowUpdateProc = std::make_unique<core::SlowUpdateProc>([this] { SlowUpdate(); }, 1.0f);
    lastPosition = Owner().Position();
    if (RagdollWakeUper)
        if (auto* pool = core::PoolManager::InstanceOrNull()) pool->InitPoolingPrefab(*RagdollWakeUper, 2);
}

// Restarts the speed measurement, so that a move made while the body was disabled, such as a pool
// placement, is not taken for being carried too fast.
void Human::OnEnable() {
    lastPosition = Owner().Position();
    checkSpeedTimer = CheckSpeedTime;
    if (!Motor()) ScriptsInitialization();
}

// Everything a previous life may have left is undone here: the drop flag, health, death and the
// listeners of DiedEvent.
void Human::Init() {
    pickupsDropped = false;
    Health.Setup();
    Dead = false;
    DiedEvent.Clear();
    city::entities::EntityManager::Instance().Register(*this);
}

void Human::DeInit() { ClearCurrentRagdoll(); }

engine::Rigidbody* Human::MainRigidbody() {
    if (!mainRigidbody) mainRigidbody = engine::Ref<engine::Rigidbody>(Get<engine::Rigidbody>());
    return mainRigidbody.Get();
}

BodyMotor* Human::Motor() const { return dynamic_cast<BodyMotor*>(animController.Get()); }
WeaponHolder* Human::Weapons() const { return dynamic_cast<WeaponHolder*>(weaponController.Get()); }

void Human::Initialization(bool setUpHealth) {
    HitEntity::Initialization(setUpHealth);
    pickupsDropped = false;
    if (!rootModel) {
        // The model is the child that carries an animator of its own; the last one found wins.
        std::vector<engine::Animator*> animators;
        Owner().GetAllInChildren(animators, true);
        for (auto* animator : animators)
            if (&animator->Owner() != &Owner()) rootModel = engine::Ref<engine::SceneObject>(animator->Owner());
    }
    ScriptsInitialization();
    AudioInitialize();
}

// Fills only empty references, so the first matching component wins and repeated calls are
// harmless. OnEnable tries again as long as no motor was found.
void Human::ScriptsInitialization() {
    for (const auto& component : Owner().Components()) {
        if (!animController && dynamic_cast<BodyMotor*>(component.get()))
            animController = engine::Ref<engine::Component>(*component);
        if (!weaponController && dynamic_cast<WeaponHolder*>(component.get()))
            weaponController = engine::Ref<engine::Component>(*component);
    }
}

void Human::AudioInitialize() {
    if (AudioSource) return;
    auto* source = Get<engine::AudioSource>();
    AudioSource = engine::Ref<engine::AudioSource>(source ? *source : Owner().Add<engine::AudioSource>());
}

// The cached hips and metarig belong to the old model, so they are dropped and looked up again on
// the next request.
void Human::SetRootModel(engine::SceneObject* model) {
    rootModel = engine::Ref<engine::SceneObject>(model);
    hips = nullptr;
    metarig = nullptr;
}

engine::SceneObject* Human::GetHips() {
    if (!hips && rootModel) hips = engine::Ref<engine::SceneObject>(GetHipsTransform(*rootModel));
    return hips.Get();
}

engine::SceneObject* Human::GetMetarig() {
    if (!metarig && rootModel) metarig = engine::Ref<engine::SceneObject>(rootModel->Find("metarig"));
    return metarig.Get();
}

engine::SceneObject* Human::GetHipsTransform(engine::SceneObject& model) { return model.Find("metarig/hips"); }

engine::SceneObject* Human::GetRagdollHips() const {
    return currentRagdoll ? GetHipsTransform(*currentRagdoll) : nullptr;
}

void Human::OnStep() {
    if (slowUpdateProc) slowUpdateProc->ProceedOnFixedUpdate();
    IsInWater = InWaterNow();
    // A time of 0 means that no clearing is scheduled.
    if (destroyRagdollTime > 0 && engine::Time::GameTime() >= destroyRagdollTime) {
        ClearCurrentRagdoll();
        destroyRagdollTime = 0;
    }
}

bool Human::InWaterNow() const {
    auto* motor = Motor();
    auto* surface = motor ? motor->Surface() : nullptr;
    return surface && surface->InWater();
}

float Human::WaterSurfaceHeight() const {
    auto* motor = Motor();
    auto* surface = motor ? motor->Surface() : nullptr;
    return surface ? surface->CurrWaterSurfaceHeight() : sensors::WaterSensor::defaultSurfaceHeight;
}

// The alarm needs a known attacker; drowning passes none and so alarms nobody.
void Human::OnHit(damage::DamageType damageType, damage::HitEntity* owner, float damage, engine::Vec3 hitPos,
                  engine::Vec3 hitVector, float defenceReduction) {
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    if (owner && Ports().OverallAlarm) Ports().OverallAlarm(*owner, *this, Owner().Position(), AlarmShoutRange);
}

// Called per step, hence the scaling by the step's length: 10 per second at multiplier 1 and a
// 0.02 s step deals 0.2.
void Human::Drowning(float /*waterHeight*/, float drowningDamageMult) {
    if (IsDead()) return;
    OnHit(damage::DamageType::Water, nullptr, DamagePerDrow * drowningDamageMult * engine::Time::DeltaTime(),
          engine::Vec3(0), engine::Vec3(0), 0);
}

void Human::OnDie() {
    // Goes on after a refused death: the player's own death flow runs from here.
    HitEntity::OnDie();
    if (auto& killed = Ports().NpcKilledEvent) killed(Owner().Position(), Faction, *this, LastHitOwner.Get());
    // A body killed while still vacant in the pool is reported, but it drops nothing, gets no
    // ragdoll and is not returned again.
    if (UnderPoolHolder()) return;
    DropPickup();
    OnDieSpecific();
}

// The parent's name alone is not enough: "Guard_Pool" leads to the config "Guard", and its wrapper
// must be this very parent. A bare "_Pool" is refused because no prefab name is left.
bool Human::UnderPoolHolder() const {
    auto* pool = core::PoolManager::InstanceOrNull();
    auto* parent = Owner().Parent();
    if (!pool || !parent) return false;
    constexpr std::string_view suffix = "_Pool";
    const std::string& name = parent->Name();
    if (name.size() <= suffix.size() || !name.ends_with(suffix)) return false;
    const auto* config = pool->GetConfig(name.substr(0, name.size() - suffix.size()));
    return config && config->wrapper.Get() == parent;
}

void Human::Resurrect() {
    if (IsDead()) pickupsDropped = false;
    HitEntity::Resurrect();
}

void Human::OnDieSpecific() {
    // A body killed while knocked down keeps the ragdoll already lying there.
    if (!currentRagdoll) ReplaceOnRagdoll(false, IsInWater);
    if (auto* pool = core::PoolManager::InstanceOrNull()) pool->ReturnToPool(&Owner());
}

// Money falls behind the body and the second pickup ahead of it. With the player at 50 health or
// less that is a health pack, and no bullets follow; at 51 it is bullets, if the body held a
// ranged weapon.
void Human::DropPickup() {
    if (pickupsDropped) return;
    pickupsDropped = true;
    const engine::Vec3 at = Owner().Position();
    const engine::Vec3 forward = Owner().Forward();
    auto& ports = Ports();
    if (ports.GenerateMoneyOnPoint) ports.GenerateMoneyOnPoint(at - forward);
    auto* player = ports.Player ? ports.Player() : nullptr;
    if (player && player->Health.Current <= MinPlayerHealthToHealthPack) {
        if (ports.GenerateHealthPackOnPoint) ports.GenerateHealthPackOnPoint(at + forward, -1);
        return;
    }
    auto* weapons = Weapons();
    if (weapons && weapons->HasCurrentWeapon() && GetWeaponType() == WeaponArchetype::Ranged &&
        ports.GenerateBulletsOnPoint)
        ports.GenerateBulletsOnPoint(at + forward, weapons->CurrentAmmoType());
}

}  // namespace game::character::body
