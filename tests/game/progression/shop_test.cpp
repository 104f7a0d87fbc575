// Buying, giving and the owned tables.

#include "game/core/profile/base_profile.h"
#include "game/progression/catalogue/game_item_kinds.h"
#include "game/progression/catalogue/game_item_skin.h"
#include "game/progression/loadout/loadout.h"
#include "game/progression/shop/sales_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "progression_fixture.h"

namespace {

using game::core::BaseProfile;
using game::core::PlayerInfoType;
using game::progression::catalogue::BonusTypes;
using game::progression::catalogue::GameItem;
using game::progression::catalogue::GameItemBonus;
using game::progression::catalogue::GameItemClothes;
using game::progression::catalogue::GameItemWeapon;
using game::progression::catalogue::ItemsTypes;
using game::progression::loadout::PlayerStoreProfile;
using game::progression::shop::SalesManager;
using game::progression::shop::ShopManager;
using SkinSlot = game::character::setup::SkinSlot;

/// An item whose purchase hook counts its calls.
class CountedItem final : public GameItem {
public:
    int Bought = 0;
    void OnBuy() override { ++Bought; }
};

class ShopTest : public progressiontest::ProgressionTest {
protected:
    int Money() const { return counters->GetInfoValue(PlayerInfoType::Money); }
};

TEST_F(ShopTest, ASaleTruncatesOnTheLabelAndRoundsHalfToEvenOnTheCharge) {
    auto& gun = Item<GameItemWeapon>("Weapon_Test", 41, 995);
    Build();
    // Sales are keyed by item ID and hold a percentage. 10 % off 995 is 895.5: the label cuts it
    // to 895, while the charge rounds the half to the even neighbour, 896.
    SalesManager::CurrentSales()[41] = 10;
    EXPECT_EQ(ShopManager::DisplayedPrice(gun), 895);
    EXPECT_EQ(ShopManager::ChargedPrice(gun), 896);

    // 894 is below both the label and the charge, so the refusal holds whichever of the two is
    // compared.
    counters->SetInfoValue(PlayerInfoType::Money, 894);
    EXPECT_FALSE(ShopManager::EnoughMoneyToBuyItem(gun));
    counters->SetInfoValue(PlayerInfoType::Money, 1000);
    EXPECT_TRUE(ShopManager::EnoughMoneyToBuyItem(gun));
    ShopManager::Buy(gun);
    // The charged price is what leaves the account: 1000 - 896 = 104. The spending counter takes
    // the same amount as a negative number, so it falls with each purchase.
    EXPECT_EQ(Money(), 104);
    EXPECT_EQ(counters->GetInfoValue(PlayerInfoType::TotalSpentMoney), -896);
    EXPECT_TRUE(ShopManager::BoughtAlredy(gun));
    EXPECT_EQ(store->GetInt("BuyWeapon:Weapon_Test"), 1);

    // Without a sale both prices are the price.
    SalesManager::CurrentSales().clear();
    EXPECT_EQ(ShopManager::DisplayedPrice(gun), 995);
    EXPECT_EQ(ShopManager::ChargedPrice(gun), 995);
}

TEST_F(ShopTest, GatesAndCapsDecideWhatCanBeBought) {
    auto& stack = Item<CountedItem>("Stack", 51, 10, 5);
    // One purchase of this item adds two pieces, so the cap of 5 has to be checked against the
    // amount after the next purchase.
    stack.ShopVariables.PerStackAmount = 2;
    auto& single = Item<CountedItem>("Single", 52, 10, 1);
    auto& gated = Item<CountedItem>("Gated", 53, 10, 1);
    gated.ShopVariables.playerLvl = 3;
    gated.ShopVariables.VipLvl = 1;
    // Its maximum of 0 does not block buying, as the check with 5000 coins below shows; what
    // limits this item is the room left in the money counter.
    auto& money = Item<GameItemBonus>("Bonus_Money", 54, 10, 0);
    money.BonusType = BonusTypes::Money;
    money.BonusValue = 1000;
    auto& vip = Item<GameItemBonus>("Bonus_VIP2", 55, 10, 1);
    vip.BonusType = BonusTypes::VIP;
    vip.BonusValue = 2;
    Build();

    ShopManager::Give(stack, false);
    EXPECT_EQ(ShopManager::GetBIValue(51, false), 2);
    EXPECT_TRUE(ShopManager::ItemAvailableForBuy(stack));  // 2 + 2 < 5
    ShopManager::SetBIValue(51, 3);
    EXPECT_FALSE(ShopManager::ItemAvailableForBuy(stack));  // 3 + 2 is not below 5

    ShopManager::Give(single, false);
    // The second Give finds the cap of 1 reached and does nothing: the amount stays 1 and OnBuy is
    // not called again.
    ShopManager::Give(single, false);
    EXPECT_EQ(ShopManager::GetBIValue(52, false), 1);
    EXPECT_EQ(single.Bought, 1);
    EXPECT_FALSE(ShopManager::ItemAvailableForBuy(single));

    EXPECT_FALSE(ShopManager::ItemAvailableForBuy(gated));
    // Both gates must be met. Level 3 alone still leaves the item locked, and VIP level 1 on top
    // of it opens it.
    counters->SetInfoValue(PlayerInfoType::LvL, 3);
    EXPECT_FALSE(ShopManager::ItemAvailableForBuy(gated));
    counters->SetInfoValue(PlayerInfoType::VipLvL, 1);
    EXPECT_TRUE(ShopManager::ItemAvailableForBuy(gated));

    // One coin too many: the balance is 999 below the maximum and the bonus pays 1000, so it would
    // end at the maximum plus 1.
    counters->SetInfoValue(PlayerInfoType::Money, game::core::PlayerInfoManager::MoneyMaxValue - 999);
    EXPECT_FALSE(ShopManager::ItemAvailableForBuy(money));
    counters->SetInfoValue(PlayerInfoType::Money, 5000);
    EXPECT_TRUE(ShopManager::ItemAvailableForBuy(money));
    // A VIP bonus is on offer while the player's VIP level is below its value of 2. At level 2 it
    // would raise nothing and is refused.
    EXPECT_TRUE(ShopManager::ItemAvailableForBuy(vip));
    counters->SetInfoValue(PlayerInfoType::VipLvL, 2);
    EXPECT_FALSE(ShopManager::ItemAvailableForBuy(vip));
}

TEST_F(ShopTest, APurchaseReachesTheSaveWholeAtTheFrameEnd) {
    // The negative ID is deliberate input: the owned table and the loadout both have to bring -7
    // back from the save.
    auto& jacket = Item<GameItemClothes>("Clothes_Jacket", -7, 1500);
    jacket.OccupiedSlots = {SkinSlot::Body, SkinSlot::Arms};
    Build();
    // Puts everything written so far into the file, so the purchase is the only thing that can
    // differ between the two snapshots.
    store->Flush();
    const int before = Money();
    ShopManager::Buy(jacket);
    EXPECT_EQ(Money(), before - 1500);
    // Buying clothes also puts them on, in every slot they occupy: Arms is checked here and Body
    // after the restart.
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout().IdInSkinSlot(SkinSlot::Arms), -7);

