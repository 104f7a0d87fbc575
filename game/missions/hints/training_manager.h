#pragma once
// TrainingManager: queues the training hints when their elements become active and shows them one
// at a time, at least TimeBetweenTrainings seconds of real time after the later of the last hint's
// end and the last activation of a watched element. A completed hint's name is kept in the save
// ("CompletedTrainingsArray") and it is never shown again; the player can skip them all, and the
// settings' toggle switches them off (and, switched on again, shows them all once more).

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
class Image;
class Toggle;
}  // namespace engine

namespace game::missions::hints {

class TrainingBase;
class TrainingObjectTracker;

class TrainingManager final : public engine::Component {
public:
    static constexpr std::string_view CompletedTrainingsArrayName = "CompletedTrainingsArray";
    using SkipTrainingDelegate = std::function<void(int completedCount)>;

    std::vector<engine::Ref<TrainingBase>> StartTrainings;
    std::vector<engine::Ref<TrainingBase>> OnActiveTrainings;
    float TimeToStartTrainings = 1;
    float TimeBetweenTrainings = 10;
    engine::Ref<engine::SceneObject> TrainingPanel;
    engine::Ref<engine::Text> MessageText;
    engine::Ref<engine::Text> ToContinueMessageText;
    /// Framed round the element; the first one's image shows the element's sprite.
    std::vector<engine::Ref<engine::RectTransform>> Pointers;
    engine::Ref<engine::RectTransform> EmptyHelper;
    /// The panel's blocker: it takes the taps of a hint that waits for a tap, and lets the pointer
    /// through to the controls while a hint waits for them to be used.
    engine::Ref<engine::Image> Blocker;
    /// Hints wait (queued) while this answers false; empty: always ready.
    std::function<bool()> Ready;

    static TrainingManager* Instance();
    static SkipTrainingDelegate SkipTrainingEvent;
    static int CompleteTrainingsCount();
    /// Forgets the stored and the remembered completed hints.
    static void ClearCompletedTrainingsInfo();
    static void ClearLocalCompletedTrainingsInfo();
    static const std::vector<std::string>& CompletedTrainings();

    void TrainingEnd();
    void SkipTraining();
    void CompleteThisTraining();
    void ClickOnBlockerPanel();
    void SetTrainingStatus(bool activate);
    void AddTrainingInQueue(TrainingBase& training);
    void WatchedAtObject(engine::SceneObject& object, TrainingBase& training);
    void InitOffSceneTraining(TrainingBase& training);
    void TrackedObjectActivated(TrainingObjectTracker& tracker);
    void TrackedObjectDestroyed(TrainingObjectTracker& tracker);

    TrainingBase* Current() const;
    std::size_t Queued() const { return trainingsQueue.size(); }
    bool Skipped() const { return trainingSkipped; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    engine::Routine QueueAtStart();
    void StartTraining(TrainingBase& training);
    void PlacePointers(const engine::RectTransform& element);
    void RemoveFromQueue(const TrainingBase& training);

    std::vector<engine::Ref<TrainingBase>> trainingsQueue;
    std::vector<std::pair<engine::Ref<engine::SceneObject>, engine::Ref<TrainingBase>>> trackedObjects;
    engine::Ref<TrainingBase> currentTraining;
    double lastTrainingEndTime = 0;
    bool trainingSkipped = false;
};

/// Added to a watched element: tells the manager when it is enabled and when it goes.
class TrainingObjectTracker final : public engine::Component {
private:
    void OnEnable() override;
    void OnDestroy() override;
};

/// The settings' switch of the hints: on shows them (again, all of them).
class TrainingToggle final : public engine::Component {
public:
    void ToggleAction(bool isChecked);

private:
    void OnCreate() override;
    void OnEnable() override;
    engine::Ref<engine::Toggle> toggle;
};

}  // namespace game::missions::hints
