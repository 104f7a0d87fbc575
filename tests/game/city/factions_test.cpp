// Sides and the player's standing with them: the pair table, crimes, the wanted stars on the HUD's
// sliders and their fading, the metro's relief, the stored values and the faction table's checks.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "content/city/factions_service.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "engine/store/resources.h"
#include "engine/ui/widgets/slider.h"
#include "game/character/damage/hit_entity.h"
#include "game/city/entities/entity_manager.h"
#include "game/city/factions/faction_table.h"
#include "game/city/factions/factions_manager.h"
#include "game/city/factions/metro_police.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/weapons/core/weapons_ports.h"

namespace {

using game::character::damage::Faction;
using game::character::damage::HitEntity;
using game::city::factions::FactionsManager;
using game::city::factions::FactionTable;
using game::city::factions::NpcRelations;
using game::city::factions::PlayerRelations;
using game::city::factions::Relations;
using game::core::BaseProfile;

// The template is a function-local static, so each call hands the pool the same Template object.
// The tests that return a body and expect the very same one back depend on that.
const engine::Template& PersonTemplate() {
    static const engine::Template person{"Person", [](engine::SceneObject& root) { root.Add<HitEntity>(); }};
    return person;
}

// Gives each test its own world, simulated clock, store file and pool. Tests reach the manager and
// the registry through static accessors, so process-wide state is reset both before and after each
// one. The manager itself is not made here: a test calls MakeManager when it is ready, which lets
// it write stored values or check the state without a manager first.
class FactionsTest : public ::testing::Test {
protected:
    FactionsTest() {
        engine::ResetProcessState();
        engine::log::SetConsole(false);
        // Keeps a copy of each message of level Error or above, since the string_view need not
        // outlive the call. The callback holds this, so it has to be removed before the fixture
        // goes.
        listener = engine::log::AddListener([this](engine::log::Level level, std::string_view text) {
            if (level >= engine::log::Level::Error) errors.emplace_back(text);
        });
        // The process id in the name keeps test processes running side by side from sharing one
        // database. The remove that follows clears a file left behind under the same id, so each
        // test starts with no stored relations.
        file = std::filesystem::temp_directory_path() / ("kestrel-factions-" + std::to_string(getpid()) + ".db");
        std::filesystem::remove(file);
        store = std::make_unique<engine::KeyValueStore>(file);
        store->Attach(world);
        pool = &world.CreateObject("PoolManager").Add<game::core::PoolManager>();
    }
    ~FactionsTest() override {
        // The order matters: the world quits while the store still exists, the store is closed
        // before its file is deleted, and the listener goes before the errors vector it writes to.
        // The world object itself is destroyed only after this body, with the other members.
        world.Quit();
        store.reset();
        engine::log::RemoveListener(listener);
        engine::ResetProcessState();
        std::filesystem::remove(file);
        engine::log::SetConsole(true);
    }

    /// The manager with the HUD's two sliders, the pair table and the defaults set before it wakes.
    FactionsManager& MakeManager(std::vector<NpcRelations> pairs = DefaultPairs(),
                                 std::vector<PlayerRelations> defaults = {}) {
        auto& hud = world.CreateObject("Hud");
        stars = &hud.AddChild("Stars").Add<engine::Slider>();
        fine = &hud.AddChild("Fine").Add<engine::Slider>();
        auto& object = world.CreateObject("Factions");
        // The object is inactive while the component is added and filled, so the manager wakes in
        // SetActive(true) with its table, defaults and sliders in place. Tests read the sliders'
        // maxima and the player's values right after this call, with no frame run in between.
        object.SetActive(false);
        auto& made = object.Add<FactionsManager>();
        made.NpcRelationsList = std::move(pairs);
        made.PlayerDefaultRelations = std::move(defaults);
        made.CopRelationSlider = engine::Ref<engine::Slider>(*stars);
        made.CopRelationSubSlider = engine::Ref<engine::Slider>(*fine);
        object.SetActive(true);
        return made;
    }
    // Civilians and the military each have a Friendly row with the police, which is why a crime
    // moves three values in the tests below. There is no row for Police with Police, and some
    // tests depend on its absence.
    static std::vector<NpcRelations> DefaultPairs() {
        return {{Faction::Civilian, Faction::Police, Relations::Friendly},
                {Faction::Police, Faction::Military, Relations::Friendly},
                {Faction::Gang, Faction::Police, Relations::Hostile}};
    }

