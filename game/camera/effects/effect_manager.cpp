/*
 * Holds the list of camera effects and steps those that are playing. OnCreate publishes the object
 * through a static pointer, which is how effects find it to register or remove themselves. Effects
 * placed in a scene and effects made by Create both join through Register, so an effect is listed
 * once whichever way it came.
 */
#include "game/camera/effects/effect_manager.h"

#include <algorithm>

#include "game/camera/effects/rotation_effects.h"
#include "game/camera/effects/spring_effects.h"

namespace game::camera {
namespace {
EffectManager*& Registered() {
    static EffectManager* instance = nullptr;
    return instance;
}
}  // namespace

EffectManager* EffectManager::Instance() { return Registered(); }

void EffectManager::OnCreate() { Registered() = this; }

void EffectManager::OnDestroy() {
    // A registry created later takes over the pointer, so an older one that is destroyed must not
    // clear it.
    if (Registered() == this) Registered() = nullptr;
}

CameraEffect* EffectManager::Create(CameraEffects::Type type) {
    using Type = CameraEffects::Type;
    switch (type) {
        case Type::Explosion:
            return &Create<ExplosionCFX>();
        case Type::Stomp:
            return &Create<Stomp>();
        case Type::Earthquake:
            return &Create<Earthquake>();
        case Type::Yes:
            return &Create<Yes>();
        case Type::No:
            return &Create<No>();
        case Type::FireKick:
            return &Create<FireKick>();
        case Type::SprintShake:
            return &Create<SprintShake>();
    }
    // Reached only by a number cast to the enumeration that matches none of its values.
    return nullptr;
}

void EffectManager::Register(CameraEffect* effect) {
    if (!effect) return;
    const bool listed = std::any_of(effects.begin(), effects.end(),
                                    [effect](const engine::Ref<CameraEffect>& e) { return e.Get() == effect; });
    if (!listed) effects.emplace_back(*effect);
}

void EffectManager::Delete(CameraEffect* effect) {
    std::erase_if(effects, [effect](const engine::Ref<CameraEffect>& e) { return e.Get() == effect; });
}

void EffectManager::StopAll() {
    // Stop calls the OnStop hook, which may change the list; an index stays usable where an
    // iterator could become invalid.
    for (std::size_t i = 0; i < effects.size(); ++i)
        if (CameraEffect* effect = effects[i].Get()) effect->Stop();
}

void EffectManager::PostUpdate() {
    // By index: an effect may add or delete effects in its step.
    for (std::size_t i = 0; i < effects.size(); ++i)
        if (CameraEffect* effect = effects[i].Get(); effect && effect->Playing()) effect->PostUpdate();
    // References that have become empty are skipped above and removed only after the loop, so this
    // cleanup does not shift entries while they are being stepped.
    std::erase_if(effects, [](const engine::Ref<CameraEffect>& e) { return !e; });
}

}  // namespace game::camera
