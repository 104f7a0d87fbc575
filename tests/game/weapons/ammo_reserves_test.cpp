// The player's ammunition reserves: the shop's stored counts, the catalogue's ammunition items and
// the store that keeps one reserve per kind.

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
#include "game/core/profile/base_profile.h"
#include "game/progression/catalogue/game_item_ammo.h"
#include "game/progression/catalogue/items_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/weapons/ammo/ammo_manager.h"

using game::core::BaseProfile;
using game::progression::catalogue::GameItemAmmo;
using game::progression::catalogue::ItemsManager;
using game::progression::shop::ShopManager;
using game::weapons::AmmoTypes;
using game::weapons::ammo::AmmoItem;
using game::weapons::ammo::AmmoManager;
using game::weapons::ammo::JointAmmoContainer;

namespace {

// Each kind gets its own PerStackAmount, so the counts the tests expect can be traced back to it:
// a fresh 9 mm reserve holds 30, a fresh rocket reserve 3.
constexpr const char* TwoKinds = R"([
  {"ID": 301, "Name": "9 mm", "AmmoType": "mm9", "PerStackAmount": 30, "price": 500, "InstantEquip": true,
   "Description": "Pistol rounds.", "Icon": "record-circle-fill"},
  {"ID": 305, "Name": "Rockets", "AmmoType": "Rocket", "PerStackAmount": 3, "price": 4000, "InstantEquip": true,
   "Description": "Launcher rounds.", "Icon": "record-circle-fill"}
])";

// Each test works on a save file named after the process id, so test processes running side by
// side don't share counts. World and store can be dropped and rebuilt over that file, which lets
// one test play several runs of the game.
class AmmoReservesTest : public ::testing::Test {
protected:
    AmmoReservesTest() {
        engine::ResetProcessState();
        file = std::filesystem::temp_directory_path() / ("kestrel-ammo-" + std::to_string(getpid()) + ".db");
        // A file left behind by an earlier process with the same id would supply old counts, so it
        // goes before the store opens it.
        std::filesystem::remove(file);
        Open();
        // The callback captures this fixture, so it must be removed before `errors` is destroyed.
        // Only Error lines are kept, which lets tests compare them by index.
        listener = engine::log::AddListener([this](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::Error) errors.emplace_back(line);
        });
    }
    // The listener goes first, so nothing logged while closing is written to `errors`. The file
    // goes last, once the store that was opened on it has been destroyed.
    ~AmmoReservesTest() override {
        engine::log::RemoveListener(listener);
        Close();
        engine::ResetProcessState();
        std::filesystem::remove(file);
    }
    // The world is built on a reference to the clock and the store attaches to the world, which
    // fixes this order. Replacing the clock is sound only while no world exists, so a second Open
    // needs a Close before it.
    void Open() {
        clock = std::make_unique<engine::SimulatedClock>(0);
        world = std::make_unique<engine::World>(*clock);
        store = std::make_unique<engine::KeyValueStore>(file);
        store->Attach(*world);
    }
    // The world quits and is destroyed while the store attached to it still exists.
    void Close() {
        world->Quit();
        world.reset();
        store.reset();
    }
    /// A game scene's store and catalogue, the catalogue built from `table`.
    AmmoManager& Scene(const char* table) {
        // The ammunition store is in the world before the catalogue's Init. Afterwards the tests
        // find a reserve for each kind of the table without having created one themselves.
        auto& ammo = world->CreateObject("AmmoManager").Add<AmmoManager>();
        auto& catalogue = world->CreateObject("ItemsManager").Add<ItemsManager>();
        // With the table list emptied before Init, the catalogue is left with the items that
        // LoadAmmoItems puts under its object.
        catalogue.Tables.clear();
        game::progression::catalogue::LoadAmmoItems(catalogue.Owner(), table, "ammo.json");
        catalogue.Init();
        return ammo;
    }
    /// A new run of the game: the process state is fresh and the save is read again.
    void Restart() {
        // The file is not deleted here, so stored counts outlive the restart. References and
        // pointers obtained from Scene do not: they dangle after Close, which is why the tests
        // keep them in a block per run.
        Close();
        engine::ResetProcessState();
        Open();
    }

    std::filesystem::path file;
    std::unique_ptr<engine::SimulatedClock> clock;
    std::unique_ptr<engine::World> world;
    // Plain member destruction would drop the store before the world. The destructor calls Close
    // to get the opposite order.
    std::unique_ptr<engine::KeyValueStore> store;
    std::vector<std::string> errors;
    int listener = 0;
};

}  // namespace