    // Lends a body and sets its side each time, because the pool may hand back one that served
    // another side. Initialization is not called here; the test that needs deaths to be noticed
    // calls it on its victims.
    HitEntity& Person(Faction side) {
        auto& entity = *pool->GetFromPool<HitEntity>(PersonTemplate());
        entity.Faction = side;
        return entity;
    }

    void Seconds(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest whole step; a quotient landing just
        // under a whole number would otherwise lose a step. The clock and the frame advance by the
        // same step, so both agree on how much time has passed.
        const int steps = static_cast<int>(seconds / engine::Time::FixedStep + 0.5);
        for (int i = 0; i < steps; ++i) {
            clock.Advance(engine::Time::FixedStep);
            world.RunFrame(engine::Time::FixedStep);
        }
    }

    std::vector<std::string> errors;
    int listener = 0;
    std::filesystem::path file;
    // Declared before the world, which is built from it, so the clock is constructed first and
    // destroyed last.
    engine::SimulatedClock clock{0};
    engine::World world{clock};
    std::unique_ptr<engine::KeyValueStore> store;
    // Owned by the world's PoolManager object; this is only a handle to it.
    game::core::PoolManager* pool = nullptr;
    // Both slider pointers stay null until MakeManager has run, so a test must call it before
    // reading them.
    engine::Slider* stars = nullptr;
    engine::Slider* fine = nullptr;
};

// InstanceOrNull answers null where Instance throws. Once a manager wakes, the sliders get their
// ranges: five stars and ten points, so one star stands for two points.
TEST_F(FactionsTest, WithoutAManagerTheAccessorSaysSo) {
    EXPECT_EQ(FactionsManager::InstanceOrNull(), nullptr);
    // A plain try block is used because the message text is checked too, not only that something
    // is thrown. FAIL leaves the test at once if Instance returns.
    try {
        FactionsManager::Instance();
        FAIL() << "expected an error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "FactionsManager is not initialized");
    }
    FactionsManager& made = MakeManager();
    EXPECT_EQ(&FactionsManager::Instance(), &made);
    EXPECT_FLOAT_EQ(stars->MaxValue(), 5);
    EXPECT_FLOAT_EQ(fine->MaxValue(), 10);
}

TEST_F(FactionsTest, RelationsComeFromTheSidesThePairTableAndThePlayersValues) {
    FactionsManager& factions = MakeManager();
    // The float overload adds to the current value, which starts at 0 here, so these calls give
    // exactly -10, 10 and 9.9. That puts two sides right on the thresholds and one just inside the
    // neutral range.
    factions.ChangePlayerRelations(Faction::Gang, -10.0f);
    factions.ChangePlayerRelations(Faction::Mafia, 10.0f);
    factions.ChangePlayerRelations(Faction::Yakuza, 9.9f);
    struct Case {
        Faction a, b;
        Relations expected;
    };
    // A value of -10 or less is Hostile, 10 or more is Friendly, and anything between is Neutral.
    // Equal sides are friends without a table row, except NoneFaction, which is Neutral even to
    // itself.
    const std::vector<Case> cases = {
        {Faction::NoneFaction, Faction::NoneFaction, Relations::Neutral},
        {Faction::NoneFaction, Faction::Player, Relations::Neutral},
        {Faction::Gang, Faction::Gang, Relations::Friendly},  // no row needed
        {Faction::Player, Faction::Player, Relations::Friendly},
        {Faction::Police, Faction::Civilian, Relations::Friendly},  // the row read the other way round
        {Faction::Police, Faction::Gang, Relations::Hostile},
        {Faction::Rednecks, Faction::Mafia, Relations::Neutral},  // no row: a Neutral one is added
        {Faction::Player, Faction::Gang, Relations::Hostile},     // exactly -10
        {Faction::Mafia, Faction::Player, Relations::Friendly},   // exactly 10
        {Faction::Player, Faction::Yakuza, Relations::Neutral},   // 9.9
        {Faction::Player, Faction::Boss, Relations::Neutral},     // never seen: 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(factions.GetRelations(c.a, c.b), c.expected) << static_cast<int>(c.a) << " " << static_cast<int>(c.b);
        // Asking the other way round must give the same answer. For Rednecks and Mafia it must
        // also find the row that the first question added, or the size check below would count one
        // row too many.
        EXPECT_EQ(factions.GetRelations(c.b, c.a), c.expected) << static_cast<int>(c.b) << " " << static_cast<int>(c.a);
    }
    // The pair table is asked as it stands: one side with itself has no row, so it is Neutral.
    EXPECT_EQ(factions.GetNpcRelations(Faction::Police, Faction::Police), Relations::Neutral);
    // Three default rows plus two make five. Gang with Gang, NoneFaction and the pairs with the
    // player left no rows behind, so GetRelations settles those without touching the pair table.
    EXPECT_EQ(factions.NpcRelationsList.size(), DefaultPairs().size() + 2);  // Rednecks-Mafia, Police-Police
    // Setting a state writes its value.
    factions.ChangePlayerRelations(Faction::Yakuza, Relations::Hostile);
    // The value stood at 9.9, so -10 shows that the overload taking a state overwrites; adding
    // would have given -0.1.
    EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Yakuza), -10);
    factions.ChangePlayerRelations(Faction::Yakuza, Relations::Neutral);
    EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Yakuza), 0);
}

