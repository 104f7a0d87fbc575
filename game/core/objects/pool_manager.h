#pragma once
// PoolManager: cars, people, drivers, projectiles, effects, pickups and interface rows are lent from
// a per-scene pool and given back, never made and destroyed during play. One pool per template,
// keyed by the template's name (two templates of one name share a pool, the first one copied).
// Pools start with a few inactive copies, grow on demand up to a maximum, and refill in the
// background one copy per 0.6 s for all pools together.
//
// Lending runs OnEnable then Init of every IInitable component; returning runs the one-shot
// before-return callbacks (last added first), OnDisable, then DeInit. A delayed return belongs to
// the loan it was asked for: if the object came back and went out again meanwhile, it stays out.

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/core/timing/slow_update_proc.h"

namespace game::core {

/// The one-shot callbacks that run just before a lent object goes back to its pool, last added
/// first. A callback is keyed by owner and key, so adding it twice keeps one.
class PoolEventProcessor {
public:
    struct PoolEvent {
        engine::Ref<engine::Object> Owner;
        const void* Key = nullptr;
        std::function<void(engine::SceneObject& returning)> Run;
    };
    void AddBeforeReturnToPoolEvent(engine::SceneObject& object, PoolEvent poolEvent);
    /// Runs and forgets the object's callbacks; an error of one is logged and the next still runs.
    void InvokeBeforeReturnToPoolEvents(engine::SceneObject& object);

private:
    std::map<engine::Ref<engine::SceneObject>, std::vector<PoolEvent>> beforeReturnToPoolEvent;
};

class PoolManager final : public engine::Component {
public:
    static constexpr int CreationOrder = -800;

    struct PoolConfig {
        const engine::Template* Prefab = nullptr;
        int InitialCount = 2;
        int MaximumCount = 100;
        /// One entry per IInitable component of the template, in its order.
        std::vector<std::type_index> InitableComponents;
        engine::Ref<engine::SceneObject> wrapper;  ///< template name + "_Pool", holds the vacant copies
        int ItemsInUse = 0;
    };

    using PoolEvent = PoolEventProcessor::PoolEvent;

    /// The registered manager; throws "PoolManager is not initialized" when there is none.
    static PoolManager& Instance();
    static PoolManager* InstanceOrNull();

    bool IsDebug = false;

    void InitPoolingPrefab(const engine::Template& prefab, int initialCount);
    engine::SceneObject& GetFromPool(const engine::Template& prefab);
    engine::SceneObject& GetFromPool(const engine::Template& prefab, engine::Vec3 position, engine::Quat rotation);
    template <class T>
    T* GetFromPool(const engine::Template& prefab, engine::Vec3 position = engine::Vec3(0),
                   engine::Quat rotation = engine::IdentityQuat()) {
        return GetFromPool(prefab, position, rotation).Get<T>();
    }
    /// From an existing pool by name; throws "No such pool named " + name when it has none to lend.
    engine::SceneObject& GetFromPoolNotInitable(const std::string& poolName, engine::Vec3 position,
                                                engine::Quat rotation);

    bool ReturnToPool(engine::SceneObject* object);
    bool ReturnToPool(engine::Component& component) { return ReturnToPool(&component.Owner()); }
    bool ReturnToPoolWithDelay(engine::SceneObject* object, float delay);
    bool ReturnToPoolWithDelay(engine::Component& component, float delay) {
        return ReturnToPoolWithDelay(&component.Owner(), delay);
    }

    bool AddBeforeReturnEvent(engine::SceneObject* object, PoolEvent poolEvent);
    template <class O>
    bool AddBeforeReturnEvent(engine::SceneObject* object, O& owner, void (O::*method)(engine::SceneObject&)) {
        static_assert(sizeof(method) <= 16);
        return AddBeforeReturnEvent(object,
                                    PoolEvent{engine::Ref<engine::Object>(owner), MethodKey(method),
                                              [&owner, method](engine::SceneObject& o) { (owner.*method)(o); }});
    }

    /// The nearest of `object` and its parents that is lent from a pool (a hit-box on a child of a
    /// pooled body gives the body), or nullptr when none is.
    engine::SceneObject* LentHolderOf(engine::SceneObject* object) const;
    /// The template of a lent object, or nullptr when it is not lent.
    const engine::Template* PrefabOf(const engine::SceneObject* pooledObject) const;
    const PoolConfig* GetConfig(const std::string& poolName) const;
    PoolConfig* GetConfig(const std::string& poolName) {
        return const_cast<PoolConfig*>(std::as_const(*this).GetConfig(poolName));
    }
    const PoolConfig* GetConfig(const engine::Template& prefab) const { return GetConfig(prefab.Name()); }

    /// Fills `items` with the T components of lent objects in lending order, skipping objects
    /// without one, until full. Returns how many were written.
    template <class T>
    int GetItemInUse(std::span<T*> items) const {
        int written = 0;
        for (const auto& lent : activeItems) {
            if (written >= static_cast<int>(items.size())) break;
            if (auto* object = lent.Get())
                if (T* found = object->Get<T>()) items[static_cast<std::size_t>(written++)] = found;
        }
        return written;
    }

    int TotalItemsCount = 0;
    int ItemInUseCount = 0;
    int VacantCount(const std::string& poolName) const;
    int PendingFillRequests() const { return static_cast<int>(fillRequests.size()); }

private:
    struct PoolFillRequest {
        std::string Pool;
        int ToFillCount = 0;
    };
    struct Loan {
        std::string Pool;
        std::uint64_t Number = 0;
        double LentAt = 0;
    };

    void OnCreate() override;
    void OnDestroy() override;
    void OnStep() override;

    engine::SceneObject& InitObject(PoolConfig& config);
    std::vector<engine::SceneObject*> CompleteRequest(const std::string& pool);
    void AutoFill();
    void DebugReport();
    void CallInitables(engine::SceneObject& object, const PoolConfig& config, bool init);
    engine::Routine ReturnLater(engine::Ref<engine::SceneObject> object, std::uint64_t loan, float delay);
    template <class M>
    static const void* MethodKey(M method) {
        // Owner and method tell callbacks apart; the method's first word is enough here.
        const void* key = nullptr;
        std::memcpy(&key, &method, sizeof(key));
        return key;
    }

    std::map<std::string, std::vector<engine::Ref<engine::SceneObject>>> storage;
    std::map<std::string, PoolConfig> poolConfigsByName;
    std::map<engine::Ref<engine::SceneObject>, Loan> itemsInUse;
    std::vector<engine::Ref<engine::SceneObject>> activeItems;
    std::vector<PoolFillRequest> fillRequests;
    PoolEventProcessor eventProcessor;
    std::uint64_t nextLoan = 1;
    SlowUpdateProc debugSlowUpdate{[this] { DebugReport(); }, 10};
    SlowUpdateProc autoFillSlowUpdate{[this] { AutoFill(); }, 0.6f};
};

}  // namespace game::core
