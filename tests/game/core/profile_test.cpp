// The stored values and the player's counters, over a real save file.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "game/core/constants.h"
#include "game/core/ports.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/profile/sync_stored_data.h"

using game::core::BaseProfile;
using game::core::PlayerInfoManager;
using game::core::PlayerInfoType;

namespace {

// Runs the profile code against a real store on disk. BaseProfile's functions take no store and
// act on the one attached here, so a test can write a raw text under a key and see how the profile
// reads it, or the reverse.
class ProfileTest : public ::testing::Test {
protected:
    ProfileTest() {
        // The process id keeps test processes that run side by side out of each other's file. A
        // file left by an earlier run under the same id is removed before the store opens.
        file = std::filesystem::temp_directory_path() / ("kestrel-profile-" + std::to_string(getpid()) + ".db");
        std::filesystem::remove(file);
        store = std::make_unique<engine::KeyValueStore>(file);
        store->Attach(world);
        listener = engine::log::AddListener([this](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::Error) errors.emplace_back(line);
        });
    }
    ~ProfileTest() override {
        // The order matters. The listener goes first because it writes into this object; the world
        // quits while the store still exists, since quitting makes the counters store themselves;
        // the file is deleted only after the store has let go of it.
        engine::log::RemoveListener(listener);
        world.Quit();
        store.reset();
        engine::ResetProcessState();
        std::filesystem::remove(file);
    }

    // Reads the text as stored, past BaseProfile, so the key must carry the "v1_3_" prefix that
    // BaseProfile puts in front by itself.
    std::string Raw(const std::string& key) const { return store->GetString(key); }

    PlayerInfoManager& MakeManager() { return world.CreateObject("counters").Add<PlayerInfoManager>(); }

    engine::SimulatedClock clock{0};
    engine::World world{clock};
    std::filesystem::path file;
    std::unique_ptr<engine::KeyValueStore> store;
    std::vector<std::string> errors;
    int listener = 0;
};

TEST_F(ProfileTest, ValuesReadBackOrFallBackToTheirDefault) {
    // A first read creates the entry with the default, in the wrapped form.
    EXPECT_EQ(BaseProfile::ResolveValue<int>("MoneyPlayerInfo", 200000), 200000);
    // The value is wrapped together with the .NET name of its type: int becomes System.Int32 and
    // std::int64_t System.Int64. A text whose type does not fit the one asked for counts as
    // damaged.
    EXPECT_EQ(Raw("v1_3_MoneyPlayerInfo"), R"({"$content":200000,"$type":"System.Int32"})");
    EXPECT_TRUE(store->SaveRequested());

    // Damaged, empty, null and mistyped texts read as the default and are overwritten with it.
    for (const char* damaged : {"abc", "", "null", R"({"$content":"x","$type":"System.String"})", "{\"$content\":"}) {
        // Each round damages the entry anew, because the read before it has already repaired it.
        store->SetString("v1_3_Count", damaged);
        EXPECT_EQ(BaseProfile::ResolveValue<int>("Count", 7), 7) << damaged;
        EXPECT_EQ(Raw("v1_3_Count"), R"({"$content":7,"$type":"System.Int32"})") << damaged;
    }

    BaseProfile::StoreValue(true, "Flag");
    EXPECT_EQ(Raw("v1_3_Flag"), R"({"$content":true,"$type":"System.Boolean"})");
    EXPECT_TRUE(BaseProfile::ResolveValue<bool>("Flag", false));
    // The explicit type decides what is stored; a plain 5 would be an int and be written as
    // System.Int32.
    BaseProfile::StoreValue(std::int64_t{5}, "Long");
    EXPECT_EQ(Raw("v1_3_Long"), R"({"$content":5,"$type":"System.Int64"})");

    // The two volumes keep their odd types: a double and a float, both 1 until set.
    EXPECT_FLOAT_EQ(BaseProfile::SoundVolume(), 1.0F);
    // 0.5 and 0.25 are exact in binary, so the stored texts can be compared digit by digit. 0.3F
    // widened to a double would show rounding digits.
    BaseProfile::SetSoundVolume(0.5F);
    BaseProfile::SetMusicVolume(0.25F);
    EXPECT_EQ(Raw("v1_3_SoundVolume"), R"({"$content":0.5,"$type":"System.Double"})");
    EXPECT_EQ(Raw("v1_3_MusicVolume"), R"({"$content":0.25,"$type":"System.Single"})");
    EXPECT_FLOAT_EQ(BaseProfile::MusicVolume(), 0.25F);

    // Without a default to fall back on, GetValue throws the same exception for a missing entry
    // and for an unreadable one.
    EXPECT_THROW(BaseProfile::GetValue<int>("Never"), BaseProfile::NullValueStoredExeption);
    store->SetString("v1_3_Broken", "abc");
    EXPECT_THROW(BaseProfile::GetValue<int>("Broken"), BaseProfile::NullValueStoredExeption);
    EXPECT_EQ(Raw("v1_3_Broken"), "abc");  // GetValue writes nothing back
    EXPECT_EQ(BaseProfile::GetValue<int>("Count"), 7);

    // A stored null of a type that can hold none also reads as the default, written back.
    store->SetString("v1_3_Name", "null");
    EXPECT_EQ(BaseProfile::ResolveValue<std::string>("Name", "def"), "def");
    EXPECT_EQ(Raw("v1_3_Name"), R"({"$content":"def","$type":"System.String"})");
    // None of the repairs above was logged; ResolveValue replaces a bad text silently.
    EXPECT_TRUE(errors.empty());

    // With no default there is nothing to write, so the read gives an empty optional and leaves
    // the key absent.
    EXPECT_FALSE(BaseProfile::ResolveValueWitoutDefault<int>("Nothing").has_value());
    EXPECT_FALSE(store->HasKey("v1_3_Nothing"));
    EXPECT_EQ(errors.size(), 1U);  // a missing entry is worth a line
}

