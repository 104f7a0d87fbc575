#pragma once
// The one registered instance of a game service (PoolManager.Instance, GameManager.Instance ...):
// a weak reference that reads as none once the instance is destroyed, and is cleared when a fresh
// game starts in the same process.

#include "engine/base/process_state.h"
#include "engine/base/ref.h"

namespace game::core {

template <class T>
engine::Ref<T>& RegisteredInstance() {
    static engine::Ref<T> instance;
    static const bool registered = [] {
        engine::RegisterProcessState([] { instance.Reset(); });
        return true;
    }();
    (void)registered;
    return instance;
}

}  // namespace game::core

namespace game::core {

/// A plain service object made on first use and kept for the whole game (SoundManager.instance,
/// AudioManager.Instance); a fresh game in the same process makes a new one.
template <class T>
T& ProcessInstance() {
    static T* instance = nullptr;
    static const bool registered = [] {
        engine::RegisterProcessState([] {
            delete instance;
            instance = nullptr;
        });
        return true;
    }();
    (void)registered;
    if (!instance) instance = new T();
    return *instance;
}

}  // namespace game::core
