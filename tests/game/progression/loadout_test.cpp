// Equipping: wearables sharing slots, superpower slots, packs and bonuses, the stored loadout.

#include "game/progression/loadout/loadout.h"
#include "game/core/profile/base_profile.h"
#include "game/progression/catalogue/game_item_ability.h"
#include "game/progression/catalogue/game_item_kinds.h"
#include "game/progression/catalogue/game_item_skin.h"
#include "game/progression/loadout/player_ability_manager.h"
#include "game/progression/loadout/stuff_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "progression_fixture.h"

namespace {

using namespace game::progression::catalogue;
using game::core::PlayerInfoType;
using game::progression::loadout::PlayerAbilityManager;
using game::progression::loadout::PlayerStoreProfile;
using game::progression::loadout::StuffManager;
using game::progression::shop::ShopManager;

// Tests what happens to the stored loadout when wearables, abilities, packs and bonuses are
// equipped. Each test creates its items, calls Build, and then acts through StuffManager or
// ShopManager. Results are read from the current loadout, the ability slots and the player's
// counters. Wearables and abilities are tied together by ID in both directions, so putting one on
// or taking it off can change the other.
class LoadoutTest : public progressiontest::ProgressionTest {
protected:
    static int In(SkinSlot slot) { return PlayerStoreProfile::CurrentLoadout().IdInSkinSlot(slot); }
};

TEST_F(LoadoutTest, WearablesTakeOffWhatSharesTheirSlotsAndASecondPressTakesThemOff) {
    auto& climb = Item<GameItemAbility>("Ability_Climb", 70);
    climb.IsActive = false;
    auto& mask = Item<GameItemAccessory>("Accessory_Mask", -71);
    mask.OccupiedSlots = {SkinSlot::Mask};
    // The mask names the ability by ID; this link is what makes the ability leave together with
    // the mask.
    mask.RelatedAbilitys = {70};
    auto& helmet = Item<GameItemAccessory>("Accessory_Helmet", -72);
    // The helmet needs two slots and shares just one of them with the mask, which is enough to
    // push the mask out.
    helmet.OccupiedSlots = {SkinSlot::Hat, SkinSlot::Mask};
    auto& jacket = Item<GameItemClothes>("Clothes_Jacket", -73);
    jacket.OccupiedSlots = {SkinSlot::Body, SkinSlot::Arms};
    Build();

    StuffManager::EquipItem(&mask, false);
    StuffManager::EquipAbility(climb, 2);
    // The ability must be on here, or the check that it goes off with the mask would prove
    // nothing.
    ASSERT_TRUE(climb.Enabled());
    StuffManager::EquipItem(&helmet, false);
    EXPECT_EQ(In(SkinSlot::Hat), -72);
    EXPECT_EQ(In(SkinSlot::Mask), -72);
    EXPECT_FALSE(PlayerAbilityManager::IsAbilityAdded(climb));  // went with the mask
    EXPECT_FALSE(climb.Enabled());

    StuffManager::EquipItem(&jacket, false);
    EXPECT_EQ(In(SkinSlot::Arms), -73);
    StuffManager::EquipItem(&jacket, true);  // equip only: stays on
    EXPECT_EQ(In(SkinSlot::Body), -73);
    // With false as the second argument, equipping something already worn takes it off, and both
    // of its slots return to 0.
    StuffManager::EquipItem(&jacket, false);
    EXPECT_EQ(In(SkinSlot::Body), 0);
    EXPECT_EQ(In(SkinSlot::Arms), 0);

    // The loadout is stored on every change and read back at the next start.
    Restart();
    EXPECT_EQ(In(SkinSlot::Hat), -72);
    // The jacket is off and the helmet fills two slots, yet the stored skin still has 26 entries:
    // its size does not follow what is worn.
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout().Skin.size(), 26u);
}

