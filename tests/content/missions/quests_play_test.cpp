// The first quest in the real Game scene from a fresh save: its start beacon stands outside the
// hero's door, walking into it starts the quest, walking into its point finishes it through the
// game's own trigger contacts; the reward is paid, the panel shows and the follow-ups are offered.
// Pictures go to $KESTREL_PICTURE_DIR (else the temp folder's kestrel-play) as quests-*.png.

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_info_manager.h"
#include "game/missions/dialogs/dialog_manager.h"
#include "game/missions/director/game_event_manager.h"
#include "game/missions/panels/quest_panels.h"
#include "game/missions/panels/qwest_complete_panel.h"
#include "game/missions/quests/qwest_profile.h"
#include "game/missions/tasks/point_tasks.h"
#include "play/playtest.h"

namespace {
using engine::Vec3;
using game::missions::director::GameEventManager;

class QuestsPlay : public play::Playtest {
protected:
    QuestsPlay() { Story = true; }
    /// Puts the hero on the street at a place (x, z) and lets the triggers see it.
    void PlaceHero(engine::SceneObject& hero, Vec3 at) {
        hero.SetPosition(Vec3(at.x, hero.Position().y, at.z));
        if (auto* body = hero.Get<engine::Rigidbody>()) body->SetVelocity(Vec3(0));
        Seconds(0.5);
        ReadDialogs();
    }
    /// Reads through the dialogs that the quests started, with Space as a player does.
    void ReadDialogs() {
        using game::missions::dialogs::DialogManager;
        for (int press = 0; press < 60 && DialogManager::Exists() && DialogManager::Instance().Playing(); ++press) {
            Tap("Space");
            Frames(2);
        }
        EXPECT_FALSE(DialogManager::Exists() && DialogManager::Instance().Playing()) << "a dialog does not end";
    }
};

TEST_F(QuestsPlay, FirstQuestIsOfferedOutsideTheDoorAndFinishedByWalkingIn) {
    Boot("Game", true);
    Seconds(2);
    engine::SceneObject* hero = World().Find("Player");
    ASSERT_NE(hero, nullptr);
    auto& director = GameEventManager::Instance();
    auto* first = director.FindQwest("First day");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->QwestTitle, "工作开始！");
    // The first quest is the only one offered on a fresh save; the hero, just out of the door,
    // may already stand in its beacon.
    EXPECT_TRUE(director.IsAvailable(*first) || director.IsActive(*first));
    EXPECT_EQ(director.availableQwests.size() + director.ActiveQwests.size(), 1u);
    const int money = game::core::PlayerInfoManager::Money();

    PlaceHero(*hero, first->StartPosition);
    ASSERT_TRUE(director.IsActive(*first));
    engine::SceneObject* target = first->GetQwestTarget();
    ASSERT_NE(target, nullptr);
    SavePicture("quests-point");

    PlaceHero(*hero, target->Position());
    EXPECT_FALSE(director.IsActive(*first));
    EXPECT_TRUE(game::missions::quests::QwestProfile::QwestStatus().contains("First day"));
    EXPECT_GT(game::core::PlayerInfoManager::Money(), money);
    auto& panel = game::missions::panels::QwestCompletePanel::Instance();
    EXPECT_TRUE(panel.Shown());
    // The continue button comes 2 s later, the game paused meanwhile.
    ASSERT_TRUE(panel.m_btnConinue);
    EXPECT_FALSE(panel.m_btnConinue->ActiveSelf());
    Seconds(2.5);
    EXPECT_TRUE(panel.m_btnConinue->ActiveSelf());
    EXPECT_TRUE(panel.Shown());
    SavePicture("quests-reward");
    for (const char* next : {"Special delivery", "Morning laps", "Park brawl"}) {
        auto* quest = director.FindQwest(next);
        ASSERT_NE(quest, nullptr) << next;
        // The delivery starts by the workshop, where the hero stands once its dialog has been read.
        EXPECT_TRUE(director.IsAvailable(*quest) || director.IsActive(*quest)) << next;
    }
    panel.HideQwestInfo();

    // The side quest of three laps in the park: two points, run three times.
    auto* laps = director.FindQwest("Morning laps");
    PlaceHero(*hero, laps->StartPosition);
    ASSERT_TRUE(director.IsActive(*laps));
    auto* list = World().Find("UI/Canvas")->GetInChildren<game::missions::panels::QwestPanelManager>(true);
    ASSERT_NE(list, nullptr);
    list->ReloadRecords();
    ASSERT_GE(list->Records.size(), 2u);
    EXPECT_TRUE(std::any_of(list->Records.begin(), list->Records.end(), [laps](const auto& record) {
        return record->Qwest == laps;
    })) << "the laps are listed";
    for (int point = 0; point < 6 && director.IsActive(*laps); ++point) {
        engine::SceneObject* at = laps->GetQwestTarget();
        ASSERT_NE(at, nullptr) << point;
        PlaceHero(*hero, at->Position());
    }
    EXPECT_FALSE(director.IsActive(*laps));
    EXPECT_TRUE(game::missions::quests::QwestProfile::QwestStatus().contains("Morning laps"));
    panel.HideQwestInfo();

    // Finished quests stay finished in the next game.
    Shutdown();
    Boot("Game");
    Seconds(1);
    auto& again = GameEventManager::Instance();
    EXPECT_FALSE(again.IsAvailable(*again.FindQwest("First day")));
    EXPECT_FALSE(again.IsAvailable(*again.FindQwest("Morning laps")));
    EXPECT_TRUE(again.IsAvailable(*again.FindQwest("Special delivery")));
}

// Every place of the story can be stood on: the hero put there stays there.
TEST_F(QuestsPlay, EveryStoryPointCanBeStoodOn) {
    Boot("Game");
    Seconds(2);
    engine::SceneObject* hero = World().Find("Player");
    ASSERT_NE(hero, nullptr);
    for (const auto& quest : GameEventManager::Instance().allQwests) {
        std::vector<Vec3> points{quest->StartPosition};
        for (const auto& task : quest->TasksList) {
            if (auto* reach = dynamic_cast<game::missions::tasks::ReachPointTask*>(task.get()))
                points.push_back(reach->PointPosition);
            if (auto* drive = dynamic_cast<game::missions::tasks::DriveToPointTask*>(task.get()))
                points.push_back(drive->PointPosition);
        }
        for (const Vec3 at : points) {
            PlaceHero(*hero, at);
            const Vec3 stood = hero->Position();
            EXPECT_LT(glm::length(engine::Vec2(stood.x - at.x, stood.z - at.z)), 2.0f)
                << quest->Name << " at " << at.x << ", " << at.z;
        }
    }
}

}  // namespace
