// The quality levels, their stored settings, the waiting panel and the settings controls.

#include "engine/ui/widgets/slider.h"
#include "flow_fixture.h"
#include "game/core/flow/quality_controls.h"
#include "game/core/flow/quality_manager.h"
#include "game/core/flow/waiting_panel_controller.h"
#include "game/core/ports.h"
#include "game/core/profile/base_profile.h"

using namespace game::core;

namespace {

class FlowQuality : public flow_test::FlowFixture {
protected:
    // The ports record what reaches the engine side, in call order. Tests compare these lists with
    // the stored values, since a setting can be stored without being applied, or stored in a
    // different form from the one handed over.
    FlowQuality() {
        auto& traffic = GamePorts().Traffic;
        traffic.SetMaxCountVehicles = [this](int count) { vehicles.push_back(count); };
        traffic.SetMaxCountPedestrians = [this](int count) { pedestrians.push_back(count); };
        GamePorts().Camera.SetFarClip = [this](float metres) { farClips.push_back(metres); };
    }
    /// The scene of a game: a waiting panel and then the quality manager.
    QualityManager& MakeScene() {
        // The controller sits on the canvas, which stays active, and not on the panel it shows and
        // hides: an inactive controller could not run the deferred switch. The manager returned
        // has not started yet; callers run a frame for that.
        auto& canvas = world.CreateObject("Canvas");
        auto& panel = canvas.AddChild("WaitingPanel");
        panel.SetActive(false);
        waiting = &canvas.Add<WaitingPanelController>();
        waiting->PanelWaiting = engine::Ref<engine::SceneObject>(panel);
        return world.CreateObject("Quality").Add<QualityManager>();
    }
    std::vector<int> vehicles, pedestrians;
    std::vector<float> farClips;
    WaitingPanelController* waiting = nullptr;
};

TEST_F(FlowQuality, TheFirstStartMovesToHighOnceAndLaterStartsKeepWhatIsStored) {
    // Stores level 9 without applying it, so the 650 seen in farClips later must come from the
    // manager's start.
    QualityManager::ChangeQuality(9, false);  // the benchmark's choice
    MakeScene();
    Frame();
    EXPECT_EQ(store->GetInt("bFirstInQuality"), 1);
    EXPECT_EQ(QualityManager::QualityLevel(), 8);
    EXPECT_EQ(QualityManager::FarClipPlane(), 450);
    // A switch is applied two frames after it is asked for, so the first frame alone is not enough
    // to see either value.
    Frames(3);
    // Both applies ran behind the panel: first the stored Ultra, then High.
    EXPECT_EQ(farClips, (std::vector<float>{650, 450}));

    // The second world gets the same store, where bFirstInQuality is already 1. The start
    // therefore keeps Mid (7, 250) and does not move to High, and one apply is expected instead of
    // two.
    world.Quit();
    engine::World next(clock);
    store->Attach(next);
    farClips.clear();
    QualityManager::ChangeQuality(QualityLvls::Mid, false);
    next.CreateObject("Canvas").Add<WaitingPanelController>();
    next.CreateObject("Quality").Add<QualityManager>();
    next.RunFrame(1.0f / 60);
    next.RunFrame(1.0f / 60);
    next.RunFrame(1.0f / 60);
    EXPECT_EQ(QualityManager::QualityLevel(), 7);
    EXPECT_EQ(farClips, std::vector<float>{250});
    next.Quit();
}

TEST_F(FlowQuality, LevelsByNumberFallBackToLow) {
    // Each entry is the number asked for, then the level and far clip expected. 6 to 9 stand for
    // themselves; 5, 10 and -1 all end at level 6 with a far clip of 100.
    const std::pair<int, std::pair<int, int>> cases[] = {{5, {6, 100}}, {6, {6, 100}},  {7, {7, 250}}, {8, {8, 450}},
                                                         {9, {9, 650}}, {10, {6, 100}}, {-1, {6, 100}}};
    for (const auto& [asked, expected] : cases) {
        QualityManager::ChangeQuality(asked, false);
        EXPECT_EQ(QualityManager::QualityLevel(), expected.first) << asked;
        EXPECT_EQ(QualityManager::FarClipPlane(), expected.second) << asked;
    }
    EXPECT_TRUE(farClips.empty()) << "nothing reaches the engine without setNow";
}

TEST_F(FlowQuality, ALevelOutsideTheFourOnlyLogs) {
    QualityManager::ChangeQuality(QualityLvls::Ultra, false);
    int raised = 0;
    engine::Object listener;
    QualityManager::UpdateQuality().Add(listener, [&] { ++raised; });
    // The cast selects the overload for QualityLvls. A plain 7 would mean the Mid level, but 7 as
    // a QualityLvls is none of the four, so the call logs it, keeps level 9 and raises no event,
    // even with setNow true.
    QualityManager::ChangeQuality(static_cast<QualityLvls>(7), true);
    EXPECT_TRUE(Logged("ChangeQuality:7"));
    EXPECT_EQ(QualityManager::QualityLevel(), 9);
    EXPECT_EQ(raised, 0);
    QualityManager::ChangeQuality(QualityLvls::Low, false);
    EXPECT_TRUE(Logged("ChangeQuality:Low"));
    // The count is 1 although setNow is false: listeners hear of a stored change whether or not it
    // is applied.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(QualityManager::QualityLvl(), QualityLvls::Low);
}

TEST_F(FlowQuality, TrafficCountsAreStoredClampedButHandedOverAsAsked) {
    // The stored count is held to 3 to 10, so 12 is stored as 10 and 1 as 3, while the traffic
    // port receives the raw 12 and 1.
    QualityManager::SetCountVehicles(12);
    QualityManager::SetCountPedestrians(1);
    EXPECT_EQ(QualityManager::CountVehicles(), 10);
    EXPECT_EQ(QualityManager::CountPedestrians(), 3);
    EXPECT_EQ(vehicles, std::vector<int>{12});
    EXPECT_EQ(pedestrians, std::vector<int>{1});

    // Low overwrites both counts with 3; a later level keeps them until the player moves the slider.
    QualityManager::SetCountVehicles(8);
    QualityManager::ChangeQuality(QualityLvls::Low, false);
    EXPECT_EQ(QualityManager::CountVehicles(), 3);
    EXPECT_EQ(QualityManager::CountPedestrians(), 3);
    // Ultra does not bring back the 8 set before Low: the count that Low replaced is not
    // remembered.
    QualityManager::ChangeQuality(QualityLvls::Ultra, false);
    EXPECT_EQ(QualityManager::CountVehicles(), 3);
}

TEST_F(FlowQuality, AMissingOrFailingTrafficIsIgnored) {
    GamePorts().Traffic.SetMaxCountVehicles = [](int) { throw engine::Error("TrafficManager is not initialized"); };
    // A thrown int passes by handlers for std::exception, so this holds only if the setter catches
    // everything. The count must be stored in spite of the failure.
    GamePorts().Traffic.SetMaxCountPedestrians = [](int) { throw 7; };  // not even a std::exception
    EXPECT_NO_THROW(QualityManager::SetCountVehicles(6));
    EXPECT_NO_THROW(QualityManager::SetCountPedestrians(6));
    EXPECT_EQ(QualityManager::CountVehicles(), 6);
    EXPECT_EQ(QualityManager::CountPedestrians(), 6);
    // An empty port is a separate case from a throwing one: there is no function to call, and 4
    // must still be stored.
    GamePorts().Traffic.SetMaxCountPedestrians = nullptr;
    EXPECT_NO_THROW(QualityManager::SetCountPedestrians(4));
    EXPECT_EQ(QualityManager::CountPedestrians(), 4);
}

TEST_F(FlowQuality, WithoutAManagerInstanceThrows) {
    // The exception is caught by hand because the message is checked as well as the type.
    try {
        QualityManager::Instance();
        FAIL() << "no exception";
    } catch (const engine::Error& error) {
        EXPECT_STREQ(error.what(), "QualityManager is not initialized");
    }
}

TEST_F(FlowQuality, TheWaitingPanelStaysTenFramesAndTheSwitchRunsTwoFramesLater) {
    MakeScene();
    // The manager's start shows the panel and queues applies of its own. They must be finished and
    // cleared, or their values and panel time would mix with the switch under test.
    Frames(5);  // the start's applies are over
    farClips.clear();
    // Counting frames from here: the panel shows at once, the far clip arrives in frame 2, the
    // panel is still up after frame 9 (2 + 7), and frame 10 hides it and sets the timer back to 0.
    QualityManager::ChangeQuality(QualityLvls::Mid, true);
    EXPECT_TRUE(waiting->PanelWaiting->ActiveSelf());
    EXPECT_TRUE(farClips.empty());
    EXPECT_EQ(QualityManager::FarClipPlane(), 250) << "stored at once";
    Frame();
    EXPECT_TRUE(farClips.empty());
    Frame();
    EXPECT_EQ(farClips, std::vector<float>{250});
    Frames(7);
    EXPECT_TRUE(waiting->PanelWaiting->ActiveSelf());
    Frame();
    EXPECT_FALSE(waiting->PanelWaiting->ActiveSelf());
    EXPECT_EQ(waiting->timer, 0);
}

TEST_F(FlowQuality, AnInactiveWaitingPanelIsPassedOverAndWithoutOneOnlyTheEngineWaits) {
    // First in the scene, but inactive: it could not run the deferred switch.
    auto& hidden = world.CreateObject("HiddenCanvas");
    hidden.SetActive(false);
    auto& hiddenController = hidden.Add<WaitingPanelController>();
    hiddenController.PanelWaiting = engine::Ref<engine::SceneObject>(hidden.AddChild("WaitingPanel"));
    int raised = 0;
    engine::Object listener;
    QualityManager::UpdateQuality().Add(listener, [&] { ++raised; });

    // With no active panel to wait behind, the level, the far clip, the traffic count and the
    // event all still go through. Only the far clip for the camera port is held back, and one
    // error line says why.
    QualityManager::SetQuality(7, 250, true);
    // ASSERT rather than EXPECT, because the next line indexes errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no waiting panel"), std::string::npos) << errors[0];
    EXPECT_EQ(QualityManager::QualityLevel(), 7);
    EXPECT_EQ(QualityManager::FarClipPlane(), 250);
    EXPECT_EQ(pedestrians.size(), 1u);
    EXPECT_EQ(raised, 1);
    Frames(3);
    EXPECT_TRUE(farClips.empty());

    // The registered controller is gone; the active one is found, not the inactive one before it.
    auto& shown = world.CreateObject("Canvas").Add<WaitingPanelController>();
    auto& last = world.CreateObject("LastCanvas").Add<WaitingPanelController>();
    // Destroying the later controller leaves no registered one while an active one still exists,
    // so the next switch has to search the scene. The hidden controller was created first and must
    // not be picked.
    world.DestroyImmediate(last.Owner());
    errors.clear();
    QualityManager::SetQuality(8, 450, true);
    Frames(3);
    EXPECT_EQ(farClips, std::vector<float>{450});
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(WaitingPanelController::Instance(), &shown);
}

TEST_F(FlowQuality, TheCameraClipSetsOnlyTheFarClipAndNoEvent) {
    auto& manager = MakeScene();
    Frames(5);
    farClips.clear();
    int raised = 0;
    engine::Object listener;
    QualityManager::UpdateQuality().Add(listener, [&] { ++raised; });
    // The fraction is cut, not rounded: 333.9 becomes 333 both for the camera and in the store. No
    // frame runs before the check, so this path does not wait behind the panel as a quality switch
    // does.
    manager.ChangeCameraCliping(333.9f);
    EXPECT_EQ(farClips, std::vector<float>{333});
    EXPECT_EQ(QualityManager::FarClipPlane(), 333);
    EXPECT_EQ(raised, 0);
}

TEST_F(FlowQuality, TheButtonsAndTheSliderFollowTheStoredSettings) {
    auto& row = world.CreateObject("Quality");
    QualityButton* buttons[4];
    for (int level = 0; level < 4; ++level) {
        auto& object = row.AddChild("Level" + std::to_string(level));
        auto& on = object.AddChild("On");
        auto& off = object.AddChild("Off");
        auto& button = object.Add<QualityButton>();
        // The loop index is also the enum value, so buttons[1] is Mid and buttons[2] is High in
        // the checks below.
        button.QualityLvl = static_cast<QualityLvls>(level);
        button.OnStateObject = engine::Ref<engine::SceneObject>(on);
        button.OffStateObject = engine::Ref<engine::SceneObject>(off);
        buttons[level] = &button;
    }
    auto& distance = world.CreateObject("Distance");
    // The slider must exist before QualitySlider is added: nothing here assigns it, and no frame
    // runs, so the control has to find it and set its range while being added.
    auto& slider = distance.AddChild("Slider").Add<engine::Slider>();
    auto& far = distance.Add<QualitySlider>();
    slider.OnValueChanged.Add(far, [&far](float value) { far.ChangeValue(value); });  // as the settings panel binds it
    EXPECT_FLOAT_EQ(slider.MinValue(), 100);
    EXPECT_FLOAT_EQ(slider.MaxValue(), 650);

    buttons[2]->SetQualityLvl();  // High, stored only: the menu has no quality manager
    for (int level = 0; level < 4; ++level) {
        EXPECT_EQ(buttons[level]->OnStateObject->ActiveSelf(), level == 2) << level;
        EXPECT_EQ(buttons[level]->OffStateObject->ActiveSelf(), level != 2) << level;
    }
    // The button never touches the slider. The slider moves to 450 because both follow the stored
    // quality.
    EXPECT_FLOAT_EQ(slider.Value(), 450);
    // The far clip is stored as a whole number, so 512.7 is cut to 512.
    far.ChangeValue(512.7f);
    EXPECT_EQ(QualityManager::FarClipPlane(), 512);
    EXPECT_TRUE(farClips.empty());

    // A slider that applies at once needs a manager.
    far.ApplyNow = true;
    EXPECT_THROW(far.ChangeValue(300), engine::Error);

    // A disabled button keeps listening (from creation to destruction), so it is right when shown
    // again. The applying slider follows too without calling back into the missing manager.
    buttons[1]->SetEnabled(false);
    EXPECT_NO_THROW(QualityManager::ChangeQuality(QualityLvls::Mid, false));
    EXPECT_TRUE(buttons[1]->OnStateObject->ActiveSelf());
    EXPECT_FALSE(buttons[2]->OnStateObject->ActiveSelf());
    EXPECT_FLOAT_EQ(slider.Value(), 250);
}

TEST_F(FlowQuality, ASliderlessFarClipControlIsInert) {
    auto& far = world.CreateObject("Distance").Add<QualitySlider>();
    // Without a Slider child the reference stays empty, and the change event below still reaches
    // the control, which must do nothing with it.
    EXPECT_FALSE(far.slider);
    EXPECT_NO_THROW(QualityManager::ChangeQuality(QualityLvls::Mid, false));
}

}  // namespace
