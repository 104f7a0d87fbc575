/*
 * Builds the item catalogue of a scene and answers lookups by id. Init first reads the tables into
 * child objects, then lists the GameItem components found below the owner, and last has the
 * finished list checked. The map serves lookups, while the order vector keeps the sequence in
 * which items were listed; both are filled together in AddItem.
 */
#include "game/progression/catalogue/items_manager.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/store/resources.h"
#include "game/core/objects/registered_instance.h"
#include "game/progression/catalogue/catalogue_checker.h"
#include "game/progression/catalogue/catalogue_table.h"

namespace game::progression::catalogue {

ItemsManager* ItemsManager::Instance() {
    auto& registered = core::RegisteredInstance<ItemsManager>();
    // The scene is searched only while nothing is registered; a hit is registered, so later calls
    // skip the search.
    if (registered) return registered.Get();
    auto* world = engine::World::CurrentOrNull();
    auto* found = world ? world->FindComponent<ItemsManager>() : nullptr;
    if (found) registered = engine::Ref<ItemsManager>(*found);
    return found;
}

void ItemsManager::OnCreate() { core::RegisteredInstance<ItemsManager>() = engine::Ref<ItemsManager>(*this); }

// The shop's start-up builds the catalogue; until the shop exists the catalogue builds itself
// before the first frame, when every object of the scene is in place.
void ItemsManager::OnStart() { Init(); }

void ItemsManager::Init() {
    if (inited) return;
    core::RegisteredInstance<ItemsManager>() = engine::Ref<ItemsManager>(*this);
    // Must come before assembly, which finds only items that already exist as children.
    LoadTables();
    AssembleGameitems();
    for (const auto& fault : CheckCatalogue(*this)) engine::log::Error("{}: {}", Owner().Name(), fault);
    inited = true;
    engine::log::Info("{}ItemsManager", Owner().Name());
}

void ItemsManager::LoadTables() {
    for (const auto& path : Tables) {
        const std::string place = fmt::format("resources/{}.json", path);
        // A missing table is logged and skipped; the remaining ones are still read.
        if (const std::string* text = engine::resources::Text(path)) {
            if (path == AmmoTablePath)
                LoadAmmoItems(Owner(), *text, place);
            else
                LoadCatalogueItems(Owner(), *text, place);
        } else
            engine::log::Error("{}: the file is missing; the shop sells none of its items", place);
    }
}

const std::map<int, engine::Ref<GameItem>>& ItemsManager::AssembleGameitems() {
    items.clear();
    order.clear();
    for (GameItem* item : Owner().GetAllInChildren<GameItem>()) {
        AddItem(*item);
        // Runs after AddItem because that may change the ID, and an item's Init may pass its ID
        // on, as the ammunition item does.
        item->Init();
    }
    return items;
}

int ItemsManager::GenerateID(const GameItem& item) const { return item.Owner().Id(); }

// The first item listed keeps its id. If a second one also has ID 7 and its object's run-time id
// is 5012, it is listed under 5012; if 5012 is taken too, it is left out and false is returned.
bool ItemsManager::AddItem(GameItem& item) {
    if (items.contains(item.ID)) {
        if (ShowDebug)
            engine::log::Warn("{} - предмет с таким ID уже сеществует. Пытаюсь переполучить ID.",
                              item.ShopVariables.Name);
        item.ID = GenerateID(item);
    }
    if (items.contains(item.ID)) {
        if (ShowDebug)
            engine::log::Error("{} не добавлен. Предмет с таким ID уже сеществует.", item.ShopVariables.Name);
        return false;
    }
    items.emplace(item.ID, engine::Ref<GameItem>(item));
    order.push_back(item.ID);
    if (ShowDebug) engine::log::Info("{} Added item name : {}", item.ID, item.Owner().Name());
    return true;
}

GameItem* ItemsManager::GetItem(int id) const {
    const auto found = items.find(id);
    return found == items.end() ? nullptr : found->second.Get();
}

}  // namespace game::progression::catalogue