TEST_F(LoadoutTest, AbilitiesFillTheirRowAndGiveWayInAnOccupiedSlot) {
    auto& boots = Item<GameItemClothes>("Clothes_Boots", -80);
    boots.OccupiedSlots = {SkinSlot::Foots};
    auto& landing = Item<GameItemAbility>("Ability_Landing", 81);
    landing.IsActive = false;
    landing.RelatedSkins = {-80};
    auto& climb = Item<GameItemAbility>("Ability_Climb", 82);
    climb.IsActive = false;
    climb.RelatedSkins = {-80};
    auto& fly = Item<GameItemAbility>("Ability_Fly", 83);
    Build();

    // Slotting the ability also puts on the boots it names in RelatedSkins.
    StuffManager::EquipAbility(landing, 1);
    EXPECT_EQ(In(SkinSlot::Foots), -80);
    // Slot 1 is taken, so the newcomer replaces the ability there. The old one is switched off and
    // its slot index becomes -1.
    StuffManager::EquipAbility(climb, 1);
    EXPECT_FALSE(landing.Enabled());
    EXPECT_TRUE(climb.Enabled());
    EXPECT_EQ(PlayerAbilityManager::GetSlotIndex(climb), 1);
    EXPECT_EQ(PlayerAbilityManager::GetSlotIndex(landing), -1);

    StuffManager::EquipItem(&fly, false);  // no slot dialog: the first free active slot
    EXPECT_EQ(PlayerAbilityManager::GetSlotIndex(fly), 0);
    // The two rows are separate, with three active and five passive places, and 0 marks an empty
    // one. Index 0 of one row and index 1 of the other can thus be filled independently.
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout().ActiveSuperpowers, (std::vector<int>{83, 0, 0}));
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout().PasiveSuperpowers, (std::vector<int>{0, 82, 0, 0, 0}));

    // The boots stay while another slotted ability needs them.
    StuffManager::EquipAbility(landing, 3);
    // A second press takes the ability out of its slot. Landing still sits in slot 3 and names the
    // same boots, so they stay on until it is removed too.
    StuffManager::EquipItem(&climb, false);
    EXPECT_EQ(In(SkinSlot::Foots), -80);
    StuffManager::EquipItem(&landing, false);
    EXPECT_EQ(In(SkinSlot::Foots), 0);

    // At the next start the slots come back from the loadout and switch on.
    StuffManager::EquipAbility(climb, 4);
    Restart();
    // The loadout stores abilities by ID, so the item is made again under 82 to be found. The old
    // reference belongs to the run before and is not used again.
    auto& again = Item<GameItemAbility>("Ability_Climb", 82);
    again.IsActive = false;
    Build();
    // The slots are filled from the loadout first; enabling then works on what they hold.
    PlayerAbilityManager::LoadAbilities();
    PlayerAbilityManager::EnableEbilities();
    EXPECT_EQ(PlayerAbilityManager::GetSlotIndex(again), 4);
    EXPECT_TRUE(again.Enabled());
}

TEST_F(LoadoutTest, PacksHandOutTheirItemsAndBonusesPayUpToTheirLimits) {
    auto& ammo = Item<GameItem>("Ammo", 90, 10, 0);
    ammo.ShopVariables.PerStackAmount = 30;
    auto& money = Item<GameItemBonus>("Bonus_Money", 91, 10, 0);
    money.BonusValue = 5000;
    money.ShopVariables.InstantEquip = true;
    auto& vip = Item<GameItemBonus>("Bonus_VIP3", 92, 10, 1);
    vip.BonusType = BonusTypes::VIP;
    vip.BonusValue = 3;
    vip.ShopVariables.InstantEquip = true;
    auto& pack = Item<GameItemPack>("Pack", 93, 10, 1);
    // Listing 90 twice hands out two stacks, 2 x 30 = 60 rounds. No item has the ID 404, and the
    // rest of the pack is still given.
    pack.PackedItems = {90, 90, 91, 404};
    pack.ShopVariables.InstantEquip = true;
    Build();

    counters->SetInfoValue(PlayerInfoType::Money, 100);
    ShopManager::Give(pack, false);
    EXPECT_EQ(ShopManager::GetBIValue(90, false), 60);
    // The money bonus in the pack is paid at once: 100 + 5000 = 5100.
    EXPECT_EQ(counters->GetInfoValue(PlayerInfoType::Money), 5100);

    // Only 10 is missing to the maximum, so the bonus of 5000 is cut to fit instead of going past
    // it.
    counters->SetInfoValue(PlayerInfoType::Money, game::core::PlayerInfoManager::MoneyMaxValue - 10);
    StuffManager::EquipItem(&money, true);
    EXPECT_EQ(counters->GetInfoValue(PlayerInfoType::Money), game::core::PlayerInfoManager::MoneyMaxValue);

    counters->SetInfoValue(PlayerInfoType::VipLvL, 5);
    // The bonus stands for VIP 3 while the player already has 5, so the higher level is kept.
    ShopManager::Give(vip, false);
    EXPECT_EQ(counters->GetInfoValue(PlayerInfoType::VipLvL), 5);  // never lowered
}

}  // namespace
