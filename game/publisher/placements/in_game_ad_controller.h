#pragma once
// InGameAdController: the game screen's repeating native picture advert ("205", "游戏中", faint
// at alpha 0.1). While enabled it places the advert over m_AdImage every interval: 15 s, or the
// plugin's own whole number of seconds (field 1 of the "205" answer) when "310" says the plugin
// sets it. An unreadable interval keeps 15 s. Two seconds after it is made it also puts the
// player's hands on weapon slot 3.

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game::publisher {

class InGameAdController final : public engine::Component {
public:
    static constexpr float DefaultIntervalSeconds = 15;
    engine::Ref<engine::Image> m_AdImage, m_InfoImage;
    bool bShow = false;

    /// The interval between two placements, from the answers of "205" and "310".
    static float IntervalOf(const std::vector<std::string>& answer205, const std::vector<std::string>& answer310);

    void RepeatShowAd();
    void StopRepeat();
    float Interval() const { return interval; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Place();

    float interval = DefaultIntervalSeconds;
    double nextPlacement = 0;  ///< Real time of the next placement while bShow.
    double selectSlotAt = -1;  ///< Real time of the weapon-slot choice; -1 once done.
};

}  // namespace game::publisher
