/*
 * Carries a hint from a watched element to the screen and then into the save. A tracker component
 * on the element reports its activation, which queues the hint; OnFrame takes the front of the
 * queue when nothing holds it back, StartTraining fills the panel and frames the element, and the
 * hint's own EndTraining returns through TrainingEnd. A shown hint stays in the queue until that
 * point. The completed names are kept in a static list beside the saved array, so they outlast a
 * single manager.
 */
#include "game/missions/hints/training_manager.h"

#include <algorithm>

#include "engine/base/process_state.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/profile/base_profile.h"
#include "game/interface/panels/small_panels.h"
#include "game/missions/dialogs/dialog_manager.h"
#include "game/missions/hints/training_base.h"

namespace game::missions::hints {

namespace {
std::vector<std::string>& Completed() {
    static std::vector<std::string> names;
    // The initialiser of a local static runs once, so the reset is registered on the first call
    // only. It also drops the skip callback, which is static as well.
    static const bool registered = [] {
        engine::RegisterProcessState([] {
            names.clear();
            TrainingManager::SkipTrainingEvent = nullptr;
        });
        return true;
    }();
    (void)registered;
    return names;
}

bool IsCompleted(const std::string& name) {
    const auto& names = Completed();
    return std::find(names.begin(), names.end(), name) != names.end();
}

double Now() { return engine::Time::RealtimeSinceStartup(); }
}  // namespace

TrainingManager::SkipTrainingDelegate TrainingManager::SkipTrainingEvent;

TrainingManager* TrainingManager::Instance() { return core::RegisteredInstance<TrainingManager>().Get(); }

TrainingBase* TrainingManager::Current() const { return currentTraining.Get(); }

int TrainingManager::CompleteTrainingsCount() { return static_cast<int>(Completed().size()); }

const std::vector<std::string>& TrainingManager::CompletedTrainings() { return Completed(); }

void TrainingManager::ClearCompletedTrainingsInfo() {
    core::BaseProfile::ClearArray(CompletedTrainingsArrayName);
    ClearLocalCompletedTrainingsInfo();
}

void TrainingManager::ClearLocalCompletedTrainingsInfo() { Completed().clear(); }

void TrainingManager::OnCreate() {
    core::RegisteredInstance<TrainingManager>() = engine::Ref<TrainingManager>(*this);
    trainingSkipped = core::BaseProfile::SkipTraining();
    // The array's length key tells whether a list was stored; without it the static list stays as
    // it is.
    if (core::BaseProfile::HasKey(std::string(CompletedTrainingsArrayName) + "Length"))
        Completed() = core::BaseProfile::ResolveArray<std::string>(CompletedTrainingsArrayName);
}

void TrainingManager::OnStart() { StartRoutine(QueueAtStart()); }

engine::Routine TrainingManager::QueueAtStart() {
    co_await engine::Seconds{TimeToStartTrainings};
    // Start hints are queued whether or not their element is visible. One whose element is hidden
    // when its turn comes is dropped, and the watch set here queues it again on activation.
    for (auto& training : StartTrainings) {
        if (!training) continue;
        AddTrainingInQueue(*training);
        if (training->ObjectForActive) WatchedAtObject(training->ObjectForActive->Owner(), *training);
    }
    for (auto& training : OnActiveTrainings)
        if (training && training->ObjectForActive) WatchedAtObject(training->ObjectForActive->Owner(), *training);
}

void TrainingManager::AddTrainingInQueue(TrainingBase& training) {
    // A hint on screen is still in the queue, so this test also stops it from being queued a
    // second time while it is shown.
    const bool queued = std::any_of(trainingsQueue.begin(), trainingsQueue.end(),
                                    [&](const engine::Ref<TrainingBase>& t) { return t.Get() == &training; });
    if (!queued) trainingsQueue.emplace_back(training);
}

void TrainingManager::WatchedAtObject(engine::SceneObject& object, TrainingBase& training) {
    // An object has one hint: the first registration wins and a later one for the same object is
    // ignored.
    for (auto& [tracked, hint] : trackedObjects)
        if (tracked.Get() == &object) return;
    // The pair is stored before the tracker is added, so an activation reported during Add already
    // finds its hint.
    trackedObjects.emplace_back(object, training);
    if (!object.Get<TrainingObjectTracker>()) object.Add<TrainingObjectTracker>();
}

void TrainingManager::InitOffSceneTraining(TrainingBase& training) {
    if (training.ObjectForActive) WatchedAtObject(training.ObjectForActive->Owner(), training);
}

void TrainingManager::TrackedObjectActivated(TrainingObjectTracker& tracker) {
    if (trainingSkipped) return;
    for (auto& [tracked, hint] : trackedObjects) {
        if (tracked.Get() != &tracker.Owner() || !hint) continue;
        // The waiting time starts anew with the activation. With 10 s between hints, a hint that
        // ended at 100 s and an element activated at 104 s put the next hint at 114 s at the
        // earliest.
        lastTrainingEndTime = Now();
        AddTrainingInQueue(*hint);
        return;
    }
}

void TrainingManager::TrackedObjectDestroyed(TrainingObjectTracker& tracker) {
    for (auto at = trackedObjects.begin(); at != trackedObjects.end(); ++at) {
        if (at->first.Get() != &tracker.Owner()) continue;
        // A hint still waiting for this element would have nothing to point at, so it leaves the
        // queue along with the watch.
        if (at->second) RemoveFromQueue(*at->second);
        trackedObjects.erase(at);
        return;
    }
}

void TrainingManager::RemoveFromQueue(const TrainingBase& training) {
    std::erase_if(trainingsQueue, [&](const engine::Ref<TrainingBase>& t) { return !t || t.Get() == &training; });
}

void TrainingManager::OnFrame() {
    if (trainingSkipped || currentTraining || trainingsQueue.empty()) return;
    if (Ready && !Ready()) return;
    // A hint never breaks into a dialog; it waits for its end.
    if (dialogs::DialogManager::Exists() && dialogs::DialogManager::Instance().Playing()) return;
    if (Now() - lastTrainingEndTime < TimeBetweenTrainings) return;
    // A hint destroyed while it waited leaves an empty reference; that is erased, and the next one
    // gets its turn in a later frame.
    if (TrainingBase* first = trainingsQueue.front().Get())
        StartTraining(*first);
    else
        trainingsQueue.erase(trainingsQueue.begin());
}

void TrainingManager::StartTraining(TrainingBase& training) {
    if (trainingSkipped) return;
    const bool elementShown = training.ObjectForActive && training.ObjectForActive->Owner().ActiveInHierarchy();
    // Completion is tested here and not on queueing, so an activation may queue a finished hint;
    // it is then dropped without being shown.
    if (!elementShown || IsCompleted(training.TrainingName)) {
        RemoveFromQueue(training);
        return;
    }
    // Must be set before PlacePointers, which reads the scaling from currentTraining, and before
    // the hint starts, because TrainingEnd does nothing without a current hint.
    currentTraining = engine::Ref<TrainingBase>(training);
    if (TrainingPanel) TrainingPanel->SetActive(true);
    training.Owner().SetActive(true);
    if (MessageText) MessageText->SetText(training.ObjectDescription);
    if (ToContinueMessageText) ToContinueMessageText->SetText(training.GetContinueMessage());
    PlacePointers(*training.ObjectForActive);
    if (Blocker) Blocker->RaycastTarget = dynamic_cast<TrainingInput*>(&training) == nullptr;
    training.StartTraining();
    interface::BackButton::ChangeBackButtonsStatus(false);
}

void TrainingManager::PlacePointers(const engine::RectTransform& element) {
    if (!EmptyHelper) return;
    engine::RectTransform& helper = *EmptyHelper;
    // The helper becomes a sibling of the element with the same anchors, pivot and size but unit
    // scale. Corners 0 and 2 lie opposite each other, so their mean is the centre in world space.
    helper.Owner().SetParent(element.Owner().Parent(), false);
    helper.Owner().SetLocalScale(engine::Vec3(1));
    helper.Place(element.AnchorMin(), element.AnchorMax(), element.Pivot(), element.AnchoredPosition(),
                 element.SizeDelta());
    const auto corners = helper.WorldCorners();
    const engine::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    for (auto& pointer : Pointers) {
        if (!pointer) continue;
        pointer->Owner().SetPosition(centre);
        // An element of 200 × 50 with a scaling of 0.1 gets pointers of 220 × 55.
        pointer->SetSize(element.Size() * (currentTraining->AdditionalPointerScalling + 1));
    }
    if (Pointers.empty() || !Pointers.front()) return;
    auto* pointerImage = Pointers.front()->Owner().Get<engine::Image>();
    if (!pointerImage) return;
    if (auto* image = element.Owner().Get<engine::Image>()) {
        pointerImage->SetSprite(image->GetSprite());
        pointerImage->SetPreserveAspect(image->PreserveAspect());
        pointerImage->SetType(image->Type());
    } else {
        pointerImage->SetSprite(nullptr);
        pointerImage->SetPreserveAspect(true);
        pointerImage->SetType(engine::ImageType::Simple);
    }
    // An element drawn by its children has nothing to copy: no white block over it.
    pointerImage->SetEnabled(element.Owner().Get<engine::Image>() != nullptr);
}

void TrainingManager::TrainingEnd() {
    TrainingBase* training = currentTraining.Get();
    // A repeated call finds no current hint, so a name is not stored twice for one showing.
    if (!training) return;
    core::BaseProfile::StoreLastElementOfArray(training->TrainingName, CompletedTrainingsArrayName);
    Completed().push_back(training->TrainingName);
    RemoveFromQueue(*training);
    training->Owner().SetActive(false);
    if (TrainingPanel) TrainingPanel->SetActive(false);
    currentTraining = nullptr;
    lastTrainingEndTime = Now();
    interface::BackButton::ChangeBackButtonsStatus(true);
}

void TrainingManager::SkipTraining() {
    trainingSkipped = true;
    core::BaseProfile::SetSkipTraining(true);
    // Ending the hint resumes a game it had paused and records its name, so the count given to the
    // callback includes it: three finished hints and one on screen give 4.
    if (auto* training = currentTraining.Get()) training->EndTraining();
    trainingsQueue.clear();
    if (SkipTrainingEvent) SkipTrainingEvent(CompleteTrainingsCount());
}

void TrainingManager::CompleteThisTraining() {
    if (auto* training = currentTraining.Get()) training->EndTraining();
}

void TrainingManager::ClickOnBlockerPanel() {
    if (auto* training = currentTraining.Get()) training->ClickOnPanel();
}

// Changes this manager alone; the saved flag is written by ToggleAction and SkipTraining.
void TrainingManager::SetTrainingStatus(bool activate) { trainingSkipped = !activate; }

void TrainingObjectTracker::OnEnable() {
    if (auto* manager = TrainingManager::Instance()) manager->TrackedObjectActivated(*this);
}

void TrainingObjectTracker::OnDestroy() {
    if (auto* manager = TrainingManager::Instance()) manager->TrackedObjectDestroyed(*this);
}

void TrainingToggle::OnCreate() { toggle = engine::Ref<engine::Toggle>(Owner().Get<engine::Toggle>()); }

void TrainingToggle::OnEnable() {
    // Set without notification, because a change to on that reached ToggleAction would clear the
    // stored names.
    if (toggle) toggle->SetIsOnWithoutNotify(!core::BaseProfile::SkipTraining());
}

void TrainingToggle::ToggleAction(bool isChecked) {
    // The saved flag means skip, so it is the inverse of the switch. The names are cleared in the
    // save as well as in memory, otherwise the next OnCreate would load them back.
    core::BaseProfile::SetSkipTraining(!isChecked);
    if (isChecked) core::BaseProfile::ClearArray(TrainingManager::CompletedTrainingsArrayName);
    if (auto* manager = TrainingManager::Instance()) {
        manager->SetTrainingStatus(isChecked);
        TrainingManager::ClearLocalCompletedTrainingsInfo();
    }
}

}  // namespace game::missions::hints
