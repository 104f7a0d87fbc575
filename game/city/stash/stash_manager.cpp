/*
 * Sorts the managed objects into objectsMap by sector once, in OnStart, and afterwards switches
 * whole sectors through ToggleSectorsObjects when the sector manager's listeners fire. One manager
 * is registered for Instance to find. UpdateObjects works on ObjectsToManage, the list that
 * OnStart consumes, so entries it adds after that aren't sorted into the map.
 */
#include "game/city/stash/stash_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/city/people/npc_list.h"
#include "game/city/stash/object_respawner.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/objects/sector_manager.h"
#include "game/weapons/explosions/effect_area.h"

namespace game::city::stash {
namespace {
auto& Registered() { return core::RegisteredInstance<StashManager>(); }

template <class T>
void Gather(engine::World& world, std::vector<engine::SceneObject*>& found) {
    for (auto* root : world.Roots())
        for (auto* component : root->GetAllInChildren<T>(false))
            if (component->IsActiveAndEnabled()) found.push_back(&component->Owner());
}
}  // namespace

// Searches the scene roots only when nothing is registered, and registers what it finds so that
// later calls skip the search.
StashManager* StashManager::Instance() {
    if (auto* manager = Registered().Get()) return manager;
    for (auto* root : engine::World::Current().Roots())
        if (auto* found = root->GetInChildren<StashManager>(true)) {
            Registered() = engine::Ref<StashManager>(*found);
            return found;
        }
    return nullptr;
}

// The first manager keeps the registration, but the shared people list is emptied for each manager
// created.
void StashManager::OnCreate() {
    if (!Registered()) Registered() = engine::Ref<StashManager>(*this);
    people::SpawnedNPCsList().Clear();
}

void StashManager::OnDestroy() {
    // Only the registered manager clears the entry, so the end of a second one leaves the first
    // reachable.
    if (Registered().Get() == this) Registered().Reset();
}

void StashManager::OnStart() {
    auto* sectors = core::SectorManager::InstanceOrNull();
    // Without a sector manager the objects keep their current state and ObjectsToManage stays
    // filled.
    if (!sectors) return;
    const std::vector<int> active = sectors->GetAllActiveSectors();
    for (const auto& entry : ObjectsToManage) {
        auto* object = entry.Get();
        if (!object) continue;
        const int sector = sectors->GetSector(object->Position());
        objectsMap[sector].push_back(entry);
        if (std::ranges::find(active, sector) != active.end())
            object->SetActive(true);
        else if (object->ActiveSelf())
            object->SetActive(false);
    }
    // Added after the loop, so the map is already complete when a sector change arrives.
    sectors->AddOnActivateListener(*this, [this](const std::vector<int>& woken) { SectorsToUnstash(woken); });
    sectors->AddOnDeactivateListener(*this, [this](const std::vector<int>& slept) { SectorsToStash(slept); });
    ObjectsToManage.clear();
}

void StashManager::ToggleSectorsObjects(const std::vector<int>& sectors, bool toggle) {
    for (const int sector : sectors) {
        auto found = objectsMap.find(sector);
        // A sector without managed objects is normal; using find avoids adding an empty entry for
        // it.
        if (found == objectsMap.end()) continue;
        for (const auto& entry : found->second)
            if (auto* object = entry.Get()) object->SetActive(toggle);
    }
}

// Gives null for a sector that has no entry in the map.
const std::vector<engine::Ref<engine::SceneObject>>* StashManager::SectorObjects(int sector) const {
    auto found = objectsMap.find(sector);
    return found == objectsMap.end() ? nullptr : &found->second;
}

std::string StashManager::UpdateObjects() {
    std::vector<engine::SceneObject*> gathered;
    Gather<ObjectRespawner>(TheWorld(), gathered);
    Gather<weapons::explosions::EffectArea>(TheWorld(), gathered);
    std::vector<engine::Ref<engine::SceneObject>> kept;
    for (const auto& entry : ObjectsToManage) {
        if (!entry) continue;
        // Removing listed objects leaves only the new ones in gathered: with A and B listed and B
        // and C found, C is added and the result is A, B, C. Entries whose object is gone are
        // dropped.
        if (auto at = std::ranges::find(gathered, entry.Get()); at != gathered.end()) gathered.erase(at);
        kept.push_back(entry);
    }
    for (auto* object : gathered) kept.emplace_back(*object);
    ObjectsToManage = std::move(kept);
    const std::string line = engine::Format("Added {0}/{1} Managing objects found. \nManaging objects: {2}",
                                            gathered.size(), 0, ObjectsToManage.size());
    engine::log::Info(line);
    return line;
}

}  // namespace game::city::stash