// A victim is remembered after its first hit, so five hits cost one point. The memory belongs to
// one loan of the body: once the pool takes it back, the next hit on it is a new crime.
TEST_F(FactionsTest, AHitOnAFriendOfThePoliceIsOneCrimeForEachBodyUntilItsPoolTakesItBack) {
    FactionsManager& factions = MakeManager();
    HitEntity& civilian = Person(Faction::Civilian);
    for (int i = 0; i < 5; ++i) factions.PlayerAttackHuman(civilian);
    EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Police), -1);
    // The friends of the police take the same crime.
    EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Civilian), -1);
    EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Military), -1);
    // Gangsters are nobody's business; officers only if the table calls the police their own friends.
    factions.PlayerAttackHuman(Person(Faction::Gang));
    // DefaultPairs has no row for Police with Police, so the table answers Neutral and the hit
    // costs nothing. The game's own table does hold such a row, which the test that loads it
    // checks.
    factions.PlayerAttackHuman(Person(Faction::Police));
    EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Police), -1);

    pool->ReturnToPool(civilian);
    HitEntity& again = Person(Faction::Civilian);
    // If the pool lent a different body, the second crime would count simply because the victim
    // was new, and the test would prove nothing about forgetting. Hence an assertion that stops
    // the test.
    ASSERT_EQ(&again, &civilian);  // the same body, lent again
    factions.PlayerAttackHuman(again);
    EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Police), -2);
}

// The victim sits two levels below the pooled root, and it is the root that goes back to the pool.
// Forgetting must therefore reach entities deeper in the returned body, not just one on the root
// itself.
TEST_F(FactionsTest, AVictimOnAChildOfAPooledBodyCountsAgainOnceTheBodyIsLentAgain) {
    // A driver's hit-box or a status sits on a child of the pooled object.
    static const engine::Template seated{
        "Seated", [](engine::SceneObject& root) { root.AddChild("Seat").AddChild("HitBox").Add<HitEntity>(); }};
    FactionsManager& factions = MakeManager();
    engine::SceneObject& body = pool->GetFromPool(seated);
    HitEntity& victim = *body.GetInChildren<HitEntity>();
    victim.Faction = Faction::Civilian;
    factions.PlayerAttackHuman(victim);
    factions.PlayerAttackHuman(victim);
    EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Police), -1);
    pool->ReturnToPool(&body);
    engine::SceneObject& again = pool->GetFromPool(seated);
    ASSERT_EQ(&again, &body);
    // The side is not set again on this loan: the second point depends on the component having
    // kept Civilian through its stay in the pool.
    factions.PlayerAttackHuman(*again.GetInChildren<HitEntity>());
    EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Police), -2);
}