    // Killed now, before the frame ends, the file still holds the money and no item; once the frame
    // has ended it holds both.
    const auto snapshot = [this](const std::string& name) {
        const std::filesystem::path copy = file.string() + name;
        // Committed data may still sit in the write-ahead log beside the main file, so both are
        // copied; together they are what a process stopped at this moment would leave behind.
        for (const char* sidecar : {"", "-wal"}) {
            // copy_file throws when the target exists, and a log left from an earlier run would
            // not belong to the newly copied main file.
            std::filesystem::remove(copy.string() + sidecar);
            if (std::filesystem::exists(file.string() + sidecar))
                std::filesystem::copy_file(file.string() + sidecar, copy.string() + sidecar);
        }
        return copy;
    };
    // Opens a store of its own on the copy, so reading cannot disturb the live file or push its
    // pending writes out.
    const auto read = [](const std::filesystem::path& copy, const std::string& key) {
        engine::KeyValueStore saved(copy);
        return saved.GetString(key);
    };
    // Has to be taken before EndFrame, which is the call that writes the purchase out.
    const auto killed = snapshot(".killed");
    store->EndFrame();
    const auto saved = snapshot(".saved");
    EXPECT_EQ(read(killed, "v1_3_BoughtItemsKeys0"), "");
    const std::string paid = std::to_string(before - 1500);
    // The amount is searched for as digits within the stored text, so the test does not depend on
    // how the rest of that value is laid out.
    EXPECT_EQ(read(killed, "v1_3_MoneyPlayerInfo").find(paid), std::string::npos);
    EXPECT_NE(read(saved, "v1_3_BoughtItemsKeys0"), "");
    EXPECT_NE(read(saved, "v1_3_MoneyPlayerInfo").find(paid), std::string::npos);
    for (const auto& copy : {killed, saved})
        for (const char* sidecar : {"", "-wal", "-shm", ".good"}) std::filesystem::remove(copy.string() + sidecar);

    Restart();
    // The item must be made again with the same ID before Build, because ownership is reported for
    // catalogue items only.
    Item<GameItemClothes>("Clothes_Jacket", -7, 1500).OccupiedSlots = {SkinSlot::Body, SkinSlot::Arms};
    Build();
    EXPECT_EQ(Money(), before - 1500);
    EXPECT_TRUE(ShopManager::BoughtAlredy(-7));
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout().IdInSkinSlot(SkinSlot::Body), -7);
}

