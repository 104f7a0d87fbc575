/*
 * Keeps one taken flag per respawner and reports progress as items are picked up. Init joins the
 * two respawner lists, and from then on an index in the joined list is also the index of the flag,
 * in memory and in the profile. OnPickupCreate links a placed object to its respawner;
 * ElementWasTaken follows that link back to the flag, recounts, logs and raises the signals.
 * RefreshAmmount has to run before AddRevard or before a count is read. Reordering respawners
 * without changing their number makes stored flags apply to different ones.
 */
#include "game/progression/pickups/collection_pick_ups_manager.h"

#include <algorithm>
#include <string>

#include "engine/base/enum_names.h"
#include "engine/base/error.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/ports.h"
#include "game/core/profile/base_profile.h"
#include "game/interface/log/message_type.h"
#include "game/progression/pickups/pickup_kinds.h"

namespace game::progression::pickups {
namespace {
auto& Registered() { return core::RegisteredInstance<CollectionPickUpsManager>(); }
}  // namespace

// The unit follows the number directly in the log text, so 3 masks give "你已经收集了3张面具". A value
// outside the three cases gives an empty view.
std::string_view CollectionUnit(CollectionTypes type) {
    switch (type) {
        case CollectionTypes::Pictures:
            return "幅画作";
        case CollectionTypes::Mask:
            return "张面具";
        case CollectionTypes::Balloon:
            return "个气球";
    }
    return {};
}

CollectionPickUpsManager* CollectionPickUpsManager::InstanceOrNull() {
    if (auto* manager = Registered().Get()) return manager;
    auto* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    for (auto* root : world->Roots())
        if (auto* found = root->GetInChildren<CollectionPickUpsManager>(true)) {
            // Keeping the find spares later calls the search through the roots. Nothing here
            // checks that the manager found has already run Init.
            Registered() = engine::Ref<CollectionPickUpsManager>(*found);
            return found;
        }
    return nullptr;
}

CollectionPickUpsManager& CollectionPickUpsManager::Instance() {
    if (auto* manager = InstanceOrNull()) return *manager;
    throw engine::Error("CollectionPickUpsManager is not initialized");
}

void CollectionPickUpsManager::OnCreate() {
    if (!Registered()) Registered() = engine::Ref<CollectionPickUpsManager>(*this);
    Init();
}

void CollectionPickUpsManager::OnDestroy() {
    // Only the registered manager clears the entry, so destroying a second one leaves the first in
    // place.
    if (Registered().Get() == this) Registered().Reset();
}

// The achievements are stored when the game pauses or quits; the collections go with them.
void CollectionPickUpsManager::OnPause(bool paused) {
    if (paused) SaveCollections();
}

void CollectionPickUpsManager::OnQuit() { SaveCollections(); }

void CollectionPickUpsManager::Init() {
    // A second run would append the weapons again and shift the list away from the stored flags.
    if (initialized) return;
    initialized = true;
    collectionRespauners.insert(collectionRespauners.end(), collectionWeapons.begin(), collectionWeapons.end());
    // The reset comes after the join, because it sizes the flags by the joined list, and before
    // the load, which then reads the cleared flags back.
    if (restart) ResetCollections();
    collectinBools.assign(collectionRespauners.size(), false);
    LoadCollections();
    for (std::size_t i = 0; i < collectionRespauners.size(); ++i) {
        auto* respawner = collectionRespauners[i].Get();
        if (!respawner) continue;
        respawner->SetCollectionRespawner();
        respawner->SetIsTaken(collectinBools[i]);
        if (auto* placed = respawner->ControlledObject(); placed && !collectinBools[i]) {
            if (auto* pool = core::PoolManager::InstanceOrNull()) pool->ReturnToPool(placed);
            placed->SetActive(false);
        }
    }
    // The totals must exist before AddRevard copies them into the rewards, and listeners of the
    // signal find both ready.
    RefreshAmmount();
    AddRevard();
    OnManagerInitAction.Raise();
}

void CollectionPickUpsManager::LoadCollections() {
    const std::size_t count = collectionRespauners.size();
    std::vector<bool> stored = core::BaseProfile::ResolveArray<bool>(StoredKey);
    // A different length means the indices no longer match: with 12 flags stored and 15
    // respawners, all 15 start as not taken.
    if (stored.size() != count) {
        core::BaseProfile::StoreArray(std::vector<bool>(count, false), StoredKey);
        stored = core::BaseProfile::ResolveArray<bool>(StoredKey);
    }
    // Keeps one flag per respawner even if the profile hands back another length after the store.
    stored.resize(count, false);
    collectinBools = std::move(stored);
}

void CollectionPickUpsManager::SaveCollections() {
    // The flags are empty until Init has run. Storing them then would replace the saved array with
    // an empty one, and the next load would start afresh.
    if (!collectinBools.empty()) core::BaseProfile::StoreArray(collectinBools, StoredKey);
}

// Clears the flags in memory and in the profile; the counts and the respawners' own taken state
// are not touched here.
void CollectionPickUpsManager::ResetCollections() {
    collectinBools.assign(collectionRespauners.size(), false);
    core::BaseProfile::StoreArray(collectinBools, StoredKey);
}

// Reads the type from the template's prototype, so it works while nothing is placed. Null for a
// missing template or one without a CollectionPickup, such as a plain weapon.
CollectionTypes* CollectionPickUpsManager::TypeOf(const city::stash::ObjectRespawner& respawner) {
    if (!respawner.ObjectPrefab) return nullptr;
    auto* collectible = respawner.ObjectPrefab->Prototype().Get<CollectionPickup>();
    return collectible ? &collectible->CollectionType : nullptr;
}

void CollectionPickUpsManager::RefreshAmmount() {
    for (const CollectionTypes type : engine::EnumValues<CollectionTypes>()) {
        int total = 0;
        int taken = 0;
        for (std::size_t i = 0; i < collectionRespauners.size(); ++i) {
            auto* respawner = collectionRespauners[i].Get();
            if (!respawner) continue;
            const bool flag = i < collectinBools.size() && collectinBools[i];
            // Done before the type check, so respawners that belong to no collection are told as
            // well.
            if (flag) respawner->SetIsTaken(true);
            const auto* kind = TypeOf(*respawner);
            if (!kind || *kind != type) continue;
            ++total;
            if (flag) ++taken;
        }
        totalAmmount[type] = total;
        countAmmount[type] = taken;
    }
}

void CollectionPickUpsManager::AddRevard() {
    rewardList.clear();
    for (const CollectionTypes type : engine::EnumValues<CollectionTypes>()) {
        const std::string_view name = engine::EnumName(type);
        // The total is copied here; a later change of it reaches the rewards only when AddRevard
        // runs again.
        rewardList.push_back({type, TotalAmmount(type), [this, name] { PickUpCollectionEvent.Raise(name); }});
    }
}

int CollectionPickUpsManager::TotalAmmount(CollectionTypes type) const {
    auto found = totalAmmount.find(type);
    return found == totalAmmount.end() ? 0 : found->second;
}

int CollectionPickUpsManager::CountAmmount(CollectionTypes type) const {
    auto found = countAmmount.find(type);
    return found == countAmmount.end() ? 0 : found->second;
}

void CollectionPickUpsManager::OnPickupCreate(city::stash::ObjectRespawner& respawner,
                                              engine::SceneObject* pickupObject) {
    if (!pickupObject) return;
    const engine::Ref<city::stash::ObjectRespawner> respawnerRef(respawner);
    const engine::Ref<engine::SceneObject> objectRef(*pickupObject);
    // The two maps mirror each other one to one. If respawner A placed X before and now places Y,
    // the entry X to A goes; if the pooled Y came from B before, the entry B to Y goes. Otherwise
    // a take could be credited to the wrong respawner.
    if (auto old = respawnerPickUpDict.find(respawnerRef); old != respawnerPickUpDict.end())
        pickUpRespawnerDict.erase(old->second);
    if (auto old = pickUpRespawnerDict.find(objectRef); old != pickUpRespawnerDict.end())
        respawnerPickUpDict.erase(old->second);
    pickUpRespawnerDict[objectRef] = respawnerRef;
    respawnerPickUpDict[respawnerRef] = objectRef;
}

void CollectionPickUpsManager::ElementWasTaken(engine::SceneObject& elem) {
    auto found = pickUpRespawnerDict.find(engine::Ref<engine::SceneObject>(elem));
    if (found == pickUpRespawnerDict.end()) return;
    auto at = std::ranges::find(collectionRespauners, found->second);
    if (at == collectionRespauners.end()) return;
    const auto index = static_cast<std::size_t>(at - collectionRespauners.begin());
    if (index < collectinBools.size()) collectinBools[index] = true;
    // Recounting now makes the count read below include this item.
    RefreshAmmount();

    const auto* collectible = elem.Get<CollectionPickup>();
    // Weapons stop here: their flag is set, but they have no collection to log or complete.
    if (!collectible) return;
    const CollectionTypes type = collectible->CollectionType;
    const int taken = CountAmmount(type);
    if (const auto& log = core::GamePorts().Interface.RegisterNewMessage)
        log(static_cast<int>(interface::MessageType::Collect),
            "你已经收集了" + std::to_string(taken) + std::string(CollectionUnit(type)));
    OnElementTakenEvent.Raise(type);
    // With 3 masks in total, the reward fires on the take that brings the count to 3.
    for (const auto& reward : rewardList)
        if (reward.collectionType == type && reward.count == taken && reward.Action) reward.Action();
}

}  // namespace game::progression::pickups
