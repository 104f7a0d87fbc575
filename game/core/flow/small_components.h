#pragma once
// Small components the scenes carry: a button that wipes the whole save, a reload of the open
// scene, an object that switches itself off after a while, a start-up marker in the log, the
// screen's ratios to the reference screen and a static configuration record.

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace game::core {

/// Bound to a button: deletes every stored entry, the settings included.
class ClearPrefsButton final : public engine::Component {
public:
    void Click();
};

/// A click on its own interface element reloads the open scene (asynchronously, by name).
class LevelReset final : public engine::Component, public engine::PointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& event) override;
};

/// Deactivates its object `timeDelay` seconds of game time after each enabling.
class TurnOffIn10sec final : public engine::Component {
public:
    /// Seconds; 5 although the name says 10.
    float timeDelay = 5;
    bool isTimerOn = false;
    float timer = 0;

private:
    void OnEnable() override;
    void OnFrame() override;
};

/// Marks the start-up in the log.
class AFirstIn final : public engine::Component {
private:
    void OnStart() override;
};

struct ScreenUtils {
    static constexpr float EthalonWidth = 1920;
    static constexpr float EthalonHeight = 1080;
    /// (width + height) of the screen over that of the reference screen.
    static float ScaleRatio();
    /// Dots per inch over 160; 1 when the device does not tell.
    static float DpxRatio();
};

/// Static configuration made on first use; nothing reads it yet.
class GameConfig {
public:
    std::string lang = "data";
    static GameConfig& Instance();
};

}  // namespace game::core