// An array is stored as a "Length" entry plus one entry per index, such as CarsListLength and
// CarsList0. The length alone decides what is read or cleared, so a shorter array stored over a
// longer one hides the old tail without deleting it.
TEST_F(ProfileTest, ArraysKeepTheirStoredForm) {
    EXPECT_TRUE(BaseProfile::ResolveArray<int>("CarsList").empty());
    EXPECT_EQ(Raw("v1_3_CarsListLength"), R"({"$content":0,"$type":"System.Int32"})");
    const auto before = store->Count();
    BaseProfile::ClearArray("CarsList");
    // Clearing an empty array neither adds nor removes entries: the length of 0 written by the
    // read above stays.
    EXPECT_EQ(store->Count(), before);

    // Appending to an array that was never stored starts it, with 4 as its only element.
    BaseProfile::StoreLastElementOfArray(4, "Done");
    EXPECT_EQ(BaseProfile::ResolveArray<int>("Done"), std::vector<int>{4});

    BaseProfile::StoreArray(std::vector<int>{1, 2, 3, 4, 5}, "CarsList");
    BaseProfile::StoreArray(std::vector<int>{7, 8, 9}, "CarsList");
    EXPECT_EQ(BaseProfile::ResolveArray<int>("CarsList"), (std::vector<int>{7, 8, 9}));
    EXPECT_TRUE(store->HasKey("v1_3_CarsList4"));  // stale elements stay behind, unread

    // A damaged or missing element costs that element only: it is logged and read as the default.
    store->SetString("v1_3_CarsList1", "abc");
    store->DeleteKey("v1_3_CarsList2");
    // The length still says 3, so the two bad elements keep their places as 0 and the good one
    // keeps its index.
    EXPECT_EQ(BaseProfile::ResolveArray<int>("CarsList"), (std::vector<int>{7, 0, 0}));
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_NE(errors[0].find("BaseProfile: Error loading value with key = v1_3_CarsList1"), std::string::npos);
    EXPECT_NE(errors[1].find("v1_3_CarsList2"), std::string::npos);

    // Restores elements 1 and 2, damaged and deleted above, so that the clear has all three to
    // remove.
    BaseProfile::StoreArray(std::vector<int>{7, 8, 9}, "CarsList");
    BaseProfile::ClearArray("CarsList");
    for (const char* element : {"v1_3_CarsList0", "v1_3_CarsList1", "v1_3_CarsList2"})
        EXPECT_FALSE(store->HasKey(element)) << element;
    // The clear went by the current length of 3, indices 0 to 2, and did not reach the leftover of
    // the five-element array.
    EXPECT_TRUE(store->HasKey("v1_3_CarsList4"));
    EXPECT_TRUE(BaseProfile::ResolveArray<int>("CarsList").empty());
}

