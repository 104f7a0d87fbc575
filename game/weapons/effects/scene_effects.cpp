/*
 * Plays one-off effects by moving a standing scene object to the point and restarting what it
 * carries, instead of making a new object. Nearly everything goes through BurstAt; the blood
 * effects also borrow a splash from the pool through LendSplash. Callers reach the single-object
 * effects through Instance, which reads a shared slot filled in OnCreate and emptied in OnDestroy.
 * The two hit effects also install callbacks in the damage ports, so damage code can ask for
 * sparks or blood without holding the objects.
 */
#include "game/weapons/effects/scene_effects.h"

#include <glm/geometric.hpp>

#include "engine/math/rotation.h"
#include "engine/render/particle_system.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"
#include "game/character/damage/damage_ports.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/objects/registered_instance.h"
#include "game/weapons/effects/burstable.h"

namespace game::weapons::effects {

using core::RegisteredInstance;

void BurstAt(engine::SceneObject& effect, engine::Vec3 pos, engine::Vec3 direction) {
    // The move comes before Play and Burst, so that the new burst begins at the new place.
    effect.SetPosition(pos);
    // A near-zero direction cannot be normalized, so the object then keeps the rotation it had.
    if (glm::length(direction) > 1e-6f) effect.SetRotation(engine::LookRotation(glm::normalize(direction)));
    for (engine::ParticleSystem* particles : effect.GetAllInChildren<engine::ParticleSystem>()) particles->Play();
    for (Burstable* part : effect.GetAllInChildren<Burstable>()) part->Burst();
}

void LendSplash(const std::vector<const engine::Template*>& splashes, engine::Vec3 pos, float lifeTime) {
    if (splashes.empty()) return;
    auto* pool = core::PoolManager::InstanceOrNull();
    // The size is passed as the upper bound, so Range must exclude it for the index to stay in the
    // list: with 3 splashes the index is 0, 1 or 2.
    const engine::Template* chosen =
        splashes[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(splashes.size())))];
    // With no pool, or with an empty entry picked, no splash is shown.
    if (!pool || !chosen) return;
    auto& splash = pool->GetFromPool(*chosen, pos, engine::IdentityQuat());
    pool->ReturnToPoolWithDelay(&splash, lifeTime);
}

// A registered instance that keeps the first one made and gives up the place only when it goes.
template <class T>
void Register(T& self) {
    auto& instance = RegisteredInstance<T>();
    // A second object of the same class leaves the first in place; it can still be emitted
    // directly but is not what Instance returns.
    if (!instance) instance = self;
}
template <class T>
void Unregister(T& self) {
    auto& instance = RegisteredInstance<T>();
    // Only the holder empties the slot, so destroying a duplicate does not unregister the first. A
    // duplicate that outlives the holder is not moved up into the slot.
    if (instance.Get() == &self) instance.Reset();
}

void GunSFX::Emit(engine::Vec3 pos, engine::Vec3 direction) { BurstAt(Owner(), pos, direction); }

TraceSFX* TraceSFX::Instance() { return RegisteredInstance<TraceSFX>().Get(); }
void TraceSFX::OnCreate() { Register(*this); }
void TraceSFX::OnDestroy() { Unregister(*this); }

LaserTraceSFX* LaserTraceSFX::Instance() { return RegisteredInstance<LaserTraceSFX>().Get(); }
void LaserTraceSFX::OnCreate() { Register(*this); }
void LaserTraceSFX::OnDestroy() { Unregister(*this); }

void BaseHitEffect::OnCreate() {}
void BaseHitEffect::Emit(engine::Vec3 pos) { BurstAt(Owner(), pos); }

SparksHitEffect* SparksHitEffect::Instance() { return RegisteredInstance<SparksHitEffect>().Get(); }
void SparksHitEffect::OnCreate() {
    Register(*this);
    // The callback captures nothing and looks up Instance at each call, so it does nothing once
    // the registered object is gone, and a duplicate that installs it again changes nothing.
    character::damage::GameDamagePorts().EmitSparks = [](engine::Vec3 at) {
        if (auto* sparks = Instance()) sparks->Emit(at);
    };
}
void SparksHitEffect::OnDestroy() { Unregister(*this); }

BloodHitEffect* BloodHitEffect::Instance() { return RegisteredInstance<BloodHitEffect>().Get(); }
void BloodHitEffect::OnCreate() {
    Register(*this);
    // Looks up Instance at call time for the same reason as the sparks callback.
    character::damage::GameDamagePorts().EmitBlood = [](engine::Vec3 at) {
        if (auto* blood = Instance()) blood->Emit(at);
    };
}
void BloodHitEffect::OnDestroy() { Unregister(*this); }
void BloodHitEffect::Emit(engine::Vec3 pos) {
    // The burst does not depend on the splash: with no prefabs or no pool it still plays.
    BaseHitEffect::Emit(pos);
    LendSplash(BloodSFXPrefabs, pos, SplashLifeTime);
}

SparksSFX* SparksSFX::Instance() { return RegisteredInstance<SparksSFX>().Get(); }
void SparksSFX::OnCreate() { Register(*this); }
void SparksSFX::OnDestroy() { Unregister(*this); }
void SparksSFX::Emit(engine::Vec3 pos) { BurstAt(Owner(), pos); }

WaterSpraySFX* WaterSpraySFX::Instance() { return RegisteredInstance<WaterSpraySFX>().Get(); }
void WaterSpraySFX::OnCreate() { Register(*this); }
void WaterSpraySFX::OnDestroy() { Unregister(*this); }
void WaterSpraySFX::Emit(engine::Vec3 pos) { BurstAt(Owner(), pos); }

BloodSFX* BloodSFX::Instance() { return RegisteredInstance<BloodSFX>().Get(); }
void BloodSFX::OnCreate() { Register(*this); }
void BloodSFX::OnDestroy() { Unregister(*this); }
void BloodSFX::Emit(engine::Vec3 pos) {
    BurstAt(Owner(), pos);
    LendSplash(BloodSFXPrefabs, pos, BloodHitEffect::SplashLifeTime);
}

}  // namespace game::weapons::effects