// Follows a death from HitEntity::Die to the registry, which compares the killer with the
// registered player and takes the relation from the manager. The test sets no relations port of
// its own. A kill of a friend raises the event but earns nothing, while a gangster, Neutral to the
// player here, gives both.
TEST_F(FactionsTest, TheRegistryAsksTheManagerWhetherAKillByThePlayerEarnsExperience) {
    using game::city::entities::EntityManager;
    FactionsManager& factions = MakeManager();
    factions.ChangePlayerRelations(Faction::Mafia, Relations::Friendly);
    HitEntity& player = Person(Faction::Player);
    // Must come before the deaths, since the registry credits a kill only when the killer is the
    // registered player.
    EntityManager::Instance().RegisterPlayer(player);
    int experience = 0;
    EntityManager::Ports().AddExperience = [&](int amount, bool) { experience += amount; };
    std::vector<HitEntity*> kills;
    EntityManager::Instance().PlayerKillEvent.Add(player, [&](HitEntity* victim) { kills.push_back(victim); });
    HitEntity& friendOfThePlayer = Person(Faction::Mafia);
    friendOfThePlayer.Initialization(true);
    friendOfThePlayer.Die(&player);
    EXPECT_EQ(experience, 0);
    EXPECT_EQ(kills, std::vector<HitEntity*>{&friendOfThePlayer}) << "a friend's kill still counts as the player's";
    HitEntity& gangster = Person(Faction::Gang);
    gangster.Initialization(true);
    // Experience is cut to a whole number, not rounded: 7.9 gives 7.
    gangster.ExperienceForAKill = 7.9f;
    gangster.Die(&player);
    EXPECT_EQ(experience, 7);
    // Killed by somebody else: neither experience nor the event.
    HitEntity& rival = Person(Faction::Gang);
    HitEntity& victim = Person(Faction::Rednecks);
    victim.Initialization(true);
    victim.ExperienceForAKill = 5;
    victim.Die(&rival);
    EXPECT_EQ(experience, 7);
    // The two are the Mafia friend and the gangster; the victim killed by the rival added none.
    EXPECT_EQ(kills.size(), 2u);
}

TEST_F(FactionsTest, TheWantedStarsAndTheFineSliderShowOnlyThePointsBelowZero) {
    FactionsManager& factions = MakeManager();
    struct Case {
        float police;
        float stars, fine;
    };
    // Stars are whole pairs of points below zero: -3 gives 3 / 2 = 1 star with 3 on the fine
    // slider, and -1.9 gives none yet but already shows 1.9. At -10.5 both sliders stand at their
    // maxima.
    const std::vector<Case> cases = {{-3, 1, 3},
                                     {-10, 5, 10},
                                     {-1.9f, 0, 1.9f},
                                     {-2, 1, 2},
                                     {-10.5f, 5, 10},
                                     // Goodwill is no warrant: a positive value shows nothing.
                                     {4, 0, 0},
                                     {0, 0, 0}};
    for (const Case& c : cases) {
        // The overload adds, so the difference to the current value is passed to land on the
        // wanted one. From -3 to -10, for instance, it passes -7.
        factions.ChangePlayerRelations(Faction::Police, c.police - factions.GetPlayerRelationsValue(Faction::Police));
        EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Police), c.police);  // never clamped
        EXPECT_FLOAT_EQ(stars->Value(), c.stars) << c.police;
        EXPECT_FLOAT_EQ(fine->Value(), c.fine) << c.police;
    }
    // The static helper has no upper limit: -12 gives 12 / 2 = 6 stars. The limit of five comes
    // from the slider's maximum.
    EXPECT_EQ(FactionsManager::WantedStars(-12), 6);  // the slider shows five of them
    EXPECT_EQ(FactionsManager::WantedStars(4), 0);
}

// A crime takes one point unless the police are already hostile, but it restarts the patience
// either way. After 20 seconds without a crime the value climbs by 0.5 each second and stops at 0.
// From -10.5 that takes 10.5 / 0.5 = 21 ticks, which the waits below split into 1, 4 and 16.
TEST_F(FactionsTest, CrimesStopAtHostileButRenewThePatienceAndTheStarsFadeHalfAPointASecond) {
    FactionsManager& factions = MakeManager();
    factions.ChangePlayerRelations(Faction::Police, -9.5f);
    // At -9.5 the police are still Neutral, so the full point is taken and the value passes the
    // threshold to -10.5. Crimes stop at Hostile; they do not stop at exactly -10.
    factions.CommitedACrime();
    EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Police), -10.5f);
    EXPECT_EQ(factions.GetPlayerRelations(Faction::Police), Relations::Hostile);
    Seconds(15);
    factions.CommitedACrime();  // no change, but the 20 s start again
    EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Police), -10.5f);
    // No frame has run since the crime, so the stored time must equal the current game time
    // exactly, although the value itself did not move.
    EXPECT_DOUBLE_EQ(factions.LastCrimeTime(), engine::Time::GameTime());
    // The military, a friend of the police, has made up with the player meanwhile.
    factions.ChangePlayerRelations(Faction::Military, Relations::Friendly);

    Seconds(20);
    EXPECT_FLOAT_EQ(stars->Value(), 5);
    // Slightly more than a second, so that the first tick falls inside the wait and the second one
    // does not: -10.5 becomes -10.
    Seconds(1.01);
    EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Police), -10);
    Seconds(4);
    EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Police), -8);
    EXPECT_FLOAT_EQ(stars->Value(), 4);  // one star in four ticks
    Seconds(16);
    EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Police), 0);
    EXPECT_FLOAT_EQ(stars->Value(), 0);
    EXPECT_FLOAT_EQ(fine->Value(), 0);
    // Five more seconds at zero must change neither side. The military's total below counts 21
    // ticks, not 26, so warming ends for the friends together with the police.
    Seconds(5);
    EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Police), 0);  // warming stops at zero
    // ... and each of its 21 ticks warmed the police's friends too, whatever their own value.
    EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Military), 10 + 21 * 0.5f);
}

