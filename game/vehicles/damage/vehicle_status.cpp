/*
 * Turns damage into smoke stages, fire and death, and readies the vehicle for its next loan from
 * the pool. OnHit passes the damage to the base class, then UpdateSmokeState picks a stage from
 * the rounded health share; the critical stage starts Burn, whose ticks go through OnHit again.
 * OnDie places the wreck and the blast before DeInitOnExplosion hands the vehicle back. Since a
 * pooled root is reused, BeforeReturn resets health, fire and immortality.
 */
#include "game/vehicles/damage/vehicle_status.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/camera/collision/collision_markers.h"
#include "game/character/damage/damage_ports.h"
#include "game/character/driver/driver_status.h"
#include "game/character/player/player.h"
#include "game/core/objects/pool_manager.h"
#include "game/vehicles/damage/destroyed_car.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_ports.h"
#include "game/vehicles/vehicle_specific.h"
#include "game/weapons/explosions/explosion.h"

namespace game::vehicles {

using character::damage::DamageType;
using character::damage::HitEntity;

namespace {

character::player::Player* ThePlayer() {
    auto& port = GameVehiclePorts().Player;
    return port ? port() : nullptr;
}

}  // namespace

// --- Shares and stages.

float VehicleStatus::RoundShare(float share) {
    // Ten times the share in single precision, so that 0.35 becomes 3.5 and rounds to 4.
    const float scaled = share * 10.0f;
    // rint sends ties to the even digit in the default rounding mode: 0.25 gives 2.5, then 2, so
    // 0.2.
    return static_cast<float>(std::rint(static_cast<double>(scaled)) / 10.0);
}

float VehicleStatus::HealthProcent() const {
    const float ratio = Health.Max > 0 ? Health.Current / Health.Max : 0.0f;
    return RoundShare(ratio);
}

VehicleStatus::SmokeState VehicleStatus::CalculateSmokeState(float p) const {
    static constexpr std::pair<float, SmokeState> SmokeRates[] = {
        {0.7f, SmokeState::None}, {0.5f, SmokeState::Low}, {0.2f, SmokeState::Medium}, {0.0f, SmokeState::Critical}};
    // The keys fall, so the first one strictly below p wins. A share of 0.2 is not above the
    // Medium key and gives Critical, so 25 of 100 health, rounded to 0.2, is already critical. At
    // 0 or below no key matches.
    for (const auto& [key, state] : SmokeRates)
        if (key < p) return state;
    return currentSmokeState;
}

const engine::Template* VehicleStatus::GetCurrentSmoke(SmokeState state) const {
    for (const auto& smoke : CarSmokes)
        if (smoke.SmokeState == state) return smoke.SmokeParticle;
    return nullptr;
}

void VehicleStatus::UpdateSmokeState() {
    // Without a SmokePoint the stage never moves, so OnHit does not set such a vehicle on fire.
    if (!SmokePoint) return;
    const SmokeState next = CalculateSmokeState(HealthProcent());
    if (next == currentSmokeState) return;
    // Set before the pool and template checks, because OnHit decides on fire by the stage even
    // when no smoke can be shown.
    currentSmokeState = next;
    auto* pool = core::PoolManager::InstanceOrNull();
    if (currentSmoke) {
        for (auto& system : currentSmokeParticleSystems)
            if (system) system->Stop();
        if (pool) pool->ReturnToPool(currentSmoke.Get());
        currentSmoke = nullptr;
        currentSmokeParticleSystems.clear();
    }
    const engine::Template* smoke = GetCurrentSmoke(next);
    if (!smoke || !pool) return;
    engine::SceneObject& lent = pool->GetFromPool(*smoke);
    lent.SetParent(SmokePoint.Get(), false);
    lent.SetLocalPose(engine::Vec3(0), engine::IdentityQuat());
    currentSmoke = &lent;
    for (auto* system : lent.GetAllInChildren<engine::ParticleSystem>()) {
        currentSmokeParticleSystems.emplace_back(*system);
        system->Play();
    }
}

// --- Life.

void VehicleStatus::OnCreate() {
    HitEntity::OnCreate();
    // Saved here because OnHit may set Immortal later and BeforeReturn has to undo that.
    authoredImmortal = Immortal;
    HitEffect = character::damage::HitEffectType::Sparks;
}

void VehicleStatus::OnStart() {
    HitEntity::OnStart();
    Initialization(false);
}

void VehicleStatus::OnEnable() {
    if (!rootDrivableVehicle) rootDrivableVehicle = Owner().GetInParent<DrivableVehicle>();
    if (!rootObject) rootObject = rootDrivableVehicle ? &rootDrivableVehicle->Owner() : &Owner().Root();
    // The reset is hooked just to roots for which the pool knows a prefab.
    if (auto* pool = core::PoolManager::InstanceOrNull(); pool && pool->PrefabOf(rootObject.Get()))
        pool->AddBeforeReturnEvent(rootObject.Get(), *this, &VehicleStatus::BeforeReturn);
}

void VehicleStatus::OnDisable() {
    if (burnRoutine) StopRoutine(burnRoutine);
    burnRoutine = {};
}

void VehicleStatus::BeforeReturn(engine::SceneObject&) {
    Dead = false;
    burned = false;
    if (burnRoutine) StopRoutine(burnRoutine);
    burnRoutine = {};
    // The player's vehicle may have turned immortal: back as it was authored for the next loan.
    Immortal = authoredImmortal;
    // Health is filled before UpdateSmokeState, so a full share selects None and the old smoke
    // goes back. The qualified call runs the base class's part alone.
    Health.Current = Health.Max;
    HitEntity::Initialization(false);
    UpdateSmokeState();
}

void VehicleStatus::Initialization(bool setUpHealth) {
    HitEntity::Initialization(setUpHealth);
    if (setUpHealth) {
        Health.Current = Health.Max;
        UpdateSmokeState();
    }
    Dead = false;
    if (!MainCollider) MainCollider = Owner().Get<engine::Collider>();
}

bool VehicleStatus::IsPlayerVehicle() const {
    auto& ports = GameVehiclePorts();
    const bool inVehicle = ports.PlayerInVehicle && ports.PlayerInVehicle();
    DrivableVehicle* last = ports.LastDrivableVehicle ? ports.LastDrivableVehicle() : nullptr;
    return inVehicle && last && last == rootDrivableVehicle.Get();
}

bool VehicleStatus::PlayerIsTransformer() const {
    auto& port = GameVehiclePorts().PlayerIsTransformer;
    return port && port();
}

void VehicleStatus::OnHit(DamageType damageType, HitEntity* owner, float damage, engine::Vec3 hitPos,
                          engine::Vec3 hitVector, float defenceReduction) {
    const bool playerVehicle = IsPlayerVehicle();
    const float r = Health.Max > 0 ? RoundShare((Health.Current - damage) / Health.Max) : 0.0f;
    // Predicted from the raw damage, before the base class handles the hit. The floor of 0.1 makes
    // a lethal hit count as critical: 30 of 100 health minus 50 gives -0.2, raised to 0.1, where a
    // share of 0 or less would return the old stage.
    const SmokeState predicted = CalculateSmokeState(std::max(r, 0.1f));
    if (playerVehicle) {
        const bool transformer = PlayerIsTransformer();
        // Set before the base call, so that this very hit already meets the flag.
        if (predicted == SmokeState::Critical && !transformer) Immortal = true;
        HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
        // For the transformer the hit ends here, with no smoke change and no fire.
        if (transformer) return;
        UpdateSmokeState();
        if (currentSmokeState == SmokeState::Critical) IgniteCar();
        return;
    }
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    UpdateSmokeState();
    if (currentSmokeState == SmokeState::Critical) IgniteCar();
    character::player::Player* player = ThePlayer();
    if (owner && player && owner == player) WorsenRelations();
}

void VehicleStatus::IgniteCar() {
    // While the stage is critical, burn ticks come back here through OnHit; burned, set before the
    // routine starts, prevents a second fire.
    if (!Owner().ActiveInHierarchy() || burned) return;
    burned = true;
    if (rootObject)
        if (auto* controller = rootObject->GetInChildren<VehicleController>()) controller->DisableEngine();
    burnRoutine = StartRoutine(Burn());
}

engine::Routine VehicleStatus::Burn() {
    // The loop has no end of its own; OnDisable, BeforeReturn and Repair stop it. The first hit of
    // 10 comes before the first wait, so two hits, 20 in all, have been dealt after one second.
    // The null owner keeps the fire from counting as the player's attack in OnHit.
    for (;;) {
        engine::SceneObject& root = rootObject ? *rootObject : Owner();
        OnHit(DamageType::Instant, nullptr, 10, root.Position(), root.Up(), 0);
        co_await engine::Seconds{1.0f};
    }
}

void VehicleStatus::WorsenRelations() {
    HitEntity* driver = GetVehicleDriver();
    if (!driver) return;
    if (auto& attack = GameVehiclePorts().PlayerAttackHuman) attack(*driver);
}

void VehicleStatus::Repair(float amount) {
    Health.Change(amount);
    UpdateSmokeState();
    // A repair puts the fire out whatever its amount. With burned cleared, a later hit at the
    // critical stage can light it again.
    if (burned) {
        if (rootObject)
            if (auto* controller = rootObject->GetInChildren<VehicleController>()) controller->EnableEngine();
        if (burnRoutine) StopRoutine(burnRoutine);
        burnRoutine = {};
        burned = false;
    }
}

void VehicleStatus::SpecifficEffect(engine::Vec3 hitPos) {
    if (auto& sparks = character::damage::GameDamagePorts().EmitSparks) sparks(hitPos);
}

HitEntity* VehicleStatus::GetVehicleDriver() const {
    return rootDrivableVehicle ? rootDrivableVehicle->CurrentDriver.Get() : nullptr;
}

// --- Death.

void VehicleStatus::OnDie() {
    if (Dead) return;
    if (HitEntity* driver = GetVehicleDriver()) {
        // Handed over before Die, so that the driver already carries the vehicle's last hit owner
        // when dying.
        driver->LastHitOwner = LastHitOwner;
        character::player::Player* player = ThePlayer();
        if (player && LastHitOwner.Get() == player)
            if (auto& crime = GameVehiclePorts().CommitedACrime) crime();
        driver->Die(LastHitOwner.Get());
    }
    HitEntity::OnDie();
    // Without both templates there is no wreck or blast, and the vehicle is not handed back here.
    if (!DestroyReplace || !Explosion) return;
    auto* pool = core::PoolManager::InstanceOrNull();
    if (!pool) return;
    engine::SceneObject& root = rootObject ? *rootObject : Owner();
    engine::SceneObject& wreck = pool->GetFromPool(*DestroyReplace, root.Position() + DestroyOffset, root.Rotation());
    if (auto* body = wreck.Get<engine::Rigidbody>()) {
        body->AddForce(engine::VecUp * 250000.0f);
        body->AddForce(LastHitVector * LastDamage);
        body->AddTorque(engine::Vec3(engine::Random::Range(-250000.0f, 250000.0f),
                                     engine::Random::Range(-250000.0f, 250000.0f),
                                     engine::Random::Range(-250000.0f, 250000.0f)));
    }
    destroyedObject = &wreck;
    // A wreck with DestroyedCar returns itself once its wheels are back; any other is left to the
    // pool's delayed return.
    if (auto* destroyed = wreck.Get<DestroyedCar>()) {
        destroyed->Init();
        destroyed->DeInitWithDelay(ReplacementDestroyTime);
    } else {
        pool->ReturnToPoolWithDelay(&wreck, ReplacementDestroyTime);
    }
    engine::SceneObject& blast = pool->GetFromPool(*Explosion, root.Position(), engine::IdentityQuat());
    if (auto* explosion = blast.Get<weapons::explosions::Explosion>()) {
        // The wreck appears around the spot where the blast starts, so it is passed as ignored
        // together with this object.
        engine::SceneObject* ignored[] = {&wreck, &Owner()};
        explosion->Init(LastHitOwner.Get(), ignored);
    }
    // Comes last because returning a pooled root runs BeforeReturn, while the steps above still
    // need the root's pose and the last hit.
    DeInitOnExplosion();
}

void VehicleStatus::DeInitOnExplosion() {
    engine::SceneObject& root = rootObject ? *rootObject : Owner();
    if (rootDrivableVehicle) {
        rootDrivableVehicle->GetOut();
        rootDrivableVehicle->DeInit();
    }
    auto* pool = core::PoolManager::InstanceOrNull();
    if (pool) {
        // The car part and the smoke are loans of their own, so they go back before the root they
        // hang under.
        if (auto* part = root.GetInChildren<CarSpecific>()) pool->ReturnToPool(*part);
        if (currentSmoke) pool->ReturnToPool(currentSmoke.Get());
    }
    // Cleared so that UpdateSmokeState, run by BeforeReturn, does not return the same smoke again.
    currentSmoke = nullptr;
    currentSmokeParticleSystems.clear();
    // A player still under the root after GetOut would go into the pool with it, so the body is
    // first detached at its world pose and moved one unit to the left.
    if (character::player::Player* player = ThePlayer(); player && player->Owner().IsDescendantOf(root)) {
        engine::SceneObject& body = player->Owner();
        body.SetParent(nullptr, true);
        body.SetPosition(body.Position() - root.Right());
        player->Die();
        auto& transformer = GameVehiclePorts().PlayerIsTransformer;
        if (player->Ragdoll && !(transformer && transformer()))
            for (auto* bone : player->Ragdoll->GetAllInChildren<engine::Rigidbody>())
                bone->AddForce(-root.Right() * 10.0f);
        if (auto& reset = GameVehiclePorts().ResetGetInOutButtons) reset();
    }
    if (pool) pool->ReturnToPool(&root);
}

// --- Camera.

void VehicleStatus::SetCameraIgnoreCollision() {
    auto add = [this](engine::SceneObject& object) {
        ignoreCollisionsInstance.emplace_back(object.Add<camera::IgnoreCollision>());
    };
    add(Owner());
    for (auto& collider : AdditionalColliders)
        if (collider) add(collider->Owner());
    // A pooled vehicle returned with its markers still on loses them through this hook. After an
    // earlier removal the list is empty and the hook finds nothing to do.
    if (auto* pool = core::PoolManager::InstanceOrNull(); pool && rootObject && pool->PrefabOf(rootObject.Get()))
        pool->AddBeforeReturnEvent(
            rootObject.Get(),
            core::PoolManager::PoolEvent{engine::Ref<engine::Object>(*this), &ignoreCollisionsInstance,
                                         [this](engine::SceneObject&) { RemoveCameraIgnoreCollision(); }});
}

void VehicleStatus::RemoveCameraIgnoreCollision() {
    for (auto& marker : ignoreCollisionsInstance)
        if (marker) marker->Destroy();
    ignoreCollisionsInstance.clear();
}

}  // namespace game::vehicles
