#pragma once
// The HUD's list of running power-ups: a row per power-up with its icon, its time left (whole
// minutes and "m" from a minute up, else two-digit seconds) and a filler that grows as the time
// of one unit runs out. The list is brought up to date every 2 s; a row counts down smoothly in
// between and takes the power-up's time again when they drift more than 4 s apart.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/progression/powerups/game_item_power_up.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game::progression::powerups {

/// "5m" from a minute up, else the seconds in two digits ("07").
std::string PowerUpTimeText(float remainingSeconds);

class PowerUpTimeStatusItem final : public engine::Component {
public:
    static constexpr float MaxTimeDiff = 4;

    engine::Ref<engine::Image> ShowedImage;
    engine::Ref<engine::Image> Filler;
    engine::Ref<engine::Text> TimerText;

    void Init(GameItemPowerUp& displayedPowerUp, std::shared_ptr<const engine::Sprite> icon);
    /// Lets go of the power-up and hides the row.
    void Clear();
    GameItemPowerUp* CurrentPowerUp() const { return currentPowerUp.Get(); }
    float RemainingTime() const { return remainingTime; }
    /// One frame of `seconds`.
    void Tick(float seconds);

private:
    void OnFrame() override;

    engine::Ref<GameItemPowerUp> currentPowerUp;
    float remainingTime = 0;
    std::string shown;
};

class PowerUpTimeStatusPanel final : public engine::Component {
public:
    static constexpr float CheckActualPowerUpPeriod = 2;

    /// The rows, hidden while unused; their number limits the list.
    std::vector<engine::Ref<PowerUpTimeStatusItem>> Rows;
    /// Shown while any row is.
    engine::Ref<engine::SceneObject> Background;
    /// Rows only for power-ups with at most this many seconds left (0 or less: always).
    int MinRemainingDurationToShow = 0;
    /// The icon of an item's icon name.
    std::function<std::shared_ptr<const engine::Sprite>(const std::string& icon)> Icon;

    /// Brings the rows up to date with the running power-ups.
    void Refresh();

private:
    void OnStep() override;

    float untilCheck = 0;
};

}  // namespace game::progression::powerups
