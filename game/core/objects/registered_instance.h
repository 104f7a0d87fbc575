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
