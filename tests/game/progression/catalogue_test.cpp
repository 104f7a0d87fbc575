// The game's catalogue table and the rules every item is checked against.

#include <set>

#include "engine/store/resources.h"
#include "game/progression/catalogue/catalogue_checker.h"
#include "game/progression/catalogue/catalogue_table.h"
#include "game/progression/catalogue/game_item_ability.h"
#include "game/progression/catalogue/game_item_ammo.h"
#include "game/progression/catalogue/game_item_kinds.h"
#include "game/progression/catalogue/game_item_skin.h"
#include "game/progression/powerups/game_item_power_up.h"
#include "progression_fixture.h"

namespace {

using namespace game::progression::catalogue;

// Checks item tables in two ways: the game's own tables must load without a complaint and hold the
// fixed IDs under the right class, while a small JSON text full of faults must produce an exact
// list of messages. Both tests share the fixture's catalogue and its errors list. The table paths
// or the items have to be in place before Build is called, and the results are read after it.
// Faults found while reading entries and rules broken by finished items land in the same list, the
// reading faults first.
class CatalogueTest : public progressiontest::ProgressionTest {};

TEST_F(CatalogueTest, TheGameCatalogueHoldsEveryFixedIdAndPassesItsRules) {
    catalogue->Tables = {ItemsManager::AmmoTablePath, ItemsManager::CatalogueTablePath};
    Build();
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();

    const auto count = [this](ItemsTypes type) {
        int n = 0;
        for (int id : catalogue->Order()) {
            const auto* item = catalogue->GetItem(id);
            // The condition adds 0 or 1. Entries marked isDivision are passed over, so a heading
            // of the same type does not raise the count.
            n += item->Type == type && !item->ShopVariables.isDivision;
        }
        return n;
    };
    EXPECT_EQ(count(ItemsTypes::PatronContainer), 10);
    EXPECT_GE(count(ItemsTypes::Vehicle), 18);
    EXPECT_GE(count(ItemsTypes::Clothes) + count(ItemsTypes::Accessory), 30);
    EXPECT_EQ(count(ItemsTypes::Ability), 9);
    EXPECT_GE(count(ItemsTypes::Pack), 1);

    // T is deduced from the second argument, a typed null pointer that is never read. The cast
    // gives null both for an ID the catalogue does not return and for an item of another class, so
    // one check covers presence and type.
    const auto is = [this]<class T>(int id, const T*) { return dynamic_cast<const T*>(catalogue->GetItem(id)); };
    // These are 18 IDs, the same number as the lower bound on vehicles above; further vehicles may
    // be added without breaking either check.
    for (int id : {-4264816, -4278160, -4176018, -4182116, -4190308, -4251930, -64598, -4198782, -12208892, -12208866,
                   -4206768, -4118856, -4221414, -4148486, -4161684, -12208966, -12208864, -1041048})
        EXPECT_TRUE(is(id, static_cast<const GameItemVehicle*>(nullptr))) << id;
    for (int id :
         {-49888566, -5567732,  -49869452, -49884254, -5214388,  -49886060, -49900960, -49903236, -49907416, -49908940,
          -49910422, -49912232, -49914268, -49915804, -49917082, -49918338, -49920326, -49922198, -49923278, -49924004,
          -49927622, -49929156, -49930042, -49931756, -8511378,  -15114238, -15121370, -21489114, -21490772, -21490916})
        EXPECT_TRUE(is(id, static_cast<const GameItemSkin*>(nullptr))) << id;
    for (int id : {-1467160, -1466760, -1502374, -1488988})
        EXPECT_TRUE(is(id, static_cast<const GameItemWeapon*>(nullptr))) << id;
    for (int id : {-3928708, -3930178, -3931116, -3929402})
        EXPECT_TRUE(is(id, static_cast<const GameItemAmmo*>(nullptr))) << id;
    // For these three only presence is checked, not the class.
    for (int id : {-192368, -73230, -249606}) EXPECT_NE(catalogue->GetItem(id), nullptr) << id;
    EXPECT_TRUE(catalogue->GetItem(-1041048)->bVideoItem);

    // The three worn together at the first VIP claim share no slot.
    std::set<SkinSlot> slots;
    // The set drops repeated slots while taken counts them all, so the two sizes agree only
    // without overlap. If two of the items both held Hat, the set would hold it once and taken
    // would count 2.
    std::size_t taken = 0;
    for (int id : {-8511378, -21489114, -49869452}) {
        const auto& skin = dynamic_cast<const GameItemSkin&>(*catalogue->GetItem(id));
        slots.insert(skin.OccupiedSlots.begin(), skin.OccupiedSlots.end());
        taken += skin.OccupiedSlots.size();
    }
    EXPECT_EQ(slots.size(), taken);

    // The starting money buys a gun and an outfit, but far from everything.
    const int money = counters->GetInfoValue(game::core::PlayerInfoType::Money);
    // The sum is kept in long long, as is the product with 10LL below, so adding up many prices
    // does not overflow an int.
    long long everything = 0;
    for (int id : catalogue->Order()) {
        const auto* item = catalogue->GetItem(id);
        // Items with a gem price and those hidden in the shop are left out, because the total is
        // compared with money.
        if (!item->ShopVariables.gemPrice && !item->ShopVariables.HideInShop) everything += item->ShopVariables.price;
    }
    // The two IDs come from the weapon and skin lists above. Raising either price, or lowering the
    // starting money, can break this limit.
    EXPECT_LE(catalogue->GetItem(-1466760)->ShopVariables.price + catalogue->GetItem(-49888566)->ShopVariables.price,
              money);
    EXPECT_GT(everything, 10LL * money);
}

// Entries that cannot be read are dropped with a message, while readable entries that break a rule
// still become items and are reported later by Build.
TEST_F(CatalogueTest, FaultyEntriesAndBrokenRulesNameTheItem) {
    // Ten entries go in. The first six can be read and only break rules; the last four hold a
    // value that cannot be read, so 10 - 4 = 6 items are made.
    const int made = LoadCatalogueItems(catalogue->Owner(), R"([
      {"Kind": "Clothes", "ID": -5, "Object": "Clothes_Hat", "Name": "n", "Description": "d", "Icon": "i",
       "Slots": ["Hat"], "MaxAmount": 1},
      {"Kind": "Accessory", "ID": -6, "Object": "Accessory_Shirt", "Name": "n", "Description": "d", "Icon": "i",
       "Slots": ["Body"], "MaxAmount": 1},
      {"Kind": "Bonus", "ID": 7, "Object": "Bonus_MoneyCoins", "Name": "n", "Description": "d", "Icon": "i",
       "Bonus": "Money", "InstantEquip": true, "MaxAmount": 3},
      {"Kind": "Pack", "ID": 8, "Object": "Pack_Empty", "Name": "n", "Description": "", "Icon": "i",
       "PackedItems": [404], "InstantEquip": true},
      {"Kind": "Weapon", "ID": 9, "Object": "Weapon_Stack", "Name": "n", "Description": "d", "Icon": "i",
       "Weapon": "Glock", "MaxAmount": 0},
      {"Kind": "Vehicle", "ID": 10, "Object": "Vehicle_Video", "Name": "n", "Description": "d", "Icon": "i",
       "Vehicle": "Taxi", "MaxAmount": 1, "bVideoItem": true},
      {"Kind": "Weapon", "ID": 11, "Object": "Weapon_Sword", "Name": "n", "Description": "d", "Icon": "i",
       "Weapon": "Sword"},
      {"Kind": "Clothes", "ID": 12, "Object": "Clothes_Loose", "Name": "n", "Description": "d", "Icon": "i",
       "Slots": "Body"},
      {"Kind": "Ability", "ID": 13, "Object": "Ability_Odd", "Name": "n", "Description": "d", "Icon": "i",
       "Ability": "Fly", "IsActive": "yes"},
      {"Kind": "Hover", "ID": 14, "Object": "Hoverboard", "Name": "n"}
    ])",
                                        "catalogue.json");
    EXPECT_EQ(made, 6);
    Build();
    // Reading faults carry the zero-based position in the JSON list, so Weapon_Sword, the seventh
    // entry, is [6]. Rule messages carry the item's ID instead. Pack_Empty breaks two rules and
    // gets two lines, which makes 4 + 7 = 11 messages.
    const std::vector<std::string> expected = {
        "catalogue.json: [6] Weapon_Sword: Weapon: Sword is not known; the entry is left out",
        "catalogue.json: [7] Clothes_Loose: Slots: expected a list of slot names; the entry is left out",
        "catalogue.json: [8] Ability_Odd: IsActive: expected true or false; the entry is left out",
        "catalogue.json: [9] Hoverboard: Kind: Hover is not known; the entry is left out",
        "ItemsManager: item -5 \"Clothes_Hat\": clothes use the slots Head to ExternalFoots",
        "ItemsManager: item -6 \"Accessory_Shirt\": an accessory's first slot is an attachment point",
        "ItemsManager: item 7 \"Bonus_MoneyCoins\": a money bonus has no cap",
        "ItemsManager: item 8 \"Pack_Empty\": no description",
        "ItemsManager: item 8 \"Pack_Empty\": packs the unknown item 404",
        "ItemsManager: item 9 \"Weapon_Stack\": MaxAmount must be 1",
        "ItemsManager: item 10 \"Vehicle_Video\": a video item needs a price",
    };
    // The whole lists are compared, so an extra message, a missing one or a changed order fails
    // the test.
    EXPECT_EQ(errors, expected);
}

}  // namespace
