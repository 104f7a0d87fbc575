/*
 * Runs one countdown at a time for one quest and mirrors it in a text. StartCountdown sets the
 * quest and the time, OnStep lowers the time by the fixed step, and EndCountdown clears both and
 * hides the text. When the time has run out, the step reports the failure to the director before
 * it ends the countdown.
 */
#include "game/missions/points/qwest_timer_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/text/text.h"
#include "game/core/objects/registered_instance.h"
#include "game/interface/log/in_game_log_manager.h"
#include "game/missions/director/game_event_manager.h"

namespace game::missions::points {
namespace {
auto& Registered() { return core::RegisteredInstance<QwestTimerManager>(); }
}  // namespace

QwestTimerManager& QwestTimerManager::Instance() {
    if (auto* timer = InstanceOrNull()) return *timer;
    throw engine::Error("Qwest Timer Manager not found!");
}

QwestTimerManager* QwestTimerManager::InstanceOrNull() { return Registered().Get(); }

void QwestTimerManager::OnCreate() { Registered() = engine::Ref<QwestTimerManager>(*this); }

void QwestTimerManager::OnDestroy() {
    // An instance clears the registration only if it still holds it, so destroying an old timer
    // leaves a newer one registered.
    if (Registered().Get() == this) Registered().Reset();
}

std::string QwestTimerManager::Display(float seconds) {
    const float shownSeconds = std::max(0.0f, seconds);
    const int minutes = static_cast<int>(std::floor(shownSeconds / 60));
    // Fractions are cut off: 125.7 s gives 2 minutes and 5 seconds, shown as "02:05".
    const int rest = static_cast<int>(std::floor(std::fmod(shownSeconds, 60.0f)));
    return engine::FormatNumber(std::int64_t{minutes}, "00") + ":" + engine::FormatNumber(std::int64_t{rest}, "00");
}

void QwestTimerManager::StartCountdown(float timerValue, quests::Qwest& qwest) {
    // The maximum stays at the starting value; time added later does not raise the base for
    // percentage bonuses.
    currentTimerValue = maxTimerValue = timerValue;
    countdown = true;
    currentQwest = &qwest;
    // No real time has -1 minutes, so the first UpdateDisplay writes the text even for 0 seconds.
    displayedMin = displayedSec = -1;
    UpdateDisplay();
    if (TimerText) TimerText->Owner().SetActive(true);
}

void QwestTimerManager::EndCountdown() {
    countdown = false;
    currentTimerValue = 0;
    currentQwest = nullptr;
    displayedMin = displayedSec = 0;
    shown.clear();
    if (TimerText) {
        TimerText->SetText("");
        TimerText->Owner().SetActive(false);
    }
}

void QwestTimerManager::AddAdditionalTime(float seconds) {
    currentTimerValue += seconds;
    UpdateDisplay();
}

void QwestTimerManager::AddAdditionalTimeOfProcentMaxTime(float procent) {
    // The argument is a fraction, not a percentage: 0.25 of a 120 s quest adds 30 s.
    const float seconds = maxTimerValue * procent;
    AddAdditionalTime(seconds);
    if (auto* log = interface::InGameLogManager::InstanceOrNull())
        log->RegisterNewMessage(interface::MessageType::AddQuestTime, std::to_string(static_cast<int>(seconds)));
}

void QwestTimerManager::QwestCanceled(quests::Qwest& qwest) {
    if (countdown && currentQwest == &qwest) EndCountdown();
}

void QwestTimerManager::OnStep() {
    if (!countdown) return;
    // The step that uses up the time still only updates the text. With 0.01 s left and a 0.02 s
    // step the value becomes -0.01, "00:00" is shown, and the next step fails the quest, unless
    // time was added in between.
    if (currentTimerValue > 0) {
        currentTimerValue -= engine::Time::FixedDeltaTime();
        UpdateDisplay();
        return;
    }
    quests::Qwest* failed = currentQwest;
    if (auto* director = director::GameEventManager::InstanceOrNull(); director && failed)
        director->QwestFailed(*failed);
    EndCountdown();
}

void QwestTimerManager::UpdateDisplay() {
    const float shownSeconds = std::max(0.0f, currentTimerValue);
    const int minutes = static_cast<int>(std::floor(shownSeconds / 60));
    const int seconds = static_cast<int>(std::floor(std::fmod(shownSeconds, 60.0f)));
    // Steps come far more often than the shown second changes, so the text is rewritten only when
    // minutes or seconds differ.
    if (minutes == displayedMin && seconds == displayedSec) return;
    displayedMin = minutes;
    displayedSec = seconds;
    shown = Display(currentTimerValue);
    if (TimerText) TimerText->SetText(shown);
}

}  // namespace game::missions::points
