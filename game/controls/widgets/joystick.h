#pragma once
// Joystick: the movement stick. The thumb follows the finger inside a circle of MovementRange
// (the parent's local units) around the base; each axis writes its offset over the range, clamped
// per axis to -1..1 and shaped by InputModefaer. Unless StaticPosition, a press re-centres the
// stick under the finger and writes nothing until the finger moves. Release, end of drag and any
// focus change put it back with zero values.
//
// The axes are registered while the stick is enabled (see virtual_axes.h).

#include <memory>
#include <string>

#include "engine/math/curve.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "game/controls/widgets/virtual_axes.h"

namespace engine {
class RectTransform;
}

namespace game::controls {

class Joystick : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::DragHandler,
                 public engine::EndDragHandler {
public:
    enum class AxisOption { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };

    bool DebugLog = false;
    int MovementRange = 100;
    engine::SceneObject* Thumb = nullptr;
    engine::SceneObject* Base = nullptr;
    bool StaticPosition = false;
    /// Maps each axis's magnitude 0..1 to the written magnitude.
    engine::Curve InputModefaer = engine::Curve::Linear(0, 0, 1, 1);
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";

    engine::Vec3 CalcInput(const engine::PointerEventData& eventData);
    void UpdateVirtualAxes(engine::Vec3 value);
    void ResetJoyStick();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFocus(bool focused) override;
    void CreateVirtualAxes();
    void BackToStart();

    bool useX = true, useY = true;
    std::shared_ptr<engine::VirtualAxis> horizontalVirtualAxis, verticalVirtualAxis;
    engine::RectTransform* thumbRectTransform = nullptr;
    engine::RectTransform* baseRectTransform = nullptr;
    engine::Vec2 thumbStartPosition{0}, baseStartPosition{0};
};

}  // namespace game::controls