TEST_F(ProfileTest, ResetsKeepWhatTheyMustKeep) {
    std::vector<std::string> calls;
    auto& ports = game::core::GamePorts();
    // Each entry is a function that names the keys of some progress, and the reset deletes the
    // keys it gets from them.
    ports.ProgressKeys.push_back([] { return std::vector<std::string>{"Pistol", "Strength"}; });
    // The hooks are set in another order than the one expected below, which shows that the reset
    // fixes the order itself: training, shop, loadout.
    ports.ProgressReset.ClearLoadout = [&] { calls.push_back("loadout"); };
    ports.ProgressReset.ClearBI = [&] { calls.push_back("shop"); };
    ports.ProgressReset.ClearCompletedTrainingsInfo = [&] { calls.push_back("training"); };
    BaseProfile::StoreValue(true, "Pistol");
    BaseProfile::StoreValue(3, "Strength");
    BaseProfile::StoreValue(true, "SkipTraining");
    BaseProfile::StoreValue(8, "QualityLevel");
    BaseProfile::SetSoundVolume(0.3F);
    // Written straight to the store without the prefix. The partial reset leaves it alone; the
    // full one empties the whole store, this key included.
    store->SetInt("mFirstGameCheck", 1);

    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    EXPECT_EQ(calls, (std::vector<std::string>{"training", "shop", "loadout"}));
    EXPECT_FALSE(BaseProfile::HasKey("Pistol"));
    EXPECT_FALSE(BaseProfile::HasKey("Strength"));
    // No function in ProgressKeys named this key, so the reset removes it of its own accord.
    EXPECT_FALSE(BaseProfile::HasKey("SkipTraining"));
    // The default of 6 differs from the stored 8, so a deleted entry could not pass for a kept
    // one.
    EXPECT_EQ(BaseProfile::ResolveValue<int>("QualityLevel", 6), 8);
    EXPECT_FLOAT_EQ(BaseProfile::SoundVolume(), 0.3F);
    EXPECT_EQ(store->GetInt("mFirstGameCheck"), 1);

    BaseProfile::ClearProfile();
    EXPECT_EQ(store->Count(), 0U);
}

TEST_F(ProfileTest, CountersClampStoreAndAnnounce) {
    auto& manager = MakeManager();
    EXPECT_EQ(PlayerInfoManager::Money(), 200000);
    EXPECT_EQ(PlayerInfoManager::Gems(), 0);
    EXPECT_EQ(PlayerInfoManager::Level(), 1);
    EXPECT_EQ(Raw("v1_3_MoneyPlayerInfo"), R"({"$content":200000,"$type":"System.Int32"})");

    // The VIP bonus: +50% money at level 5, none at level 0; triple experience at level 10.
    manager.ChangeInfoValue(PlayerInfoType::Money, 1000, true);
    EXPECT_EQ(PlayerInfoManager::Money(), 201000);
    PlayerInfoManager::SetVipLevel(5);
    manager.ChangeInfoValue(PlayerInfoType::Money, 1000, true);
    // 201000 + 1000 x 1.5 = 202500.
    EXPECT_EQ(PlayerInfoManager::Money(), 202500);
    PlayerInfoManager::SetVipLevel(10);
    manager.ChangeInfoValue(PlayerInfoType::Experience, 7, true);
    EXPECT_EQ(PlayerInfoManager::Experience(), 21);
    // The multiplier is the bonus in percent, not the factor: 200 means 200% on top, so 7
    // experience became 21.
    EXPECT_FLOAT_EQ(manager.GetVipMult(PlayerInfoType::Experience), 200.0F);
    // Truncated toward zero: 9 at +50% is 13 either way round.
    PlayerInfoManager::SetVipLevel(5);
    const int gems = PlayerInfoManager::Gems();
    manager.ChangeInfoValue(PlayerInfoType::Gems, 9, true);
    EXPECT_EQ(PlayerInfoManager::Gems(), gems + 13);
    // -9 x 1.5 is -13.5, cut to -13, which cancels the +13 exactly. Rounding down would take 14
    // and leave the player a gem short.
    manager.ChangeInfoValue(PlayerInfoType::Gems, -9, true);
    EXPECT_EQ(PlayerInfoManager::Gems(), gems);

    // Sets far outside the range clamp to the near end.
    PlayerInfoManager::SetMoney(std::numeric_limits<int>::min());
    // The distance from 202500 to the lowest int does not itself fit in an int, so a change worked
    // out in int would overflow before any clamp could act.
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    PlayerInfoManager::SetMoney(std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerInfoManager::Money(), PlayerInfoManager::MoneyMaxValue);
    PlayerInfoManager::SetMoney(202500);

    PlayerInfoManager::SetLevel(60);
    // Reads the store rather than the counter: 60 was cut to 50 before it was written.
    EXPECT_EQ(BaseProfile::ResolveValue<int>("LvLPlayerInfo", 0), 50);
    PlayerInfoManager::SetExperience(-5);
    EXPECT_EQ(PlayerInfoManager::Experience(), 0);
    // The change asked for, from 21 to -5, is recorded as -26, although the counter stopped at 0
    // and fell by only 21.
    EXPECT_EQ(manager.InfoItems().at(PlayerInfoType::Experience).lastValueChange, -26);  // unclamped

    manager.AddSpendMoney(600000);
    manager.AddSpendMoney(600000);
    // Two times 600000 would be 1200000; the total stops at its maximum.
    EXPECT_EQ(PlayerInfoManager::TotalSpentMoney(), 1000000);

    std::vector<int> seen;
    engine::Object display;
    // One owner may hold several listeners for a counter. Both are kept and run in the order they
    // were added.
    manager.AddOnValueChangedEvent(PlayerInfoType::Gems, display, [&](int v) { seen.push_back(v); });
    manager.AddOnValueChangedEvent(PlayerInfoType::Gems, display, [&](int v) { seen.push_back(-v); });
    manager.ChangeInfoValue(PlayerInfoType::Gems, 3, false);
    EXPECT_EQ(seen, (std::vector<int>{3, -3}));
}