TEST_F(AmmoReservesTest, TheShopTablesKeepTheirOrderAndSkipBrokenEntries) {
    ShopManager::SetBIValue(7, 70);
    ShopManager::SetBIValue(3, 30);
    // Writing key 7 again replaces 70 by 71 in place: the key keeps its first position and no
    // third entry appears.
    ShopManager::SetBIValue(7, 71);
    EXPECT_EQ(BaseProfile::ResolveArray<int>("BoughtItemsKeys"), (std::vector<int>{7, 3}));
    EXPECT_EQ(BaseProfile::ResolveArray<int>("BoughtItemsValues"), (std::vector<int>{71, 30}));

    // A repeated key and a key without a value are skipped at the next load.
    BaseProfile::StoreArray(std::vector<int>{7, 3, 7, 9}, "BoughtItemsKeys");
    // Four keys meet three values: 7 takes 1, 3 takes 2, the second 7 is skipped together with its
    // 3, and 9 has no value left.
    BaseProfile::StoreArray(std::vector<int>{1, 2, 3}, "BoughtItemsValues");
    ShopManager::LoadBI();
    EXPECT_EQ(ShopManager::GetBIValue(7, false), 1);
    EXPECT_EQ(ShopManager::GetBIValue(3, false), 2);
    // A missing key and a stored 0 both read as 0 through GetBIValue, so only HasBIValue tells
    // them apart.
    EXPECT_FALSE(ShopManager::HasBIValue(9, false));
    EXPECT_EQ(ShopManager::GetBIValue(9, false), 0);

    // The progress reset clears the key array: the coin table reads empty.
    ShopManager::ClearBI(false);
    ShopManager::LoadBI();
    EXPECT_TRUE(ShopManager::BoughtItemsCoins().Entries().empty());
}

