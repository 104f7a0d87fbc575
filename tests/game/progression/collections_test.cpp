// The collections: counting what was taken per collection, the log line and the completion event,
// the stored flags across a restart, and a take the manager knows nothing of.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/pickups/pickup_templates.h"
#include "game/city/stash/object_respawner.h"
#include "game/core/profile/base_profile.h"
#include "game/interface/log/message_type.h"
#include "game/progression/pickups/collection_pick_ups_manager.h"
#include "game/progression/pickups/pickup_kinds.h"
#include "tests/game/progression/pickup_fixture.h"

namespace {
using game::city::stash::ObjectRespawner;
using game::progression::pickups::CollectionPickUpsManager;
using game::progression::pickups::CollectionTypes;
using game::progression::pickups::PickUp;
using pickup_test::PickupTest;

// Follows collectibles from their respawners through being taken to the manager's counts, log
// lines and completion event. Build sets up a small city of seven spots, Take picks up what a spot
// currently holds, and CollectLines filters the game log down to the collection lines. Respawners
// are addressed by index: 0 to 4 are paintings, 5 and 6 are masks. Build has to run again after
// Restart, because the respawners and the manager belong to the world that Restart destroys.
class CollectionTest : public PickupTest {
protected:
    /// Five paintings and two masks, each on its respawner, and the manager that knows them.
    void Build() {
        // Build may run several times in one test. Pointers left from an earlier run would refer
        // to a destroyed world and would also shift the indices used by Take.
        respawners.clear();
        std::vector<CollectionTypes> kinds(5, CollectionTypes::Pictures);
        kinds.push_back(CollectionTypes::Mask);
        kinds.push_back(CollectionTypes::Mask);
        auto& world = game->world;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            auto& spot = world.CreateObject("Collectible" + std::to_string(i));
            spot.SetPosition({2.0f * static_cast<float>(i), 0, 3});
            // The spot stays inactive until the end of Build, so its respawner does not wake
            // before it has a prefab and the manager knows it.
            spot.SetActive(false);
            auto& respawner = spot.Add<ObjectRespawner>();
            respawner.ObjectPrefab = &content::pickups::CollectionPickupTemplate(kinds[i]);
            respawners.push_back(&respawner);
        }
        auto& holder = world.CreateObject("Collections");
        holder.SetActive(false);
        manager = &holder.Add<CollectionPickUpsManager>();
        for (auto* respawner : respawners) manager->collectionRespauners.emplace_back(*respawner);
        // The handler is added while the holder is still inactive, so it is in place before the
        // manager wakes.
        manager->PickUpCollectionEvent.Add(holder, [this](std::string_view name) { completed.emplace_back(name); });
        holder.SetActive(true);
        // The spots wake last, once the manager is active and holds the full list.
        for (auto* respawner : respawners) respawner->Owner().SetActive(true);
    }
    void Take(int index) {
        auto* placed = respawners[static_cast<std::size_t>(index)]->ControlledObject();
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_NE(placed, nullptr);
        placed->Get<PickUp>()->TakePickUp();
    }
    std::vector<std::string> CollectLines() const {
        std::vector<std::string> out;
        for (const auto& line : game->log)
            if (line.Type == static_cast<int>(game::interface::MessageType::Collect)) out.push_back(line.Text);
        return out;
    }

    std::vector<ObjectRespawner*> respawners;
    CollectionPickUpsManager* manager = nullptr;
    std::vector<std::string> completed;
};

TEST_F(CollectionTest, TakingCountsLogsAndTheLastOfACollectionCompletesIt) {
    Build();
    EXPECT_EQ(manager->TotalAmmount(CollectionTypes::Pictures), 5);
    EXPECT_EQ(manager->TotalAmmount(CollectionTypes::Mask), 2);
    // No spot holds a balloon, and a kind without respawners has a total of 0.
    EXPECT_EQ(manager->TotalAmmount(CollectionTypes::Balloon), 0);
    for (auto* respawner : respawners) EXPECT_TRUE(respawner->IsObjectSpawned());

    const int money = game::core::PlayerInfoManager::Money();
    Take(0);
    Take(1);
    EXPECT_EQ(CollectLines(), (std::vector<std::string>{"你已经收集了1幅画作", "你已经收集了2幅画作"}));
    // Two paintings at 300 each give 600.
    EXPECT_EQ(game::core::PlayerInfoManager::Money() - money, 600) << "300 a piece";
    EXPECT_TRUE(completed.empty());
    for (int i = 2; i < 5; ++i) Take(i);
    // The event comes with the fifth painting, not before, and carries the kind's name.
    EXPECT_EQ(completed, (std::vector<std::string>{"Pictures"}));
    // Index 5 is the first mask. Its line starts at 1, so the kinds are counted apart.
    Take(5);
    EXPECT_EQ(CollectLines().back(), "你已经收集了1张面具");
    EXPECT_EQ(manager->CountAmmount(CollectionTypes::Pictures), 5);
    EXPECT_EQ(manager->CountAmmount(CollectionTypes::Mask), 1);

    // A taken item is never placed again, however long one waits.
    game->Seconds(61);
    // Switching the spot off and on wakes the respawner again, the same step that placed the item
    // in Build.
    respawners[0]->Owner().SetActive(false);
    respawners[0]->Owner().SetActive(true);
    EXPECT_FALSE(respawners[0]->IsObjectSpawned());
}

TEST_F(CollectionTest, TheTakenStayTakenAfterARestartAndANewCountStartsAfresh) {
    Build();
    Take(0);
    Take(5);
    // The flags have to be stored before Restart, since the next run's manager starts from what
    // the save holds.
    manager->SaveCollections();  // as when the game pauses or quits
    Restart();
    Build();
    EXPECT_EQ(manager->CountAmmount(CollectionTypes::Pictures), 1);
    EXPECT_EQ(manager->CountAmmount(CollectionTypes::Mask), 1);
    EXPECT_FALSE(respawners[0]->IsObjectSpawned());
    EXPECT_FALSE(respawners[5]->IsObjectSpawned());
    EXPECT_TRUE(respawners[1]->IsObjectSpawned());

    // A stored list of another length (the city gained a collectible) starts from nothing.
    game::core::BaseProfile::StoreArray(std::vector<bool>{true, true}, CollectionPickUpsManager::StoredKey);
    Restart();
    Build();
    EXPECT_EQ(manager->CountAmmount(CollectionTypes::Pictures), 0);
    // Five paintings and two masks make seven flags, all clear: the two stored true values are not
    // carried over to the first two spots.
    EXPECT_EQ(manager->CollectinBools(), std::vector<bool>(7, false));
}

TEST_F(CollectionTest, ACollectibleNoRespawnerPlacedIsTakenWithoutCounting) {
    Build();
    // This mask comes straight from the pool, so no respawner in the manager's list controls it.
    auto* stray =
        game->pool->GetFromPool<PickUp>(content::pickups::CollectionPickupTemplate(CollectionTypes::Mask), {20, 0, 20});
    ASSERT_NE(stray, nullptr);
    const int money = game::core::PlayerInfoManager::Money();
    stray->TakePickUp();
    EXPECT_EQ(manager->CountAmmount(CollectionTypes::Mask), 0);
    EXPECT_TRUE(CollectLines().empty());
    // The 300 is still paid and the item goes back to its pool, so an uncounted take does not stop
    // halfway.
    EXPECT_EQ(game::core::PlayerInfoManager::Money() - money, 300) << "the take finished";
    EXPECT_TRUE(pickup_test::PickupGame::Returned(stray->Owner()));
}

}  // namespace
