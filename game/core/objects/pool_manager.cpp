/*
 * Lends copies of templates and takes them back, moving each between a vacant list in storage and
 * the loan records. GetFromPool makes the pool on first use through InitPoolingPrefab, then
 * GetFromPoolNotInitable takes a vacant copy or has CompleteRequest make one. ReturnToPool
 * reverses the bookkeeping, so itemsInUse, activeItems and the two in-use counters must change
 * together. OnStep drives the background refill and the debug report.
 */
#include "game/core/objects/pool_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/objects/initable.h"
#include "game/core/objects/registered_instance.h"

namespace game::core {
namespace {
engine::Ref<PoolManager>& Registered() { return RegisteredInstance<PoolManager>(); }
}  // namespace

PoolManager& PoolManager::Instance() {
    if (auto* manager = Registered().Get()) return *manager;
    throw engine::Error("PoolManager is not initialized");
}

PoolManager* PoolManager::InstanceOrNull() { return Registered().Get(); }

void PoolManager::OnCreate() {
    // The first manager created stays registered. OnDestroy clears the entry only for the
    // registered one, so a departing second manager cannot unregister the first.
    if (!Registered()) Registered() = engine::Ref<PoolManager>(*this);
}

void PoolManager::OnDestroy() {
    if (Registered().Get() == this) Registered().Reset();
}

void PoolManager::OnStep() {
    debugSlowUpdate.ProceedOnFixedUpdate();
    autoFillSlowUpdate.ProceedOnFixedUpdate();
}

void PoolManager::InitPoolingPrefab(const engine::Template& prefab, int initialCount) {
    const std::string& name = prefab.Name();
    if (poolConfigsByName.contains(name)) return;
    if (name.find("(Clone)") != std::string::npos) throw engine::Error("Prefab based objects are only allowed");
    PoolConfig config;
    config.Prefab = &prefab;
    config.InitialCount = initialCount;
    for (const auto& component : prefab.Prototype().Components()) {
        const engine::Component& c = *component;
        // Concrete types are noted once, from the prototype. A component added to a copy later
        // gets no Init or DeInit unless its type is already in this list.
        if (dynamic_cast<const IInitable*>(&c)) config.InitableComponents.emplace_back(typeid(c));
    }
    auto& holder = Owner().AddChild(name + "_Pool");
    config.wrapper = engine::Ref<engine::SceneObject>(holder);
    auto& config_ = poolConfigsByName.emplace(name, std::move(config)).first->second;
    auto& vacant = storage[name];
    for (int i = 0; i < config_.InitialCount; ++i) vacant.emplace_back(InitObject(config_));
}

engine::SceneObject& PoolManager::InitObject(PoolConfig& config) {
    auto& world = TheWorld();
    // Made active and then put away, so every copy has been created, enabled and disabled once
    // before its first loan.
    engine::SceneObject& copy = world.Instantiate(*config.Prefab, config.wrapper.Get());
    copy.SetLocalPose(engine::Vec3(0), engine::IdentityQuat());
    copy.SetActive(false);
    ++TotalItemsCount;
    return copy;
}

engine::SceneObject& PoolManager::GetFromPool(const engine::Template& prefab) {
    return GetFromPool(prefab, engine::Vec3(0), engine::IdentityQuat());
}

engine::SceneObject& PoolManager::GetFromPool(const engine::Template& prefab, engine::Vec3 position,
                                              engine::Quat rotation) {
    InitPoolingPrefab(prefab, 2);
    return GetFromPoolNotInitable(prefab.Name(), position, rotation);
}

engine::SceneObject& PoolManager::GetFromPoolNotInitable(const std::string& poolName, engine::Vec3 position,
                                                         engine::Quat rotation) {
    auto configIt = poolConfigsByName.find(poolName);
    auto storageIt = storage.find(poolName);
    if (configIt == poolConfigsByName.end() || storageIt == storage.end())
        throw engine::Error("No such pool named " + poolName);
    PoolConfig& config = configIt->second;
    auto& vacant = storageIt->second;
    // Vacant copies may have been destroyed meanwhile; their dead references must go before the
    // emptiness tests and before back() is dereferenced.
    std::erase_if(vacant, [](const engine::Ref<engine::SceneObject>& r) { return !r; });
    if (vacant.empty()) CompleteRequest(poolName);
    if (vacant.empty()) throw engine::Error("No such pool named " + poolName);

    engine::SceneObject& copy = *vacant.back();
    copy.SetParent(nullptr);  // interface nodes keep their local values, see KeepsLocalOnReparent
    copy.SetPose(position, rotation);
    engine::Ref<engine::SceneObject> ref(copy);
    // The loan is recorded and the copy leaves the vacant list before SetActive, so code run by
    // OnEnable or Init already finds the object lent, can register a before-return callback, and
    // cannot be handed the same copy by a nested request.
    itemsInUse[ref] = Loan{poolName, nextLoan++, engine::Time::GameTime()};
    activeItems.push_back(ref);
    vacant.pop_back();
    if (vacant.empty()) fillRequests.push_back(PoolFillRequest{poolName, 3});
    ++config.ItemsInUse;
    copy.SetActive(true);
    CallInitables(copy, config, true);
    ++ItemInUseCount;
    return copy;
}

void PoolManager::CallInitables(engine::SceneObject& object, const PoolConfig& config, bool init) {
    // Type by type, as the template listed them; each entry reaches every component of its type.
    for (const auto& type : config.InitableComponents) {
        // The count is taken first and the list is read anew by index, so an Init that adds
        // components neither invalidates the walk nor has the new ones visited in this pass.
        const std::size_t count = object.Components().size();
        for (std::size_t i = 0; i < count; ++i) {
            engine::Component& component = *object.Components()[i];
            if (component.IsDestroyed() || std::type_index(typeid(component)) != type) continue;
            auto* initable = dynamic_cast<IInitable*>(&component);
            if (init)
                initable->Init();
            else
                initable->DeInit();
        }
    }
}

std::vector<engine::SceneObject*> PoolManager::CompleteRequest(const std::string& pool) {
    std::vector<engine::SceneObject*> made;
    PoolConfig& config = poolConfigsByName.at(pool);
    auto& vacant = storage[pool];
    if (config.ItemsInUse >= config.MaximumCount) {
        engine::log::Warn("PoolManager: pool, named {} exceed maximum object count {}", pool, config.MaximumCount);
        return made;
    }
    // The target lies one above the copies that exist, capped at the maximum: with 0 vacant and 5
    // lent it is 6 and one copy is made; with 1 vacant and 99 lent of 100 it is 100 and none is.
    const int target = std::min(config.MaximumCount, static_cast<int>(vacant.size()) + config.ItemsInUse + 1);
    while (static_cast<int>(vacant.size()) + config.ItemsInUse < target) {
        auto& copy = InitObject(config);
        vacant.emplace_back(copy);
        made.push_back(&copy);
    }
    return made;
}

void PoolManager::AutoFill() {
    if (fillRequests.empty()) return;
    // One copy at most per run for all pools together; a request that can make nothing stays first.
    auto& request = fillRequests.front();
    // The name is copied and the front fetched again afterwards, because making a copy runs
    // component code that may lend from a pool and append a request, which can reallocate the
    // vector.
    const std::string pool = request.Pool;
    const int made = static_cast<int>(CompleteRequest(pool).size());
    auto& first = fillRequests.front();
    first.ToFillCount -= made;
    if (first.ToFillCount <= 0) fillRequests.erase(fillRequests.begin());
}

bool PoolManager::ReturnToPool(engine::SceneObject* object) {
    if (!object || object->IsDestroyed()) return false;
    engine::Ref<engine::SceneObject> ref(*object);
    auto it = itemsInUse.find(ref);
    // An object without a loan counts as returned when it sits below the manager, as vacant copies
    // do, so a second return gives true and changes nothing; an object from elsewhere gives false.
    if (it == itemsInUse.end()) return object->IsDescendantOf(Owner());
    const std::string pool = it->second.Pool;
    // Callbacks run while the object is still active and lent; DeInit finds it inactive but not
    // yet moved under the pool's wrapper.
    eventProcessor.InvokeBeforeReturnToPoolEvents(*object);
    object->SetActive(false);
    PoolConfig& config = poolConfigsByName.at(pool);
    --config.ItemsInUse;
    CallInitables(*object, config, false);
    itemsInUse.erase(ref);
    std::erase(activeItems, ref);
    // Loans take from the back, so the copy returned last is the next to go out.
    storage[pool].push_back(ref);
    object->SetParent(config.wrapper.Get());
    object->SetLocalPose(engine::Vec3(0), engine::IdentityQuat());
    --ItemInUseCount;
    return true;
}

bool PoolManager::ReturnToPoolWithDelay(engine::SceneObject* object, float delay) {
    if (!object) return false;
    auto it = itemsInUse.find(engine::Ref<engine::SceneObject>(*object));
    if (it == itemsInUse.end()) return false;
    // The loan number is fixed now. If loan 7 ends early and the copy goes out again as loan 12,
    // the waiting routine finds 12 instead of 7 and leaves it alone.
    StartRoutine(ReturnLater(engine::Ref<engine::SceneObject>(*object), it->second.Number, delay));
    return true;
}

engine::Routine PoolManager::ReturnLater(engine::Ref<engine::SceneObject> object, std::uint64_t loan, float delay) {
    co_await engine::Seconds(delay);
    auto it = itemsInUse.find(object);
    // Only the loan this delay was asked for: a copy returned early and lent again stays with its
    // new borrower.
    if (it != itemsInUse.end() && it->second.Number == loan) ReturnToPool(object.Get());
}

bool PoolManager::AddBeforeReturnEvent(engine::SceneObject* object, PoolEvent poolEvent) {
    if (!object || !itemsInUse.contains(engine::Ref<engine::SceneObject>(*object))) return false;
    eventProcessor.AddBeforeReturnToPoolEvent(*object, std::move(poolEvent));
    return true;
}

void PoolEventProcessor::AddBeforeReturnToPoolEvent(engine::SceneObject& object, PoolEvent poolEvent) {
    auto& list = beforeReturnToPoolEvent[engine::Ref<engine::SceneObject>(object)];
    // On a match the earlier entry keeps its place in the order. A null Key switches the check
    // off, so such callbacks are all kept.
    const bool duplicate = poolEvent.Key && std::any_of(list.begin(), list.end(), [&](const PoolEvent& e) {
                               return e.Owner == poolEvent.Owner && e.Key == poolEvent.Key;
                           });
    if (!duplicate) list.push_back(std::move(poolEvent));
}

void PoolEventProcessor::InvokeBeforeReturnToPoolEvents(engine::SceneObject& object) {
    auto it = beforeReturnToPoolEvent.find(engine::Ref<engine::SceneObject>(object));
    if (it == beforeReturnToPoolEvent.end()) return;
    // The list leaves the map before anything runs, so a callback that adds another for this
    // object starts a new list instead of changing the one being walked.
    std::vector<PoolEvent> events = std::move(it->second);
    beforeReturnToPoolEvent.erase(it);
    for (auto e = events.rbegin(); e != events.rend(); ++e) {
        // A nonzero handle with a dead reference means the owner is gone, so its callback is
        // skipped; one registered without an owner still runs.
        if (!e->Run || (e->Owner.RawHandle() && !e->Owner)) continue;
        try {
            e->Run(object);
        } catch (const std::exception& error) {
            engine::log::Error("{}\n(before-return callback of {})", error.what(), object.Name());
        }
    }
}

engine::SceneObject* PoolManager::LentHolderOf(engine::SceneObject* object) const {
    for (engine::SceneObject* at = object; at; at = at->Parent())
        if (itemsInUse.contains(engine::Ref<engine::SceneObject>(*at))) return at;
    return nullptr;
}

const engine::Template* PoolManager::PrefabOf(const engine::SceneObject* pooledObject) const {
    if (!pooledObject) return nullptr;
    auto it = itemsInUse.find(engine::Ref<engine::SceneObject>(const_cast<engine::SceneObject*>(pooledObject)));
    // The lookup with at() succeeds because loans are recorded only for existing pools and pools
    // are never removed.
    return it == itemsInUse.end() ? nullptr : poolConfigsByName.at(it->second.Pool).Prefab;
}

const PoolManager::PoolConfig* PoolManager::GetConfig(const std::string& poolName) const {
    auto it = poolConfigsByName.find(poolName);
    return it == poolConfigsByName.end() ? nullptr : &it->second;
}

int PoolManager::VacantCount(const std::string& poolName) const {
    auto it = storage.find(poolName);
    // References to destroyed copies count here until the next loan from that pool drops them.
    return it == storage.end() ? 0 : static_cast<int>(it->second.size());
}

void PoolManager::DebugReport() {
    if (!IsDebug) return;
    std::string report;
    // A lent object may have been destroyed meanwhile, hence the check before its name is read.
    for (const auto& [object, loan] : itemsInUse)
        if (object) report += fmt::format("{} {}\n", loan.LentAt, object->Name());
    engine::log::Info("{}", report);
}

}  // namespace game::core
