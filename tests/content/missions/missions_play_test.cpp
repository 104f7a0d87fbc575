// Dialogs, hints and achievements in the real game: the menu's achievement list, the first dialog
// typed over the street and gone on with Space, the rope's hint tried with E, an achievement popping up at a real
// level-up, and the pause screen's list. Pictures go to $KESTREL_PICTURE_DIR as missions-*.png.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input_injector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/missions/dialogs/dialog_manager.h"
#include "game/missions/dialogs/play_dialog.h"
#include "tests/play/playtest.h"

namespace {
using game::missions::dialogs::DialogManager;

class MissionsPlay : public play::Playtest {
protected:
    engine::SceneObject* Find(const std::string& path) { return World().Find(path); }
    bool Shown(const std::string& path) {
        auto* object = Find(path);
        return object && object->ActiveInHierarchy();
    }
    void Press(const std::string& path) {
        auto* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->ActiveInHierarchy()) << path;
        const auto corners = object->Get<engine::RectTransform>()->WorldCorners();
        const engine::Vec2 middle((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
        Game().Injector().TouchDown(1, middle);
        Frames(1);
        Game().Injector().TouchUp(1, middle);
        Frames(1);
    }
    template <class F>
    bool Within(double limit, F&& done) {
        for (int frame = 0; frame <= static_cast<int>(limit * 60); ++frame) {
            if (done()) return true;
            Frames(1);
        }
        return false;
    }
    std::string TextOf(const std::string& path) {
        auto* object = Find(path);
        auto* text = object ? object->Get<engine::Text>() : nullptr;
        return text ? text->Content() : "(none: " + path + ")";
    }
    std::size_t ActiveRows(const std::string& holder) {
        auto* object = Find(holder);
        std::size_t rows = 0;
        if (object)
            for (auto* child : object->Children()) rows += child->ActiveSelf() ? 1 : 0;
        return rows;
    }
};

TEST_F(MissionsPlay, ADialogTypesOverTheStreetAndAnAchievementPopsUpAndIsListed) {
    Boot({}, true);
    ASSERT_TRUE(Within(10, [&] { return World().ActiveScene() == "Menu"; }));
    Frames(30);
    Press("Canvas/MainPanel/Actions/Achievements");
    Frames(20);
    const std::string menuRows = "Canvas/AchievementsPanel/Card/Viewport/List/Scroll/Viewport/Content";
    EXPECT_EQ(ActiveRows(menuRows), 11u) << "every achievement has a row in the menu";
    SavePicture("missions-menu-achievements");
    Press("Canvas/AchievementsPanel/Card/Back");
    Frames(10);
    Press("Canvas/MainPanel/Actions/Play");
    ASSERT_TRUE(Within(10, [&] { return World().ActiveScene() == "Game"; }));
    Seconds(2);

    // The story's first dialog, as a quest hands it over by name.
    ASSERT_TRUE(game::missions::dialogs::PlayDialog("987435"));
    Frames(8);
    EXPECT_TRUE(Shown("UI/Canvas/DialogPanel"));
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "the game waits while they talk";
    EXPECT_EQ(TextOf("UI/Canvas/DialogPanel/Box/Actor"), "老周");
    SavePicture("missions-dialog-typing");
    Seconds(2);
    SavePicture("missions-dialog");
    auto& dialogs = DialogManager::Instance();
    for (int press = 0; press < 12 && dialogs.Playing(); ++press) {
        Tap("Space");
        Frames(3);
    }
    EXPECT_FALSE(dialogs.Playing());
    Frames(10);
    EXPECT_FALSE(Shown("UI/Canvas/DialogPanel"));
    EXPECT_TRUE(Shown("UI/Canvas/Game"));
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(game::core::BaseProfile::Store().GetInt("987435"), 1);

    // Then the rope's hint, over the running game, until the rope is tried with E.
    ASSERT_TRUE(Within(6, [&] { return Shown("UI/Canvas/TrainingPanel"); }));
    EXPECT_NE(TextOf("UI/Canvas/TrainingPanel/Card/Message").find("钩索"), std::string::npos);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    SavePicture("missions-hint-rope");
    Game().Injector().PressKey("E");
    Seconds(0.5);
    Game().Injector().ReleaseKey("E");
    Frames(5);
    EXPECT_FALSE(Shown("UI/Canvas/TrainingPanel"));
    // The parked car by the door is in reach: its hint follows, pausing until a tap.
    if (Within(4, [&] { return Shown("UI/Canvas/TrainingPanel"); })) {
        EXPECT_NE(TextOf("UI/Canvas/TrainingPanel/Card/Message").find("上车"), std::string::npos);
        EXPECT_EQ(engine::Time::TimeScale(), 0);
        SavePicture("missions-hint-car");
        Press("UI/Canvas/TrainingPanel");
        EXPECT_FALSE(Shown("UI/Canvas/TrainingPanel"));
        EXPECT_EQ(engine::Time::TimeScale(), 1);
    }
    Seconds(2);

    // A real level-up to 20 completes the level achievement.
    game::core::PlayerInfoManager::SetLevel(20);
    Frames(5);
    ASSERT_TRUE(Shown("UI/Canvas/AchievementPopUp"));
    EXPECT_EQ(TextOf("UI/Canvas/AchievementPopUp/AchevmentNameText"), "湾区老手");
    EXPECT_TRUE(Shown("UI/Canvas/AchievementPopUp/Picture"));
    SavePicture("missions-achievement-popup");
    Seconds(4);
    EXPECT_FALSE(Shown("UI/Canvas/AchievementPopUp")) << "the pop-up hides itself";

    // The pause screen lists them, the level's done.
    Press("UI/Canvas/Game/Hud/PauseButton");
    Press("UI/Canvas/Pause/Column/AchievementsTab");
    Frames(20);
    const std::string gameRows = "UI/Canvas/Pause/Pages/Achievements/Card/Viewport/List/Scroll/Viewport/Content";
    EXPECT_EQ(ActiveRows(gameRows), 11u);
    SavePicture("missions-pause-achievements");

    // The settings' switch of the hints: off skips them, on again brings every one back.
    Press("UI/Canvas/Pause/Column/SettingsTab");
    Frames(10);
    const std::string hintsSwitch = "UI/Canvas/Pause/Pages/SettingsPanel/AutoAim/HintsToggle";
    Press(hintsSwitch);
    EXPECT_TRUE(game::core::BaseProfile::SkipTraining());
    SavePicture("missions-settings-hints-off");
    Press(hintsSwitch);
    EXPECT_FALSE(game::core::BaseProfile::SkipTraining());
    EXPECT_TRUE(game::core::BaseProfile::ResolveArray<std::string>("CompletedTrainingsArray").empty());
    Press("UI/Canvas/Pause/Column/Resume");
    Frames(10);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

}  // namespace
