// The achievements: each kind completing from the game's events, what is kept in the save, and
// the lists' rows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/store/key_value_store.h"
#include "engine/ui/text/text.h"
#include "game/core/profile/base_profile.h"
#include "game/interface/interface_fixture.h"
#include "game/missions/achievements/achievement_book.h"
#include "game/missions/achievements/achievement_kinds.h"
#include "game/missions/achievements/achievement_lists.h"

namespace {
namespace ga = game::missions::achievements;
using ga::AchievementBook;
using ga::DethType;
using ga::VehicleSeen;
using game::vehicles::VehicleList;
using game::vehicles::VehicleType;

// The members are public because the case table calls Start through an Achievements reference,
// which a class derived from the fixture could not do with protected members.
class Achievements : public interface_test::InterfaceFixture {
public:
    /// A book with one achievement of the kind, started; the pop-up records what it shows.
    template <class Kind>
    Kind& Start(const std::function<void(Kind&)>& author = {}) {
        auto& root = Make("Book");
        // Assigned before the author callback runs, so the callback may already use the book, for
        // instance to fill its ports.
        book = &root.Add<AchievementBook>();
        auto& popUp = Make("PopUp");
        popUpName = &popUp.AddChild("AchevmentNameText").Add<engine::Text>();
        // The pop-up starts hidden, so it can be seen only after the book has switched it on.
        popUp.SetActive(false);
        book->achievmentUI = engine::Ref<engine::SceneObject>(popUp);
        // The achievement is a child of the book's object, so destroying that object removes both
        // together.
        auto& achievement = root.AddChild("Achievement").Add<Kind>();
        // The name is also the key of the saved record. Every achievement made here shares it,
        // which lets a restarted one find its earlier progress.
        achievement.achievementName = "Test";
        // The callback comes before the first frame, so the authored fields are in place when the
        // book and the achievement start.
        if (author) author(achievement);
        Frames(1);
        return achievement;
    }
    /// The book and its achievement again, as a new game would make them (the save stays).
    template <class Kind>
    Kind& Restart(const std::function<void(Kind&)>& author = {}) {
        // Progress has to be written before the objects go. The frame after the destruction clears
        // away the old book before Start makes the new one and points both members at it.
        // References to the old achievement are no longer valid after this call.
        book->SaveAchievements();
        world.Destroy(book->Owner());
        Frames(1);
        return Start<Kind>(author);
    }
    // The label itself stays active under a hidden pop-up, so the whole chain of parents must be
    // asked. The text is compared too, since a visible pop-up could show another name.
    bool PoppedUp() const { return popUpName->Owner().ActiveInHierarchy() && popUpName->Content() == "Test"; }

