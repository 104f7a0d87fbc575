/*
 * Passes the look axes back and forth between two widgets. OnPointerDown swaps the pad for the
 * stick and presses the buttons; ResertLookControlsSwitcher undoes both, and release, focus change
 * and disabling all end there. Each swap disables one widget before it enables the other.
 */
#include "game/controls/widgets/look_controls_switcher.h"

#include "engine/base/log.h"
#include "engine/input/button_handler.h"
#include "engine/scene/scene_object.h"
#include "game/controls/widgets/joy_pad.h"
#include "game/controls/widgets/touch_pad.h"

namespace game::controls {

void LookControlsSwitcher::OnCreate() {
    if (!TouchPad && Owner().Parent()) TouchPad = Owner().Parent()->GetInChildren<controls::TouchPad>(true);
    if (!JoyPad) JoyPad = Owner().Get<controls::JoyPad>();
    if (!ButtonHandler) ButtonHandler = Owner().Get<engine::ButtonHandler>();
    // All three references are checked before switching off, so one run logs every one that is
    // missing.
    bool complete = true;
    if (!TouchPad) engine::log::Error("Can't find TouchPad"), complete = false;
    if (!JoyPad) engine::log::Error("Can't find JoyPad"), complete = false;
    if (!ButtonHandler) engine::log::Error("Can't find ButtonHandler"), complete = false;
    if (!complete) SetEnabled(false);
}

void LookControlsSwitcher::OnStart() { JoyPad->StartStep(); }

void LookControlsSwitcher::OnEnable() {
    if (JoyPad) JoyPad->ResetJoypadPosition();
}

void LookControlsSwitcher::OnDisable() {
    // Disabling can follow a failed lookup in OnCreate, so the references are checked before the
    // reset uses them.
    if (TouchPad && JoyPad && ButtonHandler) ResertLookControlsSwitcher();
}

void LookControlsSwitcher::OnFocus(bool) { ResertLookControlsSwitcher(); }

void LookControlsSwitcher::OnPointerDown(engine::PointerEventData& eventData) {
    // The pad lets go of the look axes before the stick takes the same names.
    TouchPad->SetEnabled(false);
    JoyPad->SetEnabled(true);
    // A stick that is already dragging does not get the second press, so its drag is not
    // restarted.
    if (!JoyPad->Dragging()) JoyPad->OnPointerDown(eventData);
    for (const std::string& name : InputButtons) ButtonHandler->Press(name);
}

void LookControlsSwitcher::OnPointerUp(engine::PointerEventData&) { ResertLookControlsSwitcher(); }

void LookControlsSwitcher::ResertLookControlsSwitcher() {
    JoyPad->SetEnabled(false);
    TouchPad->SetEnabled(true);
    JoyPad->ResetJoyPad();
    for (const std::string& name : InputButtons) ButtonHandler->Release(name);
}

}  // namespace game::controls
