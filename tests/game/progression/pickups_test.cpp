// The world pickups: what each kind gives and logs, the cap on dropped pickups, the player's
// touch, and the drops that lack a template.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "content/pickups/pickup_templates.h"
#include "engine/base/error.h"
#include "engine/physics/collider.h"
#include "game/character/sensors/character_sensor.h"
#include "game/interface/log/message_type.h"
#include "game/progression/pickups/pickup_kinds.h"
#include "game/progression/shop/shop_manager.h"
#include "tests/game/progression/pickup_fixture.h"

namespace {
using game::interface::MessageType;
using game::progression::pickups::HealthPackType;
using game::progression::pickups::PickUp;
using game::progression::pickups::PickUpManager;
using game::weapons::AmmoTypes;
using pickup_test::PickupGame;
using pickup_test::PickupTest;

// Drops pickups into a small world, takes them, and compares the player's money, ammunition,
// health and log before and after. The drop manager creates most of them and keeps a list of what
// it dropped. Taking, eviction by the cap and leaving the active sectors each send a pickup back
// to its pool, but the manager does not treat the three alike, which is why the tests check the
// pool and the taken state separately. Time passes only when a test calls Seconds.
int Type(MessageType type) { return static_cast<int>(type); }

// Each case runs on a fresh start of the same save, so money and rounds from earlier cases remain
// and the checks use differences, not absolute values.
TEST_F(PickupTest, EachKindGrantsOnceLogsItsLineAndIsStored) {
    struct Case {
        const char* Name;
        // The drop returns a reference to the live pickup, so the test can take it and afterwards
        // check its state in the pool.
        std::function<PickUp&(PickUpManager&)> Drop;
        int MinMoney, MaxMoney;          // the money it adds
        std::vector<MessageType> Lines;  // the kinds of its log lines, in order
        std::string FirstText;           // the first line's text, when fixed
        int Cartridges = 0;              // 9 mm rounds added
        float Health = 0;                // health restored from 10 of 100
    };
    const Case cases[] = {
        {"money",
         [](PickUpManager& m) -> PickUp& { return m.GenerateMoneyOnPoint({2, 0, 2}); },
         20000,
         50000,
         {MessageType::Money},
         ""},
        {"custom money",
         [](PickUpManager&) -> PickUp& {
             // This kind is fetched from the pool directly by its template, not through one of the
             // manager's Generate methods.
             return *game::core::PoolManager::Instance().GetFromPool<PickUp>(
                 content::pickups::CustomMoneyPickupTemplate(), {2, 0, 2});
         },
         21000,
         51000,
         {MessageType::Money, MessageType::Money},
         "1000"},
        {"bullets",
         [](PickUpManager& m) -> PickUp& { return m.GenerateBulletsOnPoint({2, 0, 2}, AmmoTypes::mm9); },
         0,
         0,
         {MessageType::Bullets},
         "9毫米",
         30},
        {"large health pack",
         [](PickUpManager& m) -> PickUp& { return m.GenerateHealthPackOnPoint({2, 0, 2}, HealthPackType::Large); },
         0,
         0,
         {MessageType::HealthPack},
         "80",
         0,
         80},
        {"energy",
         [](PickUpManager& m) -> PickUp& { return m.GenerateEnergyOnPoint({2, 0, 2}); },
         0,
         0,
         {MessageType::Enegry},
         "35"},
    };
    for (const Case& c : cases) {
        // Names the case in failure messages, since all of them share the same expectations.
        SCOPED_TRACE(c.Name);
        Restart();
        // Starting at 10 leaves room for the full 80 of the large pack: 10 + 80 = 90 stays below
        // the maximum, so no part is cut off.
        game->player->Health.Setup(10, 100);
        // Drops lines written while the game started, so that the count below covers this pickup
        // alone.
        game->log.clear();
        const int money = game::core::PlayerInfoManager::Money();
        const int rounds = game::progression::shop::ShopManager::GetBIValue(PickupGame::Mm9ItemId, false);
        PickUp& pickUp = c.Drop(*game->drops);
        pickUp.TakePickUp();
        const int gained = game::core::PlayerInfoManager::Money() - money;
        EXPECT_GE(gained, c.MinMoney);
        EXPECT_LE(gained, c.MaxMoney);
        // An ASSERT, because the loop below reads the log by index and would run past its end if
        // lines were missing.
        ASSERT_EQ(game->log.size(), c.Lines.size());
        for (std::size_t i = 0; i < c.Lines.size(); ++i) EXPECT_EQ(game->log[i].Type, Type(c.Lines[i]));
        if (!c.FirstText.empty()) EXPECT_EQ(game->log.front().Text, c.FirstText);
        // A random sum has no fixed text, so its line is compared with the money actually gained.
        // Custom money writes two lines, 1000 being the first, so neither has to equal the total.
        if (c.MaxMoney > 0 && c.Lines.size() == 1) EXPECT_EQ(game->log.front().Text, std::to_string(gained));
        EXPECT_EQ(game::progression::shop::ShopManager::GetBIValue(PickupGame::Mm9ItemId, false) - rounds,
                  c.Cartridges);
        EXPECT_FLOAT_EQ(game->player->Health.Current, 10 + c.Health);
        EXPECT_TRUE(game->drops->PickupWasTaked(pickUp));
        EXPECT_TRUE(PickupGame::Returned(pickUp.Owner())) << "back in its pool";
        const std::size_t lines = game->log.size();
        // Five frames of 0.02 seconds pass, enough to show a pickup that would grant again on a
        // later frame.
        game->Seconds(0.1);
        EXPECT_EQ(game->log.size(), lines) << "nothing more once taken";

        // What was added is in the save: the next run reads it.
        const int moneyAfter = game::core::PlayerInfoManager::Money();
        Restart();
        EXPECT_EQ(game::core::PlayerInfoManager::Money(), moneyAfter);
        EXPECT_EQ(game::progression::shop::ShopManager::GetBIValue(PickupGame::Mm9ItemId, false),
                  rounds + c.Cartridges);
    }
}

TEST_F(PickupTest, AHealthPackStaysWhileThePlayerIsUnhurtAndARandomOneHasASize) {
    game->player->Health.Setup(100, 100);
    PickUp& pack = game->drops->GenerateHealthPackOnPoint({2, 0, 2}, HealthPackType::Random);
    // At full health the take is refused: the pack stays active, is not marked as taken and writes
    // no line.
    pack.TakePickUp();
    EXPECT_TRUE(pack.Owner().ActiveSelf()) << "left lying";
    EXPECT_FALSE(game->drops->PickupWasTaked(pack));
    EXPECT_TRUE(game->log.empty());
    // Random is only a request. By now the pack has settled on a real size, which decides how much
    // it heals below.
    const auto size = pack.Owner().Get<game::progression::pickups::HealthPickup>()->HealthPackType;
    EXPECT_NE(size, HealthPackType::Random);

    // Hurt by 50: a Small pack heals 20, a Medium 40, a Large 80 (capped at the maximum).
    game->player->Health.Setup(50, 100);
    // The same pack is tried again, so the earlier refusal must not have used it up.
    pack.TakePickUp();
    const float healed = game->player->Health.Current - 50;
    // The size is random, so the expected value follows it. A large pack would bring 50 to 130,
    // but the maximum of 100 leaves a gain of 50.
    EXPECT_FLOAT_EQ(healed, size == HealthPackType::Small ? 20.0f : size == HealthPackType::Medium ? 40.0f : 50.0f);
}

TEST_F(PickupTest, TheTwentyFirstDropSendsTheOldestBackAndTheNewestStays) {
    std::vector<PickUp*> dropped;
    // One more than the cap is dropped, so exactly one pickup has to give way.
    for (int i = 0; i < PickUpManager::MaxPlacedPickups + 1; ++i)
        dropped.push_back(&game->drops->GenerateMoneyOnPoint({static_cast<float>(i), 0, 5}));
    EXPECT_EQ(static_cast<int>(game->drops->DropedPickup().size()), PickUpManager::MaxPlacedPickups);
    EXPECT_TRUE(game->drops->PickupWasTaked(*dropped.front())) << "evicted counts as taken";
    EXPECT_TRUE(PickupGame::Returned(dropped.front()->Owner()));
    EXPECT_TRUE(dropped.back()->Owner().ActiveSelf());
    EXPECT_FALSE(game->drops->PickupWasTaked(*dropped.back()));
}

TEST_F(PickupTest, OnlyThePlayersSensorTakesAPickupByTouch) {
    auto& stranger = game->world.CreateObject("Stranger").Add<engine::SphereCollider>(0.5f);
    auto& sensorObject = game->world.CreateObject("Sensor");
    auto& sensor = sensorObject.Add<engine::SphereCollider>(0.5f);
    // Both objects have the same collider; the CharacterSensor beside it is the one difference
    // that lets the second take a pickup.
    sensorObject.Add<game::character::sensors::CharacterSensor>();
    EXPECT_FALSE(PickUp::TakenBy(stranger));
    EXPECT_TRUE(PickUp::TakenBy(sensor));
}

TEST_F(PickupTest, ADropWithoutATemplateNamesWhatIsMissing) {
    game->drops->Pickups.clear();
    // The templates are sorted again after clearing, so the manager's lookups follow the empty
    // list and not the templates the fixture had set up.
    game->drops->SortPickups();
    // Returns the text of the error thrown. A drop that throws nothing yields "no error", which
    // matches none of the expected messages and so fails the comparison.
    const auto message = [&](const std::function<void()>& drop) {
        try {
            drop();
        } catch (const engine::Error& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    auto& drops = *game->drops;
    EXPECT_EQ(message([&] { drops.GenerateMoneyOnPoint({}); }), "Pickup Money not assigned!");
    // For ammunition and health packs the message also names the type asked for, so a single
    // missing template can be told from the others.
    EXPECT_EQ(message([&] { drops.GenerateBulletsOnPoint({}, AmmoTypes::Rocket); }),
              "Pickup bullets for weapon Rocket not assigned!");
    EXPECT_EQ(message([&] { drops.GenerateHealthPackOnPoint({}, HealthPackType::Medium); }),
              "Pickup for Helathpack type of Medium not assigned!");
    EXPECT_EQ(message([&] { drops.GenerateEnergyOnPoint({}); }), "Energy prefab not assigned!");
}

TEST_F(PickupTest, APickupOutsideTheActiveSectorsGoesBackToItsPool) {
    PickUp& near = game->drops->GenerateMoneyOnPoint({3, 0, 3});
    // The camera stands at the origin, which keeps the first pickup within the active sectors and
    // leaves this one far outside them.
    PickUp& far = game->drops->GenerateMoneyOnPoint({450, 0, 450});
    // 2.1 seconds are 105 frames, so the pickup's return may take some time and need not happen on
    // the first frame.
    game->Seconds(2.1);
    EXPECT_TRUE(near.Owner().ActiveSelf());
    EXPECT_TRUE(PickupGame::Returned(far.Owner()));
    EXPECT_FALSE(game->drops->PickupWasTaked(far)) << "not a take";
    const auto& dropped = game->drops->DropedPickup();
    // Unlike an evicted pickup, which counts as taken, this one keeps its entry in the list
    // although its object is back in the pool. Code that walks the list must therefore expect
    // inactive objects.
    EXPECT_NE(std::ranges::find(dropped, engine::Ref<PickUp>(far)), dropped.end()) << "still listed as dropped";
}

}  // namespace
