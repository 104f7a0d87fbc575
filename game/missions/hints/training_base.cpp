/*
 * Gives each kind of hint its way to begin and to end, while the manager decides when. The manager
 * calls StartTraining once the panel is up, and EndTraining goes back through TrainingEnd, which
 * records and hides the hint. The tap kind ends from the panel's click, the input kind from its
 * own frame loop, and the off-scene kind only adds its registration with the manager.
 */
#include "game/missions/hints/training_base.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/controls/panels/controls.h"
#include "game/core/flow/gameplay_utils.h"
#include "game/missions/hints/training_manager.h"

namespace game::missions::hints {

std::string TrainingBase::GetContinueMessage() const { return "Tap anywhere to continue."; }

void TrainingBase::StartTraining() {
    // Remembers whether this hint did the pausing, so that a game paused by something else stays
    // paused when the hint ends.
    timeWasFreezed = false;
    if (!core::GameplayUtils::OnPause()) {
        core::GameplayUtils::PauseGame();
        timeWasFreezed = true;
    }
}

void TrainingBase::EndTraining() {
    if (timeWasFreezed) core::GameplayUtils::ResumeGame();
    timeWasFreezed = false;
    if (auto* manager = TrainingManager::Instance()) manager->TrainingEnd();
}

void TrainingBase::ClickOnPanel() { EndTraining(); }

std::string TrainingInput::GetContinueMessage() const { return "Try it yourself to continue"; }

void TrainingInput::StartTraining() { shown = true; }

void TrainingInput::ClickOnPanel() {}

void TrainingInput::EndTraining() {
    shown = false;
    // Progress is cleared so that a hint shown again starts from zero.
    for (auto& test : TestableAxis) {
        test.CurrentHoldTime = 0;
        test.TestComplete = false;
    }
    if (auto* manager = TrainingManager::Instance()) manager->TrainingEnd();
}

void TrainingInput::OnFrame() {
    if (!shown) return;
    for (auto& test : TestableAxis) {
        if (test.TestComplete) continue;
        bool used = false;
        if (test.IsButton) {
            used = controls::Controls::GetButton(test.AxisName);
        } else {
            float value = controls::Controls::GetAxis(test.AxisName);
            if (test.CanBeNegative) value = std::abs(value);
            used = value > 0;
        }
        if (!used) continue;
        // Time adds up over separate presses, since a release skips the frame without a reset:
        // with HoldTime 0.5, two presses of 0.3 s complete the test.
        test.CurrentHoldTime += engine::Time::DeltaTime();
        if (test.CurrentHoldTime >= test.HoldTime) test.TestComplete = true;
    }
    // An empty list counts as complete, so a hint without controls ends on the first frame after
    // it is shown.
    const bool all =
        std::all_of(TestableAxis.begin(), TestableAxis.end(), [](const TestAxis& test) { return test.TestComplete; });
    if (all) EndTraining();
}

void TrainingOffSceneObject::OnStart() {
    if (auto* manager = TrainingManager::Instance()) manager->InitOffSceneTraining(*this);
    StartRoutine(ReportWhenActive());
}

engine::Routine TrainingOffSceneObject::ReportWhenActive() {
    // Real time passes in a paused game too. The element may have been active before the hint was
    // registered, so its activation is reported once more here; the queue ignores a duplicate.
    co_await engine::RealSeconds{0.5f};
    if (!ObjectForActive || !ObjectForActive->Owner().ActiveInHierarchy()) co_return;
    auto* manager = TrainingManager::Instance();
    auto* tracker = ObjectForActive->Owner().Get<TrainingObjectTracker>();
    if (manager && tracker) manager->TrackedObjectActivated(*tracker);
}

}  // namespace game::missions::hints
