/*
 * Creates a named axis on enabling, forwards SetAxis values to it, and ignores them until the
 * first enabling has supplied the axis.
 */
#include "game/controls/widgets/control_button_manager.h"

namespace game::controls {

void ControlButtonManager::OnEnable() { VirtualAxis = CreateVirtualAxis(AxisName); }
void ControlButtonManager::OnDisable() { RemoveVirtualAxis(AxisName); }

void ControlButtonManager::SetAxis(float value) {
    if (VirtualAxis) VirtualAxis->Update(value);
}

}  // namespace game::controls
