#pragma once
// Training hints: a panel with a description and a line that tells how to go on, and pointers
// framed round the interface element the hint is about. Three kinds:
//   TrainingBase            pauses the game until the player taps anywhere;
//   TrainingInput           lets the game run until the player has used the given controls;
//   TrainingOffSceneObject  a hint that registers itself when its element appears (built with
//                           the element rather than with the manager).
// Each hint is shown once: its name is kept in the save when it ends.

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class RectTransform;
}

namespace game::missions::hints {

class TrainingBase : public engine::Component {
public:
    /// The key stored when the hint is completed.
    std::string TrainingName;
    /// The element the hint points at; its activation queues the hint.
    engine::Ref<engine::RectTransform> ObjectForActive;
    std::string ObjectDescription;
    /// The pointers are the element's size × (1 + this).
    float AdditionalPointerScalling = 0.1f;

    virtual std::string GetContinueMessage() const;
    /// Pauses the game unless it is paused already.
    virtual void StartTraining();
    /// Resumes the game when this hint paused it, then the manager ends the hint.
    virtual void EndTraining();
    /// A tap on the blocker under the panel.
    virtual void ClickOnPanel();

protected:
    bool timeWasFreezed = false;
};

class TrainingInput final : public TrainingBase {
public:
    struct TestAxis {
        /// A named axis or button of the controls.
        std::string AxisName;
        float HoldTime = 0.5f;
        bool CanBeNegative = false;
        bool IsButton = false;
        float CurrentHoldTime = 0;
        bool TestComplete = false;
    };

    std::vector<TestAxis> TestableAxis;

    std::string GetContinueMessage() const override;
    void StartTraining() override;
    void EndTraining() override;
    void ClickOnPanel() override;

private:
    void OnFrame() override;
    bool shown = false;
};

class TrainingOffSceneObject final : public TrainingBase {
private:
    void OnStart() override;
    engine::Routine ReportWhenActive();
};

}  // namespace game::missions::hints
