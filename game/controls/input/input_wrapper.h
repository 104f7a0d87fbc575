#pragma once
// Where the framework presets read their named input: on a touch device (Mobile) the touch
// gesture layer, otherwise the engine's own desktop names (the bindings' wrapper table). Mobile is
// copied from the hub at the start of every hub update.

#include <string_view>

#include "engine/math/types.h"

namespace game::controls {

/// The touch gesture layer, as the wrapper sees it; it installs itself while it exists.
class TouchGestureSource {
public:
    virtual ~TouchGestureSource() = default;
    virtual float GetAxis(std::string_view name) const = 0;
    virtual bool GetButton(std::string_view name) const = 0;
    virtual bool GetButtonDown(std::string_view name) const = 0;
    virtual bool GetButtonUp(std::string_view name) const = 0;
    virtual float GetZoom(std::string_view name) const = 0;
    virtual float GetRotation(std::string_view name) const = 0;
    virtual engine::Vec2 GetPan(std::string_view name) const = 0;
};

class InputWrapper {
public:
    static bool Mobile;

    static float GetAxis(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    /// On the desktop: the named button went up in this frame.
    static bool GetButtonUp(std::string_view name);
    /// 0, 0 and zero on the desktop.
    static float GetZoom(std::string_view name);
    static float GetRotation(std::string_view name);
    static engine::Vec2 GetPan(std::string_view name);

    /// The touch layer (none: touch reads give 0 or false).
    static void SetTouchGestures(const TouchGestureSource* source);
};

}  // namespace game::controls
