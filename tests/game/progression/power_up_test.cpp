// Timed power-ups: buying fills the time, running spends it in 3 s steps, a cooldown refills it.

#include "game/core/profile/base_profile.h"
#include "game/progression/loadout/stuff_manager.h"
#include "game/progression/powerups/game_item_power_up.h"
#include "game/progression/powerups/power_up_status.h"
#include "game/progression/shop/shop_manager.h"
#include "progression_fixture.h"

namespace {

using game::core::BaseProfile;
using game::progression::loadout::StuffManager;
using game::progression::powerups::GameItemPowerUp;
using game::progression::shop::ShopManager;

class PowerUpTest : public progressiontest::ProgressionTest {
protected:
    // Gives the test its one power-up: ID 61, price 100, at most 5 units, 120 s a unit. Each call
    // adds another object under the catalogue, so call it once per run, and again after Restart,
    // which destroys the old item together with its world.
    GameItemPowerUp& PowerUp() {
        auto& item = Item<GameItemPowerUp>("PowerUp_Test", 61, 100, 5);
        item.Duration = 120;
        Build();
        return item;
    }
    // The fallback -99 stands apart from the times these tests expect, such as 360 or -2, so a key
    // that was not written cannot pass for one of them. The suffix is the ID set in PowerUp and
    // must change with it.
    static int Stored(const char* prefix) { return BaseProfile::ResolveValue<int>(prefix + std::string("61"), -99); }
};

TEST_F(PowerUpTest, TimeRunsDownInStepsThenCoolsDownAndRefills) {
    auto& item = PowerUp();
    // Two units are owned beforehand and Give adds the third, which shows that the time is filled
    // from the whole amount owned and not from the unit just given.
    ShopManager::SetBIValue(61, 2);
    ShopManager::Give(item, true);
    EXPECT_EQ(item.RemainingDuration, 360);  // 3 units of 120 s
    EXPECT_EQ(Stored("duration"), 360);

    // 4 is not a multiple of the 3 s step, so the last step has to overshoot zero: 4, 1, -2.
    item.RemainingDuration = 4;
    StuffManager::EquipItem(&item, false);
    ASSERT_TRUE(item.isActive);
    EXPECT_EQ(GameItemPowerUp::ActivePowerUps().size(), 1u);
    // Short frames only add up: these 149 calls together stay under 3 s and take nothing, then the
    // 0.05 s below carries the sum over the limit and a whole step is taken at once.
    for (int i = 0; i < 149; ++i) item.Step(GameItemPowerUp::StepSeconds);
    EXPECT_EQ(item.RemainingDuration, 4);  // the first 3 s step is not over yet
    item.Step(0.05f);
    EXPECT_EQ(item.RemainingDuration, 1);
    item.Step(3);
    // The time is not clamped at zero, and the save gets the same -2. Code that asks whether time
    // is left must therefore compare with zero and not test for equality.
    EXPECT_EQ(item.RemainingDuration, -2);
    EXPECT_FALSE(item.isActive);
    EXPECT_TRUE(GameItemPowerUp::ActivePowerUps().empty());
    EXPECT_EQ(Stored("duration"), -2);

    // Ten minutes of cooldown, then the shop's refresh fills it again.
    EXPECT_FALSE(item.CanBeEquiped());
    // One second short of the 600 s, UpdateItem must leave the time alone; the 2 s added
    // afterwards bring the wait to 601 s.
    clock.Advance(599);
    item.UpdateItem();
    EXPECT_EQ(item.RemainingDuration, -2);
    EXPECT_GT(item.RemainingCooldawn, 0);
    clock.Advance(2);
    // Asked before UpdateItem, so being ready to equip does not depend on that refill call having
    // been made first.
    EXPECT_TRUE(item.CanBeEquiped());
    item.UpdateItem();
    EXPECT_EQ(item.RemainingDuration, 360);
}

TEST_F(PowerUpTest, AnOpenShopStopsTheClock) {
    auto& item = PowerUp();
    ShopManager::Give(item, true);
    item.Activate();
    ShopManager::Enable();
    // The same 3 s step is given twice: with the shop open it takes nothing from the 120 s, with
    // the shop closed it leaves 117.
    item.Step(3);
    EXPECT_EQ(item.RemainingDuration, 120);
    ShopManager::Disable();
    item.Step(3);
    EXPECT_EQ(item.RemainingDuration, 117);
}

TEST_F(PowerUpTest, LeftoverTimeSurvivesARestartAndLostTimersRefill) {
    {
        // The inner scopes end each reference before Restart destroys the item behind it. Two
        // steps of 3 s leave 114 of the 120 s for the next run to read.
        auto& item = PowerUp();
        ShopManager::Give(item, true);
        item.Activate();
        item.Step(3);
        item.Step(3);
    }
    Restart();
    {
        auto& item = PowerUp();
        item.UpdateItem();
        EXPECT_FALSE(item.isActive);  // nothing runs after a restart
        EXPECT_EQ(item.RemainingDuration, 114);
        EXPECT_TRUE(item.CanBeEquiped());
    }
    // A save that lost both timers reads them as 0: the cooldown is long over, the time refills.
    store->DeleteKey("v1_3_duration61");
    // The store is addressed directly here, so the key needs the "v1_3_" prefix that the keys
    // given to BaseProfile go without.
    store->DeleteKey("v1_3_cdStart61");
    Restart();
    auto& item = PowerUp();
    item.UpdateItem();
    EXPECT_EQ(item.RemainingDuration, 120);
    // The streamed message is evaluated on failure only, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace

namespace {

TEST(PowerUpTimeText, MinutesFromAMinuteUpElseTwoDigitSeconds) {
    using game::progression::powerups::PowerUpTimeText;
    // Seconds and minutes are cut, not rounded: 59.9 gives "59" and 119.5 gives "1m". Minutes do
    // not turn into hours, and a negative time, as the last step can leave, reads "00".
    const std::pair<float, const char*> cases[] = {{0, "00"},      {7.9f, "07"},  {59.9f, "59"},  {60, "1m"},
                                                   {119.5f, "1m"}, {3599, "59m"}, {7200, "120m"}, {-2, "00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(PowerUpTimeText(seconds), text) << seconds;
}

}  // namespace
