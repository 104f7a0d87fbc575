// The training hints: when they show, what ends them, the game clock, and what is remembered.

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "game/core/profile/base_profile.h"
#include "game/interface/interface_fixture.h"
#include "game/missions/hints/training_base.h"
#include "game/missions/hints/training_manager.h"

namespace {
namespace gh = game::missions::hints;

// The pointers below stay null until Build has run, so each test calls Build before it touches the
// manager, a hint or a button.
class Hints : public interface_test::InterfaceFixture {
protected:
    /// A manager with a panel, and an element for each hint (active unless said otherwise).
    void Build() {
        // The message text is a child of the panel, and the panel starts switched off, as no hint
        // is up yet.
        auto& panel = Make("TrainingPanel");
        message = &panel.AddChild("Message").Add<engine::Text>();
        panel.SetActive(false);
        auto& root = Make("Hints");
        manager = &root.Add<gh::TrainingManager>();
        manager->TrainingPanel = engine::Ref<engine::SceneObject>(panel);
        manager->MessageText = engine::Ref<engine::Text>(*message);
        // With no start delay, only the ten second gap is left before the first hint: nothing
        // shows at 9.5 s, Rope shows by 10.5 s.
        manager->TimeToStartTrainings = 0;
        manager->TimeBetweenTrainings = 10;
        rope = &Hint<gh::TrainingBase>(root, "Rope", ropeButton);
        car = &Hint<gh::TrainingBase>(root, "Car", carButton);
        // Hint leaves each button active, so this one is switched off by hand. Turning it on later
        // is the activation that queues the car hint.
        carButton->Owner().SetActive(false);
        // The two lists give two ways into the queue: the rope hint is offered from the start, the
        // car hint once its button becomes active.
        manager->StartTrainings = {engine::Ref<gh::TrainingBase>(*rope)};
        manager->OnActiveTrainings = {engine::Ref<gh::TrainingBase>(*car)};
    }
    // Adds a hint of type Kind under root, with a button of its own for it to point at. The button
    // comes back through the element reference so that a test can switch it on and off. The name
    // also becomes TrainingName, the value that CompletedTrainingsArray stores.
    template <class Kind>
    Kind& Hint(engine::SceneObject& root, const char* name, engine::RectTransform*& element) {
        element = &Make(std::string(name) + "Button").Add<engine::RectTransform>();
        auto& hint = root.AddChild(name).Add<Kind>();
        hint.TrainingName = name;
        hint.ObjectDescription = std::string(name) + " hint";
        hint.ObjectForActive = engine::Ref<engine::RectTransform>(*element);
        return hint;
    }
    // Gives "none" when there is no current hint, so a test can compare one string and never
    // follows a null pointer.
    std::string Shown() const { return manager->Current() ? manager->Current()->TrainingName : std::string("none"); }

    gh::TrainingManager* manager = nullptr;
    engine::Text* message = nullptr;
    gh::TrainingBase* rope = nullptr;
    gh::TrainingBase* car = nullptr;
    engine::RectTransform* ropeButton = nullptr;
    engine::RectTransform* carButton = nullptr;
};

TEST_F(Hints, OneAtATimeTenSecondsApartPausingUntilATapAndNeverAgain) {
    Build();
    Seconds(9.5);
    EXPECT_EQ(Shown(), "none") << "10 s of real time first";
    Seconds(1);
    ASSERT_EQ(Shown(), "Rope");
    EXPECT_EQ(message->Content(), "Rope hint");
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "a tap hint pauses the game";

    // The car's button shows while the rope hint is up: queued, and its activation counts.
    Seconds(3);
    // Switched on while the rope hint holds the time scale at 0, so queuing must not depend on the
    // game clock running.
    carButton->Owner().SetActive(true);
    Seconds(2);
    manager->ClickOnBlockerPanel();
    EXPECT_EQ(Shown(), "none");
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // The gap counts from the tap and not from the button's activation. The button came on 2 s
    // before the tap, so counting from there would give 11.5 s by now and the car hint would
    // already be up.
    Seconds(9.5);
    EXPECT_EQ(Shown(), "none") << "10 s after the rope hint's end";
    Seconds(1);
    EXPECT_EQ(Shown(), "Car");
    manager->CompleteThisTraining();

    // Both are remembered: the rope's button showing again queues nothing that shows.
    EXPECT_EQ(game::core::BaseProfile::ResolveArray<std::string>("CompletedTrainingsArray"),
              (std::vector<std::string>{"Rope", "Car"}));
    // The button is still active from Build, so it has to go off first for the next line to count
    // as a new activation.
    ropeButton->Owner().SetActive(false);
    ropeButton->Owner().SetActive(true);
    Seconds(12);
    EXPECT_EQ(Shown(), "none");
    EXPECT_EQ(manager->Queued(), 0u);
}

TEST_F(Hints, AnInputHintLetsTheGameRunAndIgnoresTaps) {
    Build();
    auto& root = manager->Owner();
    engine::RectTransform* jumpButton = nullptr;
    auto& jump = Hint<gh::TrainingInput>(root, "Jump", jumpButton);
    jump.TestableAxis = {{"Jump", 0.3f, false, true}};
    // Replaces the list from Build before any time passes, so Jump takes the place of Rope as the
    // first hint.
    manager->StartTrainings = {engine::Ref<gh::TrainingBase>(jump)};
    Seconds(10.5);
    ASSERT_EQ(Shown(), "Jump");
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(jump.GetContinueMessage(), "Try it yourself to continue");
    // The same call ended the rope hint in the test above; for an input hint it must leave the
    // current hint in place.
    manager->ClickOnBlockerPanel();
    EXPECT_EQ(Shown(), "Jump");
    manager->CompleteThisTraining();
    EXPECT_EQ(Shown(), "none");
}

TEST_F(Hints, SkippingStopsThemAndTheToggleBringsThemAllBack) {
    // Written before the manager is built, so the rope hint counts as completed from the first
    // frame on.
    game::core::BaseProfile::StoreLastElementOfArray(std::string("Rope"), "CompletedTrainingsArray");
    Build();
    // No count can be -1, so reading 1 later proves that the handler ran and was given the count.
    int skippedWith = -1;
    gh::TrainingManager::SkipTrainingEvent = [&](int completed) { skippedWith = completed; };
    Frames(1);
    EXPECT_EQ(gh::TrainingManager::CompleteTrainingsCount(), 1);
    manager->SkipTraining();
    EXPECT_EQ(skippedWith, 1);
    EXPECT_TRUE(game::core::BaseProfile::SkipTraining());
    // Without the skip this activation would queue the car hint, and 12 s are more than the ten
    // second gap.
    carButton->Owner().SetActive(true);
    Seconds(12);
    EXPECT_EQ(Shown(), "none");

    auto& toggle = Make("Toggle").Add<gh::TrainingToggle>();
    // Off, then on. After the pair the skip flag is down and the list of completed hints is empty,
    // which also sets the count back to 0.
    toggle.ToggleAction(false);
    toggle.ToggleAction(true);
    EXPECT_FALSE(game::core::BaseProfile::SkipTraining());
    EXPECT_EQ(gh::TrainingManager::CompleteTrainingsCount(), 0);
    EXPECT_TRUE(game::core::BaseProfile::ResolveArray<std::string>("CompletedTrainingsArray").empty());
    // The rope hint, completed before, shows once more when its button shows again.
    ropeButton->Owner().SetActive(false);
    ropeButton->Owner().SetActive(true);
    Seconds(10.5);
    EXPECT_EQ(Shown(), "Rope");
}

}  // namespace