TEST_F(ShopTest, StoredTablesKeepUnknownIdsAndWhatUnequalArraysStillPair) {
    // Keys and values are paired by position, and the first pair of an ID wins: the second 6, with
    // its 9, is dropped. In the gem arrays the single value leaves 8 with 4, while 9 and 10 have
    // no partner and are not loaded.
    BaseProfile::StoreArray(std::vector<int>{5, 6, 7, 6}, "BoughtItemsKeys");
    BaseProfile::StoreArray(std::vector<int>{1, 2, 3, 9}, "BoughtItemsValues");
    BaseProfile::StoreArray(std::vector<int>{8, 9, 10}, "GemsBoughtItemsKeys");
    BaseProfile::StoreArray(std::vector<int>{4}, "GemsBoughtItemsValues");
    ShopManager::LoadBI();
    // None of these ids is in the catalogue: the tables keep them all the same.
    EXPECT_EQ(ShopManager::GetBIValue(5, false), 1);
    EXPECT_EQ(ShopManager::GetBIValue(6, false), 2);  // the repeat is skipped
    EXPECT_EQ(ShopManager::GetBIValue(7, false), 3);
    EXPECT_EQ(ShopManager::GetBIValue(8, true), 4);
    EXPECT_FALSE(ShopManager::HasBIValue(9, true));
    EXPECT_FALSE(ShopManager::BoughtAlredy(5));  // not a catalogue item, so not owned

    // A change followed by another load shows what the save holds by then: the repeated 6 is gone
    // from the coin table, 11 comes last, and the gem keys have shrunk from three to the one that
    // had a value.
    ShopManager::SetBIValue(11, 1);
    ShopManager::LoadBI();
    const std::vector<std::pair<int, int>> coins{{5, 1}, {6, 2}, {7, 3}, {11, 1}};
    EXPECT_EQ(ShopManager::BoughtItemsCoins().Entries(), coins);
    EXPECT_EQ(BaseProfile::ResolveArray<int>("GemsBoughtItemsKeys"), std::vector<int>{8});
}

}  // namespace

namespace {

TEST_F(ShopTest, ShortOfCoinsTheGemsBuyTheDifferenceInHundreds) {
    auto& car = Item<game::progression::catalogue::GameItemVehicle>("Vehicle_Test", 60, 1000);
    auto& exchange = Item<GameItemBonus>("Bonus_Money_Exchange", 61, 1, 0);
    exchange.ShopVariables.gemPrice = true;
    exchange.ShopVariables.HideInShop = true;
    exchange.ShopVariables.InstantEquip = true;
    auto& gemItem = Item<GameItem>("Gem_Thing", 62, 5);
    gemItem.ShopVariables.gemPrice = true;
    Build();

    // One coin short of 1000. Gems are exchanged in whole hundreds, so even this takes 1 gem and
    // yields 100 coins.
    counters->SetInfoValue(PlayerInfoType::Money, 999);
    EXPECT_FALSE(ShopManager::OpenExchangePanel(car));  // no gems yet
    counters->SetInfoValue(PlayerInfoType::Gems, 3);
    const auto offer = ShopManager::OpenExchangePanel(car);
    // Stops the test on an empty offer, which the lines below would otherwise dereference.
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->Missing, 1);
    EXPECT_EQ(offer->PriceInGems, 1);
    EXPECT_EQ(offer->Money, 100);
    // An item priced in gems gets no offer, although the 3 gems do not cover its price of 5
    // either.
    EXPECT_FALSE(ShopManager::OpenExchangePanel(gemItem));

    // Exchanges and buys in one call: 3 - 1 = 2 gems are left, and 999 + 100 - 1000 = 99 coins.
    ASSERT_TRUE(ShopManager::Exchange(car));
    EXPECT_EQ(counters->GetInfoValue(PlayerInfoType::Gems), 2);
    EXPECT_EQ(Money(), 99);
    EXPECT_TRUE(ShopManager::BoughtAlredy(car));
}

TEST_F(ShopTest, TheDaysSalesSkipOwnedHiddenFreeItemsAndHoldUntilTheNextDay) {
    Item<GameItem>("First", 1, 100);  // the first entry is never drawn
    auto& owned = Item<GameItem>("Owned", 2, 100);
    Item<GameItem>("Hidden", 3, 100).ShopVariables.HideInShop = true;
    Item<GameItem>("Free", 4, 0);
    Item<GameItem>("Sellable", 5, 100);
    // Four of the five items are ruled out, each for a reason of its own, so the draw can only
    // land on ID 5 and the test does not depend on chance.
    Build();
    ShopManager::Give(owned, false);

    SalesManager::Init();
    ASSERT_EQ(SalesManager::CurrentSales().size(), 1u);  // only one eligible, though two are drawn
    // at() throws if another ID was drawn, which fails the test at this point.
    const int percent = SalesManager::CurrentSales().at(5);
    EXPECT_TRUE(percent == 10 || percent == 20 || percent == 30) << percent;

    // The same day keeps the draw, across a restart too.
    Restart();
    // No items are made after the restart, so a new draw would have nothing to choose from; the
    // percentage for ID 5 can only come from the save. The clock has not moved, so it is still the
    // same day.
    SalesManager::Init();
    EXPECT_EQ(SalesManager::GetSale(5), static_cast<float>(percent));
    // An item without a sale reads as 0 %, not as an error.
    EXPECT_EQ(SalesManager::GetSale(2), 0.0f);
}

}  // namespace
