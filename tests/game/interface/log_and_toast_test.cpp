// The message log's pacing and the toast's real-time clock.

#include <algorithm>

#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "game/core/flow/gameplay_utils.h"
#include "game/interface/log/in_game_log_manager.h"
#include "game/interface/panels/dialog_mgr.h"
#include "interface_fixture.h"

namespace {
using game::interface::InGameLogManager;
using game::interface::MessageType;

class MessageLog : public interface_test::InterfaceFixture {
protected:
    // Makes a log that is its own panel. The life of 10 s outlasts the four seconds of the pacing
    // test, so lines leave there only because of the limit on their number.
    InGameLogManager& MakeLog() {
        auto& panel = Make("Log");
        panel.Add<engine::RectTransform>();
        auto& log = panel.Add<InGameLogManager>();
        log.InGameLogPanel = engine::Ref<engine::SceneObject>(panel);
        log.StartedShowTime = 0.5f;
        log.MessageLifeTime = 10;
        return log;
    }
};

TEST_F(MessageLog, FivePickupsAtOnceShowOneLineAtATimeAndNeverMoreThanThree) {
    auto& log = MakeLog();
    for (int i = 1; i <= 5; ++i) log.RegisterNewMessage(MessageType::Money, std::to_string(i * 100));
    // No frame has run yet: registering only queues, and lines appear during frames.
    EXPECT_EQ(log.WaitingCount(), 5);
    int most = 0, previous = 0;
    std::vector<int> shownAfter;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        Frames(1);
        most = std::max(most, log.ShownCount());
        // Counts every line that has left the queue, including those removed since. ShownCount
        // could not serve here, as it stops growing at the limit.
        const int shownSoFar = 5 - log.WaitingCount();
        EXPECT_LE(shownSoFar - previous, 1) << "two lines came in one frame";
        previous = shownSoFar;
    }
    EXPECT_EQ(log.WaitingCount(), 0);
    EXPECT_EQ(most, 3) << "the log keeps MaxMessageCount - 1 lines";
    // The newest three remain, in order.
    EXPECT_EQ(log.ShownTexts(), (std::deque<std::string>{"300 金币", "400 金币", "500 金币"}));
}

TEST_F(MessageLog, APausedGameNeitherShowsNorExpiresLines) {
    auto& log = MakeLog();
    log.MessageLifeTime = 1;
    log.RegisterNewMessage(MessageType::Gems, "5");
    // Two frames bring up the first line. The second message is registered afterwards and is still
    // waiting when the pause begins.
    Frames(2);
    ASSERT_EQ(log.ShownCount(), 1);
    log.RegisterNewMessage(MessageType::Gems, "6");
    game::core::GameplayUtils::PauseGame();
    // Five seconds of frames are far beyond the life of 1 s, so only the stopped game time keeps
    // the line on screen and the other one queued.
    Seconds(5);
    EXPECT_EQ(log.ShownCount(), 1);
    EXPECT_EQ(log.WaitingCount(), 1);
    game::core::GameplayUtils::ResumeGame();
    // Enough game time for the first line to expire and for the second to appear and expire too.
    Seconds(3);
    EXPECT_EQ(log.ShownCount(), 0);
    EXPECT_EQ(log.WaitingCount(), 0);
}

TEST_F(MessageLog, EachKindHasItsPatternAndColour) {
    auto& log = MakeLog();
    // Registering returns the finished text at once, before the line is shown.
    EXPECT_EQ(log.RegisterNewMessage(MessageType::QuestFailed, "码头疑云"), "'码头疑云' 失败!");
    EXPECT_EQ(log.RegisterNewMessage(MessageType::Collect, "7"), "+7");
    EXPECT_EQ(log.RegisterNewMessage(MessageType::DailyBonus, "!"), "领取成功!");
    EXPECT_EQ(game::interface::MessageColor(MessageType::QuestFailed), engine::Vec4(1, 0, 0, 1));
    Frames(2);
    // The line becomes a child of the log's object only once frames have run.
    auto* line = log.Owner().Child(0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetInChildren<engine::Text>(true)->Color(), engine::Vec4(1, 0, 0, 1));
}

// No log is made here, so one registered by an earlier test must not survive that test's teardown.
TEST_F(MessageLog, WritingWithoutALogThrowsItsText) {
    try {
        InGameLogManager::Instance();
        FAIL() << "no log is registered";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "InGameLogManager is not initialized");
    }
}

class Toast : public interface_test::InterfaceFixture {};

TEST_F(Toast, HidesAfterTwoAndAHalfSecondsAlsoInPauseAndASecondOneStartsAgain) {
    auto& root = Make("Toast");
    auto& pill = root.AddChild("Pill");
    auto& words = pill.AddChild("Text");
    words.Add<engine::RectTransform>();
    auto& toast = root.Add<game::interface::DialogMgr>();
    toast.dialog = engine::Ref<engine::SceneObject>(pill);
    toast.info = engine::Ref<engine::Text>(words.Add<engine::Text>());
    ASSERT_EQ(game::interface::DialogMgr::Instance(), &toast);
    // With game time stopped, the seconds below pass in real time only.
    game::core::GameplayUtils::PauseGame();
    toast.ShowDialog("暂无广告");
    Seconds(1.5);
    toast.ShowDialog("购买成功");
    // 3.5 s after the first toast. Had its timer gone on, the pill would have closed 1 s into the
    // second one.
    Seconds(2.0);
    EXPECT_TRUE(pill.ActiveSelf()) << "the second toast counts its own 2.5 s";
    EXPECT_EQ(toast.info->Content(), "购买成功");
    // 2.6 s after the second toast, just past its 2.5 s.
    Seconds(0.6);
    EXPECT_FALSE(pill.ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "a toast does not start the clock unless asked";
    // The second argument asks the toast to start game time again, which takes the scale from 0 to
    // 1.
    toast.ShowDialog("继续", true);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    game::core::GameplayUtils::ResumeGame();
}

}  // namespace