TEST_F(AmmoReservesTest, AReserveStartsFromTheStoredCountAndAReloadKeepsTheSavedCartridges) {
    // The first game ever: the shop holds no 9 mm yet, the reserve starts with one stack.
    {
        auto& ammo = Scene(TwoKinds);
        JointAmmoContainer* nine = ammo.GetContainer(AmmoTypes::mm9);
        ASSERT_NE(nine, nullptr);
        EXPECT_EQ(nine->Owner().Name(), "mm9");
        EXPECT_EQ(nine->AmmoCount(), 30);
        EXPECT_EQ(ammo.GetContainer(AmmoTypes::Rocket)->AmmoCount(), 3);
        // Shooting and a pickup leave 47 stored.
        nine->SetAmmoCount(17);
        // Without an amount, AddAmmo adds one stack of the item: 17 + 30 = 47. The new total is in
        // the shop's table at once, with no SaveAmmo call.
        ammo.AddAmmo(AmmoTypes::mm9);
        EXPECT_EQ(ShopManager::GetBIValue(301, false), 47);
    }
    // The next run reads the 47 back; a reload's store then writes what is really left.
    Restart();
    {
        auto& ammo = Scene(TwoKinds);
        JointAmmoContainer* nine = ammo.GetContainer(AmmoTypes::mm9);
        ASSERT_NE(nine, nullptr);
        EXPECT_EQ(nine->AmmoCount(), 47);
        nine->SetAmmoCount(nine->AmmoCount() - 30);
        // SaveAmmo writes the current count and does not add to the stored one: 47 - 30 leaves 17,
        // and 17 replaces the 47.
        nine->SaveAmmo();
        EXPECT_EQ(ShopManager::GetBIValue(301, false), 17);
    }
    // A reserve emptied to 0 stays empty: the shop holds the item, with nothing left.
    Restart();
    {
        // The 0 must be stored before the scene is built, because the reserve takes its count from
        // the shop then. Had the key been absent, the reserve would start with a stack of 30.
        ShopManager::SetBIValue(301, 0);
        auto& ammo = Scene(TwoKinds);
        EXPECT_EQ(ammo.GetContainer(AmmoTypes::mm9)->AmmoCount(), 0);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(AmmoReservesTest, OneReservePerKindAndAddsOnlyWhereOneExists) {
    auto& ammo = world->CreateObject("AmmoManager").Add<AmmoManager>();
    ammo.CreateContainer(AmmoItem{301, AmmoTypes::mm9, 30});
    // The first item of a kind wins: the reserve keeps ID 301, and the 50 rounds of item 399 are
    // not added to it.
    ammo.CreateContainer(AmmoItem{399, AmmoTypes::mm9, 50});  // a second item of the same kind
    EXPECT_EQ(ammo.Containers().size(), 1u);
    EXPECT_EQ(ammo.GetContainer(AmmoTypes::mm9)->GameItemAmmo.ID, 301);

    ammo.AddContainer(AmmoItem{301, AmmoTypes::mm9, 30});
    // For a kind that already has a reserve, AddContainer adds the item's stack: 30 + 30 = 60. An
    // explicit amount then replaces the stack size, so 5 more give 65.
    EXPECT_EQ(ammo.GetContainer(AmmoTypes::mm9)->AmmoCount(), 60);
    ammo.AddAmmo(AmmoTypes::mm9, 5);
    EXPECT_EQ(ammo.GetContainer(AmmoTypes::mm9)->AmmoCount(), 65);
    EXPECT_EQ(ShopManager::GetBIValue(301, false), 65);

    ammo.AddAmmo(AmmoTypes::None);
    ammo.AddAmmo(AmmoTypes::cal12);  // no reserve of that kind: nothing is added or stored
    EXPECT_EQ(ammo.GetContainer(AmmoTypes::cal12), nullptr);
    // The single entry is item 301. Neither the ignored item 399 nor the two adds without a
    // reserve left a key behind.
    EXPECT_EQ(ShopManager::BoughtItemsCoins().Entries().size(), 1u);
}

TEST_F(AmmoReservesTest, AuthoredReservesJoinAtTheFirstUseWithTheirStoredCount) {
    ShopManager::SetBIValue(309, 12);
    auto& ammo = world->CreateObject("AmmoManager").Add<AmmoManager>();
    auto& authored = ammo.Owner().AddChild("HVBattery").Add<JointAmmoContainer>();
    authored.GameItemAmmo = AmmoItem{309, AmmoTypes::HVBattery, 4};
    // This lookup must come before the count is checked, since it is what brings the authored
    // child in. The stored 12 then takes precedence over the stack size of 4.
    EXPECT_EQ(ammo.GetContainer(AmmoTypes::HVBattery), &authored);
    EXPECT_EQ(authored.AmmoCount(), 12);
}

TEST_F(AmmoReservesTest, TheAmmunitionTableNamesItsFaultyEntries) {
    auto& root = world->CreateObject("ItemsManager");
    const int made = game::progression::catalogue::LoadAmmoItems(root, R"([
      {"ID": 1, "Name": "ok", "AmmoType": "cal12", "PerStackAmount": 8},
      {"ID": 2, "Name": "bad kind", "AmmoType": "Arrow", "PerStackAmount": 8},
      {"ID": 3, "Name": "no stack", "AmmoType": "mm9"},
      {"ID": 4, "Name": "bad number", "AmmoType": "mm9", "PerStackAmount": 0}
    ])",
                                                                 "resources/progression/ammo_items.json");
    // The return value counts the items made, so one faulty entry doesn't stop the rest of the
    // table. The index in each message is the zero-based position, not the ID: the entry with ID 2
    // is reported as [1].
    EXPECT_EQ(made, 1);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(
        errors[0],
        "resources/progression/ammo_items.json: [1]: AmmoType: Arrow is no ammunition kind; the entry is left out");
    EXPECT_EQ(errors[1],
              "resources/progression/ammo_items.json: [2]: PerStackAmount: is missing; the entry is left out");
    EXPECT_EQ(errors[2],
              "resources/progression/ammo_items.json: [3]: PerStackAmount: 0 is out of range; the entry is left out");
    // A rejected entry leaves no half-filled item component under the root.
    EXPECT_EQ(root.GetAllInChildren<GameItemAmmo>().size(), 1u);
}
