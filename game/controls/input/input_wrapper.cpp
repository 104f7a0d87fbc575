/*
 * Routes each named read by the Mobile flag, to the touch source when it is set and to the
 * engine's desktop input otherwise. The two are never mixed: Mobile without a source reads 0 or
 * false, not the desktop. The source is only borrowed, so it has to be withdrawn with
 * SetTouchGestures(nullptr) before it is destroyed.
 */
#include "game/controls/input/input_wrapper.h"

#include "engine/base/process_state.h"
#include "engine/input/input.h"

namespace game::controls {

bool InputWrapper::Mobile = false;

namespace {
// Returns a reference to the pointer itself, which is what lets SetTouchGestures assign through
// it.
const TouchGestureSource*& Gestures() {
    static const TouchGestureSource* gestures = nullptr;
    // Runs once, at the first call, so the reset callback is registered a single time.
    static const bool registered = [] {
        engine::RegisterProcessState([] {
            gestures = nullptr;
            InputWrapper::Mobile = false;
        });
        return true;
    }();
    (void)registered;
    return gestures;
}

// The touch side of a read, or the fallback when no touch layer exists.
template <class T, class F>
T Touch(F&& read, T none) {
    // T is deduced from the fallback alone: with 0 instead of 0.0f it would be int, and an axis of
    // 0.7 would come back as 0.
    const TouchGestureSource* gestures = Gestures();
    return gestures ? read(*gestures) : none;
}
}  // namespace

void InputWrapper::SetTouchGestures(const TouchGestureSource* source) { Gestures() = source; }

float InputWrapper::GetAxis(std::string_view name) {
    if (Mobile) return Touch([&](auto& g) { return g.GetAxis(name); }, 0.0f);
    return engine::Input::WrapperAxis(name);
}

bool InputWrapper::GetButton(std::string_view name) {
    if (Mobile) return Touch([&](auto& g) { return g.GetButton(name); }, false);
    return engine::Input::WrapperButton(name);
}

bool InputWrapper::GetButtonDown(std::string_view name) {
    if (Mobile) return Touch([&](auto& g) { return g.GetButtonDown(name); }, false);
    return engine::Input::WrapperButtonDown(name);
}

bool InputWrapper::GetButtonUp(std::string_view name) {
    if (Mobile) return Touch([&](auto& g) { return g.GetButtonUp(name); }, false);
    return engine::Input::WrapperButtonUp(name);
}

float InputWrapper::GetZoom(std::string_view name) {
    return Mobile ? Touch([&](auto& g) { return g.GetZoom(name); }, 0.0f) : 0.0f;
}

float InputWrapper::GetRotation(std::string_view name) {
    return Mobile ? Touch([&](auto& g) { return g.GetRotation(name); }, 0.0f) : 0.0f;
}

engine::Vec2 InputWrapper::GetPan(std::string_view name) {
    return Mobile ? Touch([&](auto& g) { return g.GetPan(name); }, engine::Vec2(0)) : engine::Vec2(0);
}

}  // namespace game::controls
