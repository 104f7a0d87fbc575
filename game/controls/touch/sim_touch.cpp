/*
 * Keeps a fixed set of fingers, numbered from 0, and advances each one's status from the
 * platform's touches once per ScanInput call. The controls read these entries, so a scan has to
 * precede their update; entries are not removed, only marked Invalid.
 */
#include "game/controls/touch/sim_touch.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/time.h"

namespace game::controls {

TouchProcessor::TouchProcessor(int numberOfTouches) {
    for (int i = 0; i < numberOfTouches; ++i) touches.push_back(SimTouch{.FingerId = i});
}

// A finger in its End scan still counts, so controls can react to the release.
int TouchProcessor::GetActiveTouchCount() const {
    return static_cast<int>(std::count_if(touches.begin(), touches.end(),
                                          [](const SimTouch& t) { return t.Status != TouchStatus::Invalid; }));
}

void TouchProcessor::ScanInput() {
    const auto platform = engine::Input::Touches();
    for (SimTouch& touch : touches) {
        const auto found = std::find_if(platform.begin(), platform.end(),
                                        [&](const engine::Touch& t) { return t.FingerId == touch.FingerId; });
        // A finger that vanishes without an Ended phase still gets one scan of End before Invalid;
        // its position and press time keep their last values.
        if (found == platform.end()) {
            if (touch.Status == TouchStatus::End)
                touch.Status = TouchStatus::Invalid;
            else if (touch.Status != TouchStatus::Invalid)
                touch.Status = TouchStatus::End;
            continue;
        }
        touch.DeltaPosition = found->Position - touch.lastPosition;
        touch.DeltaTime = found->DeltaTime;
        touch.Position = found->Position;
        touch.TapCount = found->TapCount;
        switch (found->Phase) {
            case engine::TouchPhase::Began:
                touch.StartPosition = touch.Position;
                // lastPosition still belongs to the previous press here, so the delta computed
                // above means nothing.
                touch.DeltaPosition = engine::Vec2(0);
                touch.Status = TouchStatus::Start;
                touch.lastPosition = touch.Position;
                touch.PressTime = 0;
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                touch.Status = TouchStatus::Stationary;
                // lastPosition advances only here and on Began, so small steps add up: at a
                // threshold of 0.5, 0.3 px gives 0.09 against 0.25 and stays Stationary; another
                // 0.3 the same way gives 0.36 and counts as Moving.
                if (glm::dot(touch.DeltaPosition, touch.DeltaPosition) > touch.MoveThreshold * touch.MoveThreshold) {
                    touch.Status = TouchStatus::Moving;
                    touch.lastPosition = touch.Position;
                }
                touch.PressTime += engine::Time::DeltaTime();
                break;
            case engine::TouchPhase::Ended:
                touch.Status = TouchStatus::End;
                break;
            case engine::TouchPhase::Cancelled:
                touch.Status = TouchStatus::Invalid;
                break;
        }
    }
}

}  // namespace game::controls