TEST_F(ProfileTest, LifetimeTotalsFollowTheSceneAndSurviveAReset) {
    auto& manager = MakeManager();
    // The scene builds nothing. The manager was made before it was loaded and is still there after
    // each change of scene below.
    world.RegisterScene({std::string(game::core::Scenes::Game), [](engine::SceneBuilder&) {}, {}});
    world.LoadScene(std::string(game::core::Scenes::Game));
    world.RunFrame(1.0 / 60);

    PlayerInfoManager::SetVipLevel(0);
    manager.ChangeInfoValue(PlayerInfoType::Gems, 10, false);
    manager.ChangeInfoValue(PlayerInfoType::Gems, -4, false);
    // Only gains count towards the lifetime total: after +10 and -4 the balance is 6 but the total
    // stays 10.
    EXPECT_EQ(PlayerInfoManager::AllRecievedGems(), 10);
    manager.ChangeInfoValue(PlayerInfoType::Money, 500, false);
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 500);

    // The pause panel makes the counters store themselves, once however often the game loaded.
    world.LoadScene(std::string(game::core::Scenes::Game));
    world.RunFrame(1.0 / 60);
    EXPECT_EQ(game::core::GamePorts().Interface.PausePanelOpen.Count(), 1U);
    // Spoils the stored text behind the manager's back, so reading 6 afterwards proves that
    // raising the event wrote the counter again from memory. An entry still spoiled would read as
    // -1.
    store->SetString("v1_3_GemsPlayerInfo", "stale");
    game::core::GamePorts().Interface.PausePanelOpen.Raise();
    EXPECT_EQ(BaseProfile::ResolveValue<int>("GemsPlayerInfo", -1), 6);

    PlayerInfoManager::SetLevel(7);
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    EXPECT_EQ(PlayerInfoManager::Money(), 200000);
    EXPECT_EQ(PlayerInfoManager::Level(), 1);
    EXPECT_EQ(PlayerInfoManager::Gems(), 10);  // every gem ever received comes back
    // The balance went back to 200000, while the lifetime total of received money outlives the
    // reset.
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 500);
    errors.clear();  // the reset logs at error level on purpose

    // Unloading the game scene drops every listener.
    int calls = 0;
    engine::Object display;
    manager.AddOnValueChangedEvent(PlayerInfoType::Money, display, [&](int) { ++calls; });
    world.RegisterScene({std::string(game::core::Scenes::Menu), [](engine::SceneBuilder&) {}, {}});
    world.LoadScene(std::string(game::core::Scenes::Menu));
    world.RunFrame(1.0 / 60);
    // The manager itself outlives the scene, so this change still happens, but the listener added
    // above is no longer there to count it.
    manager.ChangeInfoValue(PlayerInfoType::Money, 1, false);
    EXPECT_EQ(calls, 0);
}

