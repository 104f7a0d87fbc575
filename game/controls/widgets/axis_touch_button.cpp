/*
 * Turns pointer presses and releases into steps on a virtual axis found by name, or created when
 * the name is new. Enabling fetches the axis and looks for a partner with the same name.
 */
#include "game/controls/widgets/axis_touch_button.h"

#include "engine/math/scalar.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace game::controls {

void AxisTouchButton::OnEnable() {
    axis = ExistingOrNewVirtualAxis(axisName);
    FindPairedButton();
}

void AxisTouchButton::OnDisable() { RemoveVirtualAxis(axisName); }

void AxisTouchButton::OnDestroy() {
    // pairedWith is a plain pointer, so partners must drop it before this object is gone.
    for (AxisTouchButton* other : TheWorld().FindComponents<AxisTouchButton>(true))
        if (other->pairedWith == this) other->pairedWith = nullptr;
}

void AxisTouchButton::FindPairedButton() {
    // The loop does not stop at a match, so among several the last one found wins.
    for (AxisTouchButton* other : TheWorld().FindComponents<AxisTouchButton>(true))
        if (other != this && other->axisName == axisName) pairedWith = other;
}

void AxisTouchButton::OnPointerDown(engine::PointerEventData&) {
    // The partner may not have existed when this button was enabled, so the search is repeated.
    if (!pairedWith) FindPairedButton();
    // At the default speed of 3 and a frame of 0.02 s, one press moves the axis from 0 to 0.06.
    if (axis) axis->Update(engine::MoveTowards(axis->Value(), axisValue, responseSpeed * engine::Time::DeltaTime()));
}

void AxisTouchButton::OnPointerUp(engine::PointerEventData&) {
    if (axis) axis->Update(engine::MoveTowards(axis->Value(), 0.0f, returnToCentreSpeed * engine::Time::DeltaTime()));
}

}  // namespace game::controls
