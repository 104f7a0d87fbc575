/*
 * Forwards each pointer query straight to the static Input state and keeps nothing of its own
 * between calls.
 */
#include "engine/ui/input_pointer_source.h"

#include "engine/input/input.h"

namespace engine {

std::span<const Touch> InputPointerSource::Touches() const { return Input::Touches(); }
float InputPointerSource::Wheel() const { return Input::MouseScrollDelta().y; }
Vec2 InputPointerSource::WheelPosition() const { return Input::MousePosition(); }

}  // namespace engine
