// The dialog player: reading dialog texts, typing, going on, the game clock, the queue and the
// story's hooks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/time.h"
#include "engine/store/key_value_store.h"
#include "game/interface/interface_fixture.h"
#include "game/missions/dialogs/dialog.h"
#include "game/missions/dialogs/dialog_manager.h"
#include "game/missions/dialogs/dialog_ports.h"
#include "game/missions/dialogs/play_dialog.h"

namespace {
using game::missions::dialogs::Dialog;
using game::missions::dialogs::DialogFormatError;
using game::missions::dialogs::DialogManager;
using game::missions::dialogs::ParseDialog;

// Writes the dialog with the game's own serialiser, so the player tests feed StartDialog real
// dialog text and need no hand-written JSON. Lines keep the order of the given pairs.
std::string Text(const std::string& name, std::vector<std::pair<std::string, std::string>> lines) {
    Dialog dialog;
    dialog.DialogName = name;
    for (auto& [actor, line] : lines) dialog.Replics.push_back({actor, line});
    return game::missions::dialogs::DialogToJson(dialog);
}

TEST(DialogText, ReadsTheStoryFormatAndRefusesWhatCannotBePlayed) {
    // The SaveDialog field is accepted without being checked here, and colour tags come through as
    // plain parts of the line.
    const Dialog read = ParseDialog(
        R"({"DialogName":"987435","SaveDialog":false,"Replics":[{"Actor":"老周","Replica":"醒啦？"},{"Actor":"红隼","Replica":"<color=#FF8F4D>收到</color>"}]})");
    EXPECT_EQ(read.DialogName, "987435");
    ASSERT_EQ(read.Replics.size(), 2u);
    EXPECT_EQ(read.Replics[0].Actor, "老周");
    EXPECT_EQ(read.Replics[1].Replica, "<color=#FF8F4D>收到</color>");

    // Each text breaks a rule of the format, and each must end in DialogFormatError, so a caller
    // needs to catch only that type for unreadable dialogs.
    const char* bad[] = {
        "",                                                              // nothing
        "{\"DialogName\":\"a\",",                                        // cut short
        "[1,2]",                                                         // not an object
        R"("just words")",                                               // not an object
        R"({"DialogName":"a"})",                                         // no lines at all
        R"({"DialogName":"a","Replics":{"Actor":"x"}})",                 // lines not a list
        R"({"DialogName":"a","Replics":[]})",                            // an empty list
        R"({"Replics":[{"Actor":"x","Replica":"y"}]})",                  // no name
        R"({"DialogName":"","Replics":[{"Actor":"x","Replica":"y"}]})",  // an empty name
        R"({"DialogName":"a","Replics":[{"Actor":"x"}]})",               // a line without words
        R"({"DialogName":"a","Replics":[{"Actor":3,"Replica":"y"}]})",   // a number as speaker
        R"({"DialogName":"a","Replics":["y"]})",                         // a line not an object
    };
    for (const char* text : bad) EXPECT_THROW(ParseDialog(text), DialogFormatError) << text;
}

TEST(DialogText, TypesWholeCharacters) {
    using game::missions::dialogs::FirstLetters;
    using game::missions::dialogs::LetterCount;
    // In UTF-8 each of the two Chinese characters takes three bytes and the "a" takes one. The
    // text has 7 bytes but 3 letters, and cutting by bytes could split a character. A count past
    // the end gives the whole text.
    EXPECT_EQ(LetterCount("醒啦a"), 3u);
    EXPECT_EQ(FirstLetters("醒啦a", 1), "醒");
    EXPECT_EQ(FirstLetters("醒啦a", 2), "醒啦");
    EXPECT_EQ(FirstLetters("醒啦a", 9), "醒啦a");
}

// Puts a running player in the scene and records what it sends through the ports. The frame in the
// constructor lets the manager start before a test body uses it.
class DialogPlayer : public interface_test::InterfaceFixture {
protected:
    DialogPlayer() {
        manager = &Make("Dialogs").Add<DialogManager>();
        // The ports are shared by the whole game, and the callbacks write into this fixture's
        // members.
        auto& ports = game::missions::dialogs::GameDialogPorts();
        ports.TutorialStep = [this](int step) { steps.push_back(step); };
        ports.ClickKnow = [this] { ++tipsDismissed; };
        Frames(1);
    }
    DialogManager* manager = nullptr;
    std::vector<int> steps;
    int tipsDismissed = 0;
};

TEST_F(DialogPlayer, TypesALetterAFrameAndGoesOnAtEachPress) {
    // The game was paused before the dialog: its end still sets the clock going.
    engine::Time::SetTimeScale(0);
    // The first letter is there as soon as StartDialog returns; each later frame adds one more.
    // The frames keep coming although the time scale is 0, so typing does not depend on the game
    // clock.
    ASSERT_TRUE(manager->StartDialog(Text("talk", {{"老周", "醒啦？"}, {"红隼", "<color=#FF8F4D>收到</color>"}})));
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_EQ(manager->Typed(), "醒");
    Frames(1);
    EXPECT_EQ(manager->Typed(), "醒啦");
    EXPECT_FALSE(manager->LineFinished());

    manager->Continue();  // completes the line being typed
    Frames(1);
    EXPECT_EQ(manager->LineIndex(), 0);
    EXPECT_EQ(manager->Typed(), "醒啦？");
    EXPECT_TRUE(manager->LineFinished());

    manager->Continue();  // the next line, which carries a colour and shows at once
    // Typing letter by letter would show half a colour tag on the way, so a line with markup
    // appears whole.
    Frames(2);
    EXPECT_EQ(manager->LineIndex(), 1);
    EXPECT_EQ(manager->Typed(), "<color=#FF8F4D>收到</color>");
    EXPECT_TRUE(manager->Playing());

    // A press on the last finished line ends the dialog. The time scale becomes 1, not the 0 it
    // had before the dialog began.
    manager->Continue();
    Frames(2);
    EXPECT_FALSE(manager->Playing());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(DialogPlayer, AnUnreadableDialogIsLoggedAndNeverPausesTheGame) {
    EXPECT_FALSE(manager->StartDialog(R"({"DialogName":"broken","Replics":[]})"));
    // A name with path steps is refused in the same way as a name that has no dialog. Each of the
    // three refusals logs one error, and the clock keeps its scale of 1.
    EXPECT_FALSE(game::missions::dialogs::PlayDialog("../../save"));
    EXPECT_FALSE(game::missions::dialogs::PlayDialog("no_such_dialog"));
    Frames(2);
    EXPECT_FALSE(manager->Playing());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(errors.size(), 3u);
}

// The dialog being played stays at the front of the queue until it ends. Repeats are therefore
// dropped both for the waiting "second" and for the "first" already playing, leaving two entries,
// with the earlier "y" kept over "z".
TEST_F(DialogPlayer, QueuesDialogsAndDropsARepeatedName) {
    manager->StartDialog(Text("first", {{"a", "x"}}));
    manager->StartDialog(Text("second", {{"a", "y"}}));
    manager->StartDialog(Text("second", {{"a", "z"}}));
    manager->StartDialog(Text("first", {{"a", "w"}}));
    ASSERT_EQ(manager->Queue().size(), 2u);
    EXPECT_EQ(manager->Queue()[1].Replics[0].Replica, "y");

    Frames(1);
    manager->Continue();
    Frames(2);
    ASSERT_EQ(manager->Queue().size(), 1u);
    EXPECT_EQ(manager->Queue()[0].DialogName, "second");
    // The next dialog keeps the game paused.
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    Frames(1);
    EXPECT_EQ(manager->Typed(), "y");
}

TEST_F(DialogPlayer, TheStorysDialogsDriveTheTutorial) {
    // A line of one letter is fully typed at once, so a single press is enough to end the dialog.
    // The assertion inside leaves only this lambda, not the whole test.
    auto play = [this](const std::string& name) {
        manager->StartDialog(Text(name, {{"a", "x"}}));
        Frames(1);
        manager->Continue();
        Frames(2);
        ASSERT_FALSE(manager->Playing()) << name;
    };
    // The story hooks go by the dialog's name, and this one also leaves a 1 in the store under
    // that same name.
    play("987435");
    EXPECT_EQ(store->GetInt("987435"), 1);
    play("3243425");
    EXPECT_EQ(tipsDismissed, 1);
    play("435242");
    play("buy9mm");
    play("12");
    play("12");  // the weapon is equipped only once
    // Six plays give four steps, in the order played. Not every dialog moves the tutorial on, and
    // no step is reported twice.
    EXPECT_EQ(steps, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(store->GetInt("EquipWeapon"), 1);
}

// Uses no fixture, so no manager exists. Instance throws in that state, while PlayDialog turns it
// into a plain false.
TEST(DialogController, WithoutAPlayerInstanceThrows) {
    EXPECT_FALSE(DialogManager::Exists());
    EXPECT_THROW(DialogManager::Instance(), std::exception);
    EXPECT_FALSE(game::missions::dialogs::PlayDialog("987435"));
}

}  // namespace
