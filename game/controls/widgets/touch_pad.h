#pragma once
// TouchPad: the camera look pad. While a finger is down it writes each frame the finger's motion by
// ControlType (see pad_motion.h) times Sensitivity. With the Look style a resting finger writes 0
// and a finger moving w pixels on a screen whose larger side is S writes w / S × Sensitivity, so
// the pad needs a large Sensitivity. Disabling only unregisters (the values are not reset first).

#include <memory>
#include <string>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "game/controls/widgets/virtual_axes.h"

namespace game::controls {

class TouchPad : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    enum class AxisOption { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };
    enum class ControlStyle { Absolute = 0, Relative = 1, Swipe = 2, Look = 3 };

    AxisOption AxesToUse = AxisOption::Both;
    float Sensitivity = 1;
    ControlStyle ControlType = ControlStyle::Look;
    std::string HorizontalAxisName = "Horizontal";
    std::string VerticalAxisName = "Vertical";

    void UpdateVirtualAxes(engine::Vec3 value);
    engine::Vec3 GetInputPosition();
    bool Dragging() const { return dragging; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnFocus(bool focused) override;
    void CreateVirtualAxes();
    void Release();

    bool useX = true, useY = true;
    std::shared_ptr<engine::VirtualAxis> horizontalVirtualAxis, verticalVirtualAxis;
    bool dragging = false;
    std::shared_ptr<engine::PointerEventData> pointerData;
    engine::Vec3 onDownPosition{0};
    engine::Vec3 previousTouchPos{0};
    engine::Vec3 pointerDelta{0};
    float maxScreenSide = 1;
    engine::Vec3 lastInput{0};
};

}  // namespace game::controls