TEST_F(FactionsTest, TheMetroShakesOffOneOrTwoStarsAndLeavesTheRestAlone) {
    FactionsManager& factions = MakeManager();
    struct Case {
        float before, after;
        float starsAfter;
    };
    // One or two stars, meaning a value from -2 down to just above -6, earn a relief of 4 points:
    // -5.5 becomes -1.5, and -2 goes past zero to 2. Three stars or more get no relief, and
    // neither does a value short of one star, such as -1.
    const std::vector<Case> cases = {{-2, 2, 0}, {-5.5f, -1.5f, 0}, {-6, -6, 3}, {-10, -10, 5}, {-1, -1, 0}, {3, 3, 0}};
    for (const Case& c : cases) {
        factions.ChangePlayerRelations(Faction::Police, c.before - factions.GetPlayerRelationsValue(Faction::Police));
        game::city::factions::ChangePoliceRelationOnEnter(factions);
        EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Police), c.after) << c.before;
        EXPECT_FLOAT_EQ(stars->Value(), c.starsAfter) << c.before;
    }
}

TEST_F(FactionsTest, StoredValuesWinOverDefaultsButNeverForPoliceAndCivilians) {
    // Two parallel arrays matched by index: side numbers here and their values in the next one.
    // The checks below read 3 as Gang and 6 as Rednecks. Both must be stored before MakeManager,
    // because the manager takes them in when it wakes.
    BaseProfile::StoreArray(std::vector<int>{3, 4, 6}, FactionsManager::PlayerRelationsFactionsArrayName);
    BaseProfile::StoreArray(std::vector<float>{-12, -5, 8}, FactionsManager::PlayerRelationsValuesArrayName);
    FactionsManager& factions =
        MakeManager(DefaultPairs(), {{Faction::Gang, -3}, {Faction::Police, 1}, {Faction::Mafia, 2}});
    // The stored -12 replaces the default -3; the two are not added. Mafia has no stored entry, so
    // its default of 2 stands.
    EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Gang), -12);
    EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Rednecks), 8);
    EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Police), 1);  // the default
    EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Mafia), 2);

    // A quest reward makes the gang friends and is stored, the police's value is not.
    factions.ChangePlayerRelations(Faction::Gang, 22.0f);
    // Gives the civilians a value other than zero, so their absence from the saved arrays is a
    // rule about the side and not the result of an empty value.
    factions.ChangePlayerRelations(Faction::Civilian, -4.0f);
    factions.SavePlayerRelations();
    EXPECT_EQ(factions.GetPlayerRelations(Faction::Gang), Relations::Friendly);
    const auto sides = BaseProfile::ResolveArray<int>(FactionsManager::PlayerRelationsFactionsArrayName);
    const auto values = BaseProfile::ResolveArray<float>(FactionsManager::PlayerRelationsValuesArrayName);
    EXPECT_EQ(sides, (std::vector<int>{3, 6, 7}));
    // Gang's 10 is -12 + 22, exactly on the Friendly threshold. Police at 1 and Civilian at -4
    // appear in neither array, and the two arrays keep the same order.
    EXPECT_EQ(values, (std::vector<float>{10, 8, 2}));

    // Static, so it works on the profile without a manager; afterwards both arrays read back
    // empty.
    FactionsManager::ClearPlayerRelations();
    EXPECT_TRUE(BaseProfile::ResolveArray<int>(FactionsManager::PlayerRelationsFactionsArrayName).empty());
    EXPECT_TRUE(BaseProfile::ResolveArray<float>(FactionsManager::PlayerRelationsValuesArrayName).empty());
}

