/*
 * Sets up a simulated world with a temporary save file and runs it in fixed steps, so quest tests
 * need neither real time nor a display. Tests describe quests as authoring nodes; Start turns
 * these into the serialized text that the director loads, so each test also goes through the
 * writer and reader. Start has to come before Find and before the timer is used, since both depend
 * on the objects it creates.
 */
#pragma once
// A game world with a save, the quest director, the countdown and the reward panel, and quests
// written as authoring nodes.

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
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "game/core/events/messager.h"
#include "game/missions/authoring/qwest_nodes.h"
#include "game/missions/director/game_event_manager.h"
#include "game/missions/missions_ports.h"
#include "game/missions/points/qwest_timer_manager.h"

namespace missions_test {

namespace authoring = game::missions::authoring;
using game::missions::director::GameEventManager;
using game::missions::quests::Qwest;

/// A reach-point task node at a place.
inline std::unique_ptr<authoring::TaskNode> Reach(const std::string& name, const std::string& next = {},
                                                  engine::Vec3 at = {10, 1, 10}) {
    auto node = std::make_unique<authoring::ReachPointTaskNode>();
    node->Name = name;
    node->NextTask = next;
    node->PointPosition = at;
    return node;
}

// A timer of 0 makes an untimed quest. The tasks are moved in, as their nodes have a single owner.
inline authoring::QwestNode Quest(const std::string& name, std::vector<std::unique_ptr<authoring::TaskNode>> tasks,
                                  float timer = 0) {
    authoring::QwestNode quest;
    quest.Name = name;
    quest.QwestTitle = name + " title";
    quest.TimerValue = timer;
    quest.StartPosition = {5, 0, 5};
    quest.Tasks = std::move(tasks);
    return quest;
}

class QuestFixture : public ::testing::Test {
protected:
    QuestFixture() {
        // The process id keeps test processes that run at the same time from sharing a save, and
        // the removal below makes each test begin with an empty one.
        file = std::filesystem::temp_directory_path() / ("kestrel-quests-" + std::to_string(getpid()) + ".db");
        std::filesystem::remove(file);
        store = std::make_unique<engine::KeyValueStore>(file);
        store->Attach(world);
    }
    ~QuestFixture() override {
        // The time scale, the messages and the process state outlive the world, so they are reset
        // for the next test. The world quits while the store is still there, and the file goes
        // last, once the store has let go of it.
        engine::Time::SetTimeScale(1);
        world.Quit();
        store.reset();
        game::core::Messager::ClearAllMessage();
        engine::ResetProcessState();
        std::filesystem::remove(file);
    }

    /// Builds the director over these quests and runs the scene's first frame.
    GameEventManager& Start(std::vector<authoring::QwestNode> quests) {
        auto& services = world.CreateObject("Quests");
        // Kept inactive until the quest text is set and both components are added, so that they
        // wake up with everything in place.
        services.SetActive(false);
        auto& director = services.Add<GameEventManager>();
        director.SerializedQwests = game::missions::list::WriteQwestList(authoring::QwestMaker::Rebuild(quests));
        timer = &services.Add<game::missions::points::QwestTimerManager>();
        services.SetActive(true);
        Frames(1);
        return director;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the world runs, both by 0.02 s, so 50 frames make one second.
            clock.Advance(1.0 / 50);
            world.RunFrame(1.0f / 50);
        }
    }

    // Throws for an unknown name, so a typing error in a test gives a clear message instead of a
    // null reference.
    static Qwest& Find(const std::string& name) {
        Qwest* quest = GameEventManager::Instance().FindQwest(name);
        if (!quest) throw std::runtime_error("no quest " + name);
        return *quest;
    }

    // Declared before the world, which takes it in its constructor; members are destroyed in
    // reverse order, so the clock also outlives the world.
    engine::SimulatedClock clock{0};
    engine::World world{clock};
    std::filesystem::path file;
    std::unique_ptr<engine::KeyValueStore> store;
    game::missions::points::QwestTimerManager* timer = nullptr;
};

}  // namespace missions_test
