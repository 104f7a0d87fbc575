#pragma once
// QwestTimerManager: the countdown of the timed quest. It counts down in physics steps and fails
// the quest in the first step after reaching 0; the text shows "mm:ss" and never a negative time.

#include <string>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace game::missions::quests {
class Qwest;
}

namespace game::missions::points {

class QwestTimerManager final : public engine::Component {
public:
    /// Throws "Qwest Timer Manager not found!" when none is registered.
    static QwestTimerManager& Instance();
    static QwestTimerManager* InstanceOrNull();

    engine::Ref<engine::Text> TimerText;

    void StartCountdown(float timerValue, quests::Qwest& qwest);
    void EndCountdown();
    void AddAdditionalTime(float seconds);
    void AddAdditionalTimeOfProcentMaxTime(float procent);
    void QwestCanceled(quests::Qwest& qwest);

    bool Counting() const { return countdown; }
    float Current() const { return currentTimerValue; }
    const std::string& Shown() const { return shown; }
    /// "mm:ss" of a number of seconds (below 0 shows 00:00).
    static std::string Display(float seconds);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStep() override;
    void UpdateDisplay();

    bool countdown = false;
    float currentTimerValue = 0, maxTimerValue = 0;
    quests::Qwest* currentQwest = nullptr;
    int displayedMin = -1, displayedSec = -1;
    std::string shown;
};

}  // namespace game::missions::points
