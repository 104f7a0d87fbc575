#pragma once
// Controls: how the rest of the game reads the named axes and buttons that the on-screen widgets
// write (merged with the desktop keys and mouse of resources/input/bindings.json), and how it
// switches the control panels.
//
// A key of an ability does nothing while that ability's on-screen button is hidden: buttons that
// carry an AbilityButton gate their names (see ability_button.h); a name that no such button
// carries reads keys always.

#include <string_view>

#include "game/controls/panels/controls_type.h"

namespace game::controls {

class Controls {
public:
    /// 0 when nothing writes the name.
    static float GetAxis(std::string_view axeName);
    static bool GetButton(std::string_view btnName);
    /// Went down in this frame.
    static bool GetButtonDown(std::string_view btnName);
    /// Went up in this frame.
    static bool GetButtonUp(std::string_view btnName);

    /// Car, motorbike, bicycle, tank, helicopter and mech switch to their panel; the other kinds
    /// change nothing.
    static void SetControlsByVehicle(VehicleType type);
    static void SetControlsByType(ControlsType type);
    /// Switches to the panel, then to its page.
    static void SetControlsSubPanel(ControlsType type, int index);

    /// Whether the desktop keys of a button name count now (its on-screen button is shown, or it
    /// has none).
    static bool KeysEnabled(std::string_view btnName);
};

}  // namespace game::controls
