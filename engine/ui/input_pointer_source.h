#pragma once
// The interface's pointers from the engine's input: touches (the mouse as finger 0 while the
// cursor is free) and the wheel.

#include "engine/ui/pointer_event.h"

namespace engine {

class InputPointerSource final : public PointerSource {
public:
    std::span<const Touch> Touches() const override;
    float Wheel() const override;
    Vec2 WheelPosition() const override;
};

}  // namespace engine
