#pragma once
// The vehicle panels. Bike (also the motorbike's), tank, mech and helicopter panels register a
// static instance that the vehicles' guns read (crosshair, fire button, reload indicator); their
// get-out button appears only after the vehicle's get-in time and hides when the panel closes,
// which also drops a showing still pending.

#include <vector>

#include "game/controls/panels/character_panels.h"
#include "game/controls/panels/control_panel.h"

namespace engine {
class Image;
}

namespace game::controls {

class ControlButtonManager;

/// Every Joystick and JoyPad below the panel, inactive ones included, on while open.
class CarControlPanel : public ControlPanel {
public:
    void OnOpen() override;
    void OnClose() override;

private:
    void SwitchSticks(bool on);
};

/// The get-out button shown a while after opening, hidden on closing.
class DelayedGetOut : public ControlPanel {
public:
    engine::SceneObject* GetOutButton = nullptr;
    float GetInAnimationLength = 0;

    void DefferedGetOutButtonActivate();

protected:
    static constexpr const char* DeferredKey = "DefferedGetOutButtonActivate";
    void ScheduleGetOut(float delay);
    void HideGetOut();
};

class BikeControlPanel : public DelayedGetOut {
public:
    std::vector<Joystick*> Joysticks;
    ControlButtonManager* ButtonManager = nullptr;
    engine::SceneObject* AttackCrosshair = nullptr;
    engine::SceneObject* FireButton = nullptr;

    /// Throws engine::Error "BikeControlPanel is not initialized" when none registered.
    /// Registered from construction on (last built wins), so a panel not shown yet is found.
    BikeControlPanel();
    static BikeControlPanel& Instance();
    void OnOpen() override;
    void OnClose() override;
};

class TankControlPanel : public DelayedGetOut {
public:
    std::vector<Joystick*> Joysticks;
    ControlButtonManager* ButtonManager = nullptr;
    engine::Image* ReloadIndicator = nullptr;

    /// Registered from construction on (last built wins), so a panel not shown yet is found.
    TankControlPanel();
    static TankControlPanel& Instance();
    void OnOpen() override;
    void OnClose() override;
};

class MechControlPanel : public DelayedGetOut {
public:
    StickSet Sticks;
    engine::Image* ReloadIndicator = nullptr;
    engine::SceneObject* RotateRight = nullptr;
    engine::SceneObject* RotateLeft = nullptr;

    /// Registered from construction on (last built wins), so a panel not shown yet is found.
    MechControlPanel();
    static MechControlPanel& Instance();
    /// Shows the turn buttons (the bigfoot mech turns on the spot).
    void EnableToSideRotationButtons();
    void OnOpen() override;
    void OnClose() override;
};

class HelicopterControlPanel : public DelayedGetOut {
public:
    static constexpr float GetInAnimationLength = 5;
    StickSet Sticks;
    engine::Image* ReloadIndicator = nullptr;

    /// Registered from construction on (last built wins), so a panel not shown yet is found.
    HelicopterControlPanel();
    static HelicopterControlPanel& Instance();
    void OnOpen() override;
    void OnClose() override;
};

}  // namespace game::controls