// Parsing goes on past a bad row: each one is logged and dropped, and the others are kept. The bad
// pair rows hold an unknown side, no relation, the player as a side, and the first pair again with
// its sides swapped. The player list has a repeated side and a value that is not a number.
TEST_F(FactionsTest, TheFactionTableNamesFileRowAndFieldOfEachFaultAndKeepsTheGoodRows) {
    const FactionTable table = FactionTable::Parse(R"({
      "pairs": [
        {"FirstFaction": "Civilian", "SecondFaction": "Police", "TheirRelations": "Friendly"},
        {"FirstFaction": "Civilian", "SecondFaction": "Cops", "TheirRelations": "Friendly"},
        {"FirstFaction": "Gang", "SecondFaction": "Police"},
        {"FirstFaction": "Player", "SecondFaction": "Police", "TheirRelations": "Hostile"},
        {"FirstFaction": "Police", "SecondFaction": "Civilian", "TheirRelations": "Hostile"}
      ],
      "player": [
        {"NpcFaction": "Gang", "RelationValue": -10},
        {"NpcFaction": "Gang", "RelationValue": 3},
        {"NpcFaction": "Mafia", "RelationValue": "cold"}
      ]})",
                                                   "resources/city/factions.json");
    // Of five pair rows only the first survives. The last names the same two sides in reverse, so
    // it counts as a duplicate and the earlier row wins; likewise Gang keeps -10 and not 3.
    ASSERT_EQ(table.Pairs.size(), 1u);
    EXPECT_EQ(table.Pairs[0].SecondFaction, Faction::Police);
    ASSERT_EQ(table.Player.size(), 1u);
    EXPECT_FLOAT_EQ(table.Player[0].RelationValue, -10);
    ASSERT_EQ(errors.size(), 6u);
    // Row numbers count from zero in the source array, dropped rows included, and the errors come
    // in file order with pairs before player. Where only the row is listed, the test leaves the
    // rest of the message open.
    const std::vector<std::string> where = {"pairs[1]",
                                            "pairs[2]: TheirRelations",
                                            "pairs[3]: FirstFaction",
                                            "pairs[4]: SecondFaction",
                                            "player[1]: NpcFaction",
                                            "player[2]"};
    for (std::size_t i = 0; i < where.size(); ++i) {
        EXPECT_NE(errors[i].find("resources/city/factions.json: " + where[i]), std::string::npos) << errors[i];
        EXPECT_NE(errors[i].find("left out"), std::string::npos) << errors[i];
    }
    // The listener only appends, so the six earlier messages must go before the next count. A root
    // that is an array gives one error and an empty table, with no exception.
    errors.clear();
    EXPECT_TRUE(FactionTable::Parse("[1, 2]", "resources/city/factions.json").Pairs.empty());
    ASSERT_EQ(errors.size(), 1u);
}

TEST_F(FactionsTest, TheGamesFactionTableLoadsCleanAndMakesHitsOnCiviliansAndOfficersCrimes) {
    const FactionTable table = FactionTable::Load();
    // GoogleTest evaluates the streamed message only when the check fails, so front() is never
    // called on an empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
    FactionsManager& factions = MakeManager(table.Pairs, table.Player);
    EXPECT_EQ(factions.GetNpcRelations(Faction::Civilian, Faction::Police), Relations::Friendly);
    // This needs a row of its own in the game's table, because GetNpcRelations does not treat
    // equal sides as friends. With it, a hit on an officer counts as a crime.
    EXPECT_EQ(factions.GetNpcRelations(Faction::Police, Faction::Police), Relations::Friendly);
    EXPECT_EQ(factions.GetRelations(Faction::Player, Faction::Gang), Relations::Hostile);
    EXPECT_EQ(factions.GetRelations(Faction::Player, Faction::Police), Relations::Neutral);
}

// Here InstallFactions sets up the sides as the game does, in place of MakeManager, and the
// question is put through the weapons' own function. It shows that the installed relations reach
// the weapons code.
TEST_F(FactionsTest, TheGameScenesSidesAnswerTheWeaponsFriendlyTest) {
    auto& services = world.CreateObject("Services");
    content::city::InstallFactions(services, false);
    // Officers and passers-by are friends by the game's table, so a policeman's shot spares them.
    EXPECT_TRUE(game::weapons::AreFriendly(Faction::Civilian, Faction::Police));
    EXPECT_TRUE(game::weapons::AreFriendly(Faction::Gang, Faction::Gang));
    // Equal sides are not enough: NoneFaction is Neutral to itself, so two entities without a side
    // can still hurt each other as far as this test is concerned.
    EXPECT_FALSE(game::weapons::AreFriendly(Faction::NoneFaction, Faction::NoneFaction));
}

}  // namespace
