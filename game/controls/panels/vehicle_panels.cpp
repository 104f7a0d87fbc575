/*
 * Switches the vehicle panels' input widgets and times the get-out button. Opening a bike, tank,
 * mech or helicopter panel enables its sticks and starts a keyed timer; closing disables them and
 * cancels that timer along with hiding the button. These four put themselves in a per-type slot
 * when constructed, which Instance() reads. The car panel has neither slot nor timer and looks its
 * widgets up in its children at each switch.
 */
#include "game/controls/panels/vehicle_panels.h"

#include "engine/base/error.h"
#include "engine/scene/scene_object.h"
#include "game/controls/widgets/control_button_manager.h"
#include "game/controls/widgets/joy_pad.h"
#include "game/controls/widgets/joystick.h"
#include "game/controls/widgets/touch_pad.h"
#include "game/core/objects/registered_instance.h"

namespace game::controls {

namespace {
// One slot exists per panel type; the text passed in becomes the error message when that slot is
// empty.
template <class T>
T& Registered(const char* notInitialized) {
    if (T* panel = core::RegisteredInstance<T>().Get()) return *panel;
    throw engine::Error(notInitialized);
}

// Null is accepted, so a panel whose optional widgets were not assigned still opens and closes.
void Enable(engine::Component* widget, bool on) {
    if (widget) widget->SetEnabled(on);
}

void SetShown(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

// The aim stick is switched off on opening too, so one left on earlier does not compete with the
// rotate pad.
void StickSet::Open() const {
    Enable(AimJoystick, false);
    Enable(RotatePad, true);
    Enable(MoveJoystick, true);
}

void StickSet::Close() const {
    Enable(AimJoystick, false);
    Enable(RotatePad, false);
    Enable(MoveJoystick, false);
}

// Searching at each call picks up sticks and pads added since the last one.
void CarControlPanel::SwitchSticks(bool on) {
    for (Joystick* stick : Owner().GetAllInChildren<Joystick>(true)) stick->SetEnabled(on);
    for (JoyPad* pad : Owner().GetAllInChildren<JoyPad>(true)) pad->SetEnabled(on);
}
void CarControlPanel::OnOpen() { SwitchSticks(true); }
void CarControlPanel::OnClose() { SwitchSticks(false); }

// Shows the button at once; the wait lies in ScheduleGetOut, whose timer calls this.
void DelayedGetOut::DefferedGetOutButtonActivate() { SetShown(GetOutButton, true); }

void DelayedGetOut::ScheduleGetOut(float delay) {
    // One pending showing at a time: a new get-in waits its own full time.
    CancelInvoke(DeferredKey);
    // The key lets CancelInvoke find this timer. With a delay of 3, opening at 0, closing at 1 and
    // opening again at 2 shows the button at 5, not at 3.
    Invoke(delay, [this] { DefferedGetOutButtonActivate(); }, DeferredKey);
}

void DelayedGetOut::HideGetOut() {
    // A showing still pending from a get-in that ended early would show the button in the middle of
    // the next one.
    CancelInvoke(DeferredKey);
    SetShown(GetOutButton, false);
}

BikeControlPanel::BikeControlPanel() { core::RegisteredInstance<BikeControlPanel>() = this; }
BikeControlPanel& BikeControlPanel::Instance() {
    return Registered<BikeControlPanel>("BikeControlPanel is not initialized");
}

void BikeControlPanel::OnOpen() {
    for (Joystick* stick : Joysticks) Enable(stick, true);
    Enable(ButtonManager, true);
    ScheduleGetOut(GetInAnimationLength);
}

void BikeControlPanel::OnClose() {
    for (Joystick* stick : Joysticks) Enable(stick, false);
    Enable(ButtonManager, false);
    HideGetOut();
}

TankControlPanel::TankControlPanel() { core::RegisteredInstance<TankControlPanel>() = this; }
TankControlPanel& TankControlPanel::Instance() {
    return Registered<TankControlPanel>("TankControlPanel is not initialized");
}

void TankControlPanel::OnOpen() {
    // Enable skips null entries, so gaps in the list do no harm.
    for (Joystick* stick : Joysticks) Enable(stick, true);
    Enable(ButtonManager, true);
    ScheduleGetOut(GetInAnimationLength);
}

void TankControlPanel::OnClose() {
    for (Joystick* stick : Joysticks) Enable(stick, false);
    Enable(ButtonManager, false);
    HideGetOut();
}

MechControlPanel::MechControlPanel() { core::RegisteredInstance<MechControlPanel>() = this; }
MechControlPanel& MechControlPanel::Instance() {
    return Registered<MechControlPanel>("MechControlPanel is not initialized");
}

// Opening does not show these buttons and closing hides them, so call this again after each
// opening that needs them.
void MechControlPanel::EnableToSideRotationButtons() {
    SetShown(RotateLeft, true);
    SetShown(RotateRight, true);
}

void MechControlPanel::OnOpen() {
    Sticks.Open();
    ScheduleGetOut(GetInAnimationLength);
}

void MechControlPanel::OnClose() {
    Sticks.Close();
    HideGetOut();
    SetShown(RotateLeft, false);
    SetShown(RotateRight, false);
}

HelicopterControlPanel::HelicopterControlPanel() { core::RegisteredInstance<HelicopterControlPanel>() = this; }
HelicopterControlPanel& HelicopterControlPanel::Instance() {
    return Registered<HelicopterControlPanel>("HelicopterControlPanel is not initialized");
}

void HelicopterControlPanel::OnOpen() {
    Enable(Sticks.AimJoystick, false);
    // Hides the button before the new wait starts, so opening twice without a close in between
    // also begins with it hidden.
    HideGetOut();
    Enable(Sticks.RotatePad, true);
    Enable(Sticks.MoveJoystick, true);
    // The name resolves to this class's constant 5, which hides the inherited field of the same
    // name; setting that field does not change this delay.
    ScheduleGetOut(GetInAnimationLength);
}

void HelicopterControlPanel::OnClose() {
    Sticks.Close();
    HideGetOut();
}

}  // namespace game::controls