    AchievementBook* book = nullptr;
    engine::Text* popUpName = nullptr;
};

// Each case brings its achievement one event short, checks that nothing has happened, then sends
// one more event and checks the completion, the counters, the pop-up and the save.
TEST_F(Achievements, EachKindCompletesAtItsGoalAndNotBefore) {
    struct Case {
        const char* Kind;
        // A function hides the concrete kind behind the common Achievement type, so one loop can
        // run kinds that need different template arguments and settings.
        std::function<ga::Achievement&(Achievements&)> Make;
        /// Brings it one event short of its goal.
        std::function<void(AchievementBook&)> AlmostThere;
        std::function<void(AchievementBook&)> LastEvent;
        // Count and target are the values expected after completion. They need not show a goal:
        // the tank case stays at 0 of 0, and the collection ends at 1 with a target of 0.
        int Count;
        int Target;
    };
    // The model is None, so the achievement must know a tank by its type and not by the model
    // list.
    const VehicleSeen tank{VehicleList::None, VehicleType::Tank};
    const std::vector<Case> cases = {
        {"kills", [](Achievements& t) -> ga::Achievement& { return t.Start<ga::KillAchievement>(); },
         [](AchievementBook& b) {
             // Forty-nine kills count and the two that follow do not, so the counter stands at 49
             // of 50 before the last event.
             for (int i = 0; i < 49; ++i) b.NpcKilled(false, true);
             b.NpcKilled(true, true);    // a destroyed vehicle never counts
             b.NpcKilled(false, false);  // nor someone else's kill
         },
         [](AchievementBook& b) { b.NpcKilled(false, true); }, 50, 50},
        {"deaths", [](Achievements& t) -> ga::Achievement& { return t.Start<ga::DieAchievment>(); },
         [](AchievementBook& b) {
             // Nineteen falls and then one shooting: every death adds one, whatever its cause.
             for (int i = 0; i < 19; ++i) b.PlayerDead(DethType::Falling);
         },
         [](AchievementBook& b) { b.PlayerDead(DethType::Shooting); }, 20, 20},
        {"level", [](Achievements& t) -> ga::Achievement& { return t.Start<ga::GetLevellAchievement>(); },
         [](AchievementBook& b) { b.GetLevel(19); }, [](AchievementBook& b) { b.GetLevel(20); }, 20, 20},
        {"shop", [](Achievements& t) -> ga::Achievement& { return t.Start<ga::GetStoreAchievement>(); },
         [](AchievementBook& b) {
             for (int i = 0; i < 9; ++i) b.GetShop();
         },
         [](AchievementBook& b) { b.GetShop(); }, 10, 10},
        {"tank", [](Achievements& t) -> ga::Achievement& { return t.Start<ga::DrownTankAchievement>(); },
         [](AchievementBook& b) { b.VehicleDrawing({VehicleList::Jeep, VehicleType::Car}); },
         [tank](AchievementBook& b) { b.VehicleDrawing(tank); }, 0, 0},
        {"collection",
         [](Achievements& t) -> ga::Achievement& {
             return t.Start<ga::CollectionAchievement>(
                 [](ga::CollectionAchievement& a) { a.collectionType = ga::CollectionTypes::Mask; });
         },
         [](AchievementBook& b) {
             // One taken mask raises the counter to 1, and balloons are ignored. With no Total
             // port set the target stays 0, yet 1 against 0 does not complete it; that takes the
             // picked-up "Mask" event.
             b.CollectionsPort.OnElementTakenEvent.Raise(ga::CollectionTypes::Mask);
             b.CollectionsPort.OnElementTakenEvent.Raise(ga::CollectionTypes::Balloon);
             b.PickUpCollection("Balloon");
         },
         [](AchievementBook& b) { b.PickUpCollection("Mask"); }, 1, 0},
        {"car thief",
         [](Achievements& t) -> ga::Achievement& {
             return t.Start<ga::CarThiefAchievement>(
                 [](ga::CarThiefAchievement& a) { a.carsYouNeed = {VehicleList::Taxi, VehicleList::Police}; });
         },
         [](AchievementBook& b) {
             // The first taxi brings the counter to 1, while the repeat and the jeep add nothing.
             // The police car then makes 2 of 2, the target being the length of the authored list.
             b.GetIntoVehicle({VehicleList::Taxi, VehicleType::Car});
             b.GetIntoVehicle({VehicleList::Taxi, VehicleType::Car});  // the same model again: once
             b.GetIntoVehicle({VehicleList::Jeep, VehicleType::Car});  // not on the list
         },
         [](AchievementBook& b) { b.GetIntoVehicle({VehicleList::Police, VehicleType::Car}); }, 2, 2},
        {"causes of death",
         [](Achievements& t) -> ga::Achievement& {
             return t.Start<ga::SuicideAchievment>(
                 [](ga::SuicideAchievment& a) { a.deathYouNeed = {DethType::Drowing, DethType::Explosion}; });
         },
         [](AchievementBook& b) {
             // Works like the car list: the second drowning and the unlisted shooting add nothing,
             // so the counter waits at 1 until the explosion.
             b.PlayerDead(DethType::Drowing);
             b.PlayerDead(DethType::Drowing);
             b.PlayerDead(DethType::Shooting);
         },
         [](AchievementBook& b) { b.PlayerDead(DethType::Explosion); }, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        // Must come first in each round, because it sets the book and the pop-up label that the
        // following lines use.
        ga::Achievement& achievement = c.Make(*this);
        c.AlmostThere(*book);
        EXPECT_FALSE(achievement.Done());
        EXPECT_FALSE(PoppedUp());
        c.LastEvent(*book);
        EXPECT_TRUE(achievement.Done());
        EXPECT_EQ(achievement.achiveParams.achiveCounter, c.Count);
        EXPECT_EQ(achievement.achiveParams.achiveTarget, c.Target);
        EXPECT_TRUE(PoppedUp());
        // The book held just this one achievement, so completing it has to leave the active list
        // empty.
        EXPECT_TRUE(book->activeAchievements().empty());
        // Done is kept at once and for good: a new game never makes it active again.
        auto stored = game::core::BaseProfile::ResolveValue("Test", ga::SaveLoadAchievmentStruct{});
        EXPECT_TRUE(stored.isDone);
        world.Destroy(book->Owner());
        // The label is a child of the pop-up, so its parent is destroyed to remove the whole
        // pop-up; the label alone is the fallback if it has no parent.
        world.Destroy(popUpName->Owner().Parent() ? *popUpName->Owner().Parent() : popUpName->Owner());
        Frames(1);
        // All cases save under the same name. Without this the finished record would carry over
        // and the next case would not start fresh.
        game::core::BaseProfile::ClearProfile();
    }
}

TEST_F(Achievements, DeathsAndLevelsNeverStandDoneAtTheirGoal) {
    auto& deaths = Start<ga::DieAchievment>();
    for (int i = 0; i < 20; ++i) book->PlayerDead(DethType::Falling);
    EXPECT_TRUE(deaths.Done());
    EXPECT_EQ(deaths.achiveParams.achiveCounter, 20);

    // Reaching level 20 in one jump completes it with the count at 20.
    auto& level = Restart<ga::GetLevellAchievement>();
    // The event carries the level reached, and the counter takes that value instead of adding to
    // it. Level 19 followed by 20 likewise gives 20 in the table above, not 39.
    book->GetLevel(20);
    EXPECT_TRUE(level.Done());
    EXPECT_EQ(level.achiveParams.achiveCounter, 20);
}

TEST_F(Achievements, ACollectionReadsCollectiblesThatWereReadyBeforeTheSceneStarted) {
    auto& collection = Start<ga::CollectionAchievement>([this](ga::CollectionAchievement& a) {
        a.collectionType = ga::CollectionTypes::Balloon;
        // The collectibles announced themselves at creation, before the book started.
        book->CollectionsPort.Initialised = [] { return true; };
        // The totals differ by type, so asking for the wrong one would show up as 30 instead of
        // 12.
        book->CollectionsPort.Total = [](ga::CollectionTypes type) {
            return type == ga::CollectionTypes::Balloon ? 12 : 30;
        };
        book->CollectionsPort.Collected = [](ga::CollectionTypes) { return 5; };
    });
    EXPECT_EQ(collection.achiveParams.achiveTarget, 12);
    EXPECT_EQ(collection.achiveParams.achiveCounter, 5);
    // The start read 5 from the port, and the event adds one to make 6. The port still answers 5,
    // so the counter is not read from it again here.
    book->CollectionsPort.OnElementTakenEvent.Raise(ga::CollectionTypes::Balloon);
    EXPECT_EQ(collection.achiveParams.achiveCounter, 6);
}

TEST_F(Achievements, TaxiTimeAndRemainingListsCarryOverToTheNextGame) {
    auto& taxi = Start<ga::TaxiDriverAchievement>();
    book->GetIntoVehicle({VehicleList::Jeep, VehicleType::Car});
    Seconds(2);
    EXPECT_FLOAT_EQ(taxi.TimeLeft(), 600);
    book->GetIntoVehicle({VehicleList::Taxi, VehicleType::Car});
    // 900 frames of a third of a second make 300 s, leaving 600 - 300 = 300. The second after
    // getting out must not count: 299 would fall outside the tolerance of 0.5.
    for (int i = 0; i < 900; ++i) world.RunFrame(1.0f / 3);  // 300 s at the wheel
    book->GetOutVehicle({VehicleList::Taxi, VehicleType::Car});
    Seconds(1);
    EXPECT_NEAR(taxi.TimeLeft(), 300, 0.5);

    auto& again = Restart<ga::TaxiDriverAchievement>();
    EXPECT_NEAR(again.TimeLeft(), 300, 1);
    EXPECT_FALSE(again.Done());
    book->GetIntoVehicle({VehicleList::Taxi, VehicleType::Car});
    // 905 frames make about 301.7 s, a little over the 300 left, so small losses in rounding or
    // saving cannot keep it from finishing.
    for (int i = 0; i < 905; ++i) world.RunFrame(1.0f / 3);
    EXPECT_TRUE(again.Done());
}

TEST_F(Achievements, TheCarThiefKeepsTheModelsStillToSteal) {
    // The same author runs for both starts and fills in the full list again. The saved list must
    // then replace it, leaving only the taxi.
    auto author = [](ga::CarThiefAchievement& a) { a.carsYouNeed = {VehicleList::Taxi, VehicleList::Van}; };
    Start<ga::CarThiefAchievement>(author);
    book->GetIntoVehicle({VehicleList::Van, VehicleType::Car});
    auto& again = Restart<ga::CarThiefAchievement>(author);
    EXPECT_EQ(again.carsYouNeed, std::vector<VehicleList>{VehicleList::Taxi});
    EXPECT_EQ(again.achiveParams.achiveCounter, 1);
    // The target stays at 2 although one model is left: the van already counted plus the taxi to
    // come.
    EXPECT_EQ(again.achiveParams.achiveTarget, 2);
    book->GetIntoVehicle({VehicleList::Taxi, VehicleType::Car});
    EXPECT_TRUE(again.Done());
}

TEST_F(Achievements, MenuRowsShowOnlyWhatTheSaveKnows) {
    // Before any game the menu knows the name, the description and the picture only.
    auto& unplayed = Make("Unplayed").Add<ga::KillAchievement>();
    unplayed.achievementName = "Test";
    EXPECT_FALSE(ga::GenerateInfo(unplayed).showFullInfo);

    auto& kills = Start<ga::KillAchievement>();
    kills.achievementDiscription = "击倒 50 个敌人";
    for (int i = 0; i < 3; ++i) book->NpcKilled(false, true);
    // The row shows full details once a record exists under the achievement's name, so the three
    // kills are saved before it is generated.
    book->SaveAchievements();
    const ga::AchievmentInfo info = ga::GenerateInfo(kills);
    EXPECT_TRUE(info.showFullInfo);
    EXPECT_EQ(info.id, "Test");
    EXPECT_EQ(info.description, "击倒 50 个敌人");
    EXPECT_EQ(info.currentProgress, 3);
    EXPECT_EQ(info.targetValue, 50);
    EXPECT_FALSE(info.isDone);
}

}  // namespace