TEST_F(ProfileTest, ASecondManagerGoesAndTheFirstKeepsTheCounters) {
    auto& first = MakeManager();
    PlayerInfoManager::SetMoney(5);
    // A Ref turns false once its object is destroyed, so it can still be asked afterwards; a plain
    // reference could not.
    engine::Ref<engine::SceneObject> copy(world.CreateObject("copy"));
    copy->Add<PlayerInfoManager>();
    world.RunFrame(1.0 / 60);
    EXPECT_FALSE(copy);
    EXPECT_EQ(PlayerInfoManager::Instance(), &first);
    // The second manager did not load the starting values over the first one's counters on its way
    // out.
    EXPECT_EQ(PlayerInfoManager::Money(), 5);

    // At quit the player's weapons hand back first, then the counters are stored.
    int moneyAtQuit = 0;
    game::core::GamePorts().Interface.BeforeQuitSave = [&] {
        PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, 10, false);
        // Spoils the entry after the last change to the counter. The 15 found at the end can
        // therefore only come from a store made after this hook has run.
        store->SetString("v1_3_MoneyPlayerInfo", "stale");
        moneyAtQuit = PlayerInfoManager::Money();
    };
    world.Quit();
    world.RunFrame(1.0 / 60);
    EXPECT_EQ(moneyAtQuit, 15);
    EXPECT_EQ(Raw("v1_3_MoneyPlayerInfo"), R"({"$content":15,"$type":"System.Int32"})");
}

TEST_F(ProfileTest, AnOldSaveIsConvertedOnce) {
    // The weapons of an old save; each name is also the key of the flag that says whether the
    // player owns it.
    game::core::GamePorts().WeaponNames = [] { return std::vector<std::string>{"Pistol", "Rifle"}; };
    MakeManager();
    // Plays one start of the game with a save to convert. The component gets its settings before
    // the frame that makes it do its work, so they must not be set after RunFrame.
    auto migrate = [&](const std::string& version) -> game::core::SyncStoredData& {
        auto& sync = world.CreateObject("sync").Add<game::core::SyncStoredData>();
        sync.work = true;
        sync.VersionKey = version;
        sync.MoneyExchangeRate = 0.5F;
        sync.ExpExchangeRate = 0.25F;
        world.RunFrame(1.0 / 60);
        return sync;
    };

    // Nothing to convert: nothing changes, and no version is written.
    PlayerInfoManager::SetMoney(0);
    migrate("2.0");
    // With no version written the save still counts as unconverted, which lets the next call with
    // the same "2.0" do the exchange.
    EXPECT_FALSE(store->HasKey("VersionKey"));
    // Asking whether the weapon is owned created the missing entry with false, as any first read
    // does.
    EXPECT_EQ(Raw("v1_3_Rifle"), R"({"$content":false,"$type":"System.Boolean"})");

    // An owned old weapon is refunded before the exchange.
    PlayerInfoManager::SetMoney(1000);
    PlayerInfoManager::SetExperience(103);
    PlayerInfoManager::SetUpgradePoints(4);
    BaseProfile::StoreValue(true, "Pistol");
    auto& sync = migrate("2.0");
    // 2000 after the rate of 0.5 means 4000 before it: the 1000 set above and 3000 back for the
    // Pistol. Exchanging first and refunding after would give 3500.
    EXPECT_EQ(sync.newMoney, 2000);
    EXPECT_EQ(PlayerInfoManager::Money(), 2000);
    EXPECT_EQ(PlayerInfoManager::Experience(), 25);  // 25.75, truncated
    // Upgrade points have no exchange rate and are carried over as they are.
    EXPECT_EQ(PlayerInfoManager::UpgradePoints(), 4);
    EXPECT_EQ(store->GetString("VersionKey"), "2.0");

    // A converted save stays as it is.
    migrate("2.0");
    // The stored version equals the one asked for, so the exchange is skipped; a second one would
    // halve the money to 1000.
    EXPECT_EQ(PlayerInfoManager::Money(), 2000);
}

}  // namespace
