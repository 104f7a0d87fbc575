#pragma once
// The on-foot panels. Each holds the move stick, the look pad and the aim stick of the fire
// button: opening switches the aim stick off (it comes on only while fire is held), the look pad
// and the move stick on; closing switches all three off.

#include "game/controls/panels/control_panel.h"

namespace game::controls {

class JoyPad;
class TouchPad;
class Joystick;

/// The three sticks of an on-foot or mech panel, switched together.
struct StickSet {
    JoyPad* AimJoystick = nullptr;
    TouchPad* RotatePad = nullptr;
    Joystick* MoveJoystick = nullptr;

    void Open() const;
    void Close() const;
};

class CharacterControlPanel : public ControlPanel {
public:
    StickSet Sticks;
    void OnOpen() override { Sticks.Open(); }
    void OnClose() override { Sticks.Close(); }
};

class CharacterFlyControlPanel : public ControlPanel {
public:
    StickSet Sticks;
    void OnOpen() override { Sticks.Open(); }
    void OnClose() override { Sticks.Close(); }
};

/// A page of the on-foot panel (ground or flight).
class SubCharacterPanel : public SubPanel {
public:
    StickSet Sticks;
    void OnOpen() override { Sticks.Open(); }
    void OnClose() override { Sticks.Close(); }
};

}  // namespace game::controls
