/*
 * Runs each test against a world, a save file and a simulated clock of its own, and can end that
 * run and begin another on the same file. Open builds the world, the store and the two components,
 * Close takes them down, and Restart does both with the process state reset in between, so what
 * carries over is the file, the clock and the collected errors. A test makes its items with Item,
 * then calls Build once. References to items end with Close, while counters and catalogue are
 * pointed at the new components by Open.
 */
#pragma once
// A game scene's counters, save and catalogue over a real save file, with restarts.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "game/core/profile/player_info_manager.h"
#include "game/progression/catalogue/items_manager.h"

namespace progressiontest {

class ProgressionTest : public ::testing::Test {
protected:
    ProgressionTest() {
        engine::ResetProcessState();
        // The process ID keeps test processes that run side by side on separate files. Tests
        // within one process share the name, hence the removal before the first Open.
        file = std::filesystem::temp_directory_path() / ("kestrel-progression-" + std::to_string(getpid()) + ".db");
        std::filesystem::remove(file);
        // Added before Open so that errors logged while the save is read are collected too. It
        // captures this, so the destructor has to remove it, and does so after Close to hear the
        // shutdown as well.
        listener = engine::log::AddListener([this](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::Error) errors.emplace_back(line);
        });
        Open();
    }
    ~ProgressionTest() override {
        Close();
        engine::log::RemoveListener(listener);
        engine::ResetProcessState();
        std::filesystem::remove(file);
    }

    void Open() {
        world = std::make_unique<engine::World>(clock);
        store = std::make_unique<engine::KeyValueStore>(file);
        store->Attach(*world);
        counters = &world->CreateObject("Counters").Add<game::core::PlayerInfoManager>();
        catalogue = &world->CreateObject("ItemsManager").Add<game::progression::catalogue::ItemsManager>();
        catalogue->Tables.clear();
    }
    void Close() {
        // The reverse of Open: the world quits and goes while the store attached to it still
        // exists.
        world->Quit();
        world.reset();
        store.reset();
    }
    /// A new run: fresh process state, the save read again. Items must be made again after it.
    void Restart() {
        Close();
        engine::ResetProcessState();
        Open();
    }

    /// An item of kind T under the catalogue (call Build once all are made).
    template <class T>
    T& Item(const std::string& object, int id, int price = 0, int maxAmount = 1) {
        // The world owns the item; the caller gets a reference that is valid until Close. The
        // object name doubles as shop name and description.
        auto& item = catalogue->Owner().AddChild(object).Add<T>();
        item.ID = id;
        item.ShopVariables.Name = object;
        item.ShopVariables.price = price;
        item.ShopVariables.MaxAmount = maxAmount;
        item.ShopVariables.Description = object;
        item.ShopVariables.ItemIcon = "star-fill";
        return item;
    }
    void Build() { catalogue->Init(); }

    // Declared before world, which is built on it, so it is destroyed after it. Restart leaves it
    // alone, so time does not jump back between runs.
    engine::SimulatedClock clock;
    std::filesystem::path file;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::KeyValueStore> store;
    game::core::PlayerInfoManager* counters = nullptr;
    game::progression::catalogue::ItemsManager* catalogue = nullptr;
    std::vector<std::string> errors;
    int listener = 0;
};

}  // namespace progressiontest
