#pragma once
// The desktop pointer: locked (hidden, reports only movement, for mouse look), confined to the
// window, or visible. engine/input keeps the wanted state and applies it here; without a window
// nothing happens and the state is only remembered.

namespace engine {

struct CursorState {
    bool Locked = false;
    bool Confined = false;
    bool Visible = true;
    bool operator==(const CursorState&) const = default;
};

void ApplyCursor(const CursorState& state);

}  // namespace engine
