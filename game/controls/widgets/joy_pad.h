#pragma once
// JoyPad: the aim stick and swipe pad. While a finger is down it writes, each frame, the finger's
// motion (by PadControlStyle) and, when the finger rests, the thumb's offset from a base that is
// dragged behind the thumb (the stick part). The base stays at least MovementRange inside the
// screen; its parent's origin is the screen's bottom-right corner.
//
// Swipe: the unit step since the last frame; Look: the step over the larger screen side;
// Absolute and Relative: the unit direction from the press point.

#include <memory>
#include <string>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "game/controls/widgets/virtual_axes.h"

namespace engine {
class RectTransform;
}

namespace game::controls {

class JoyPad : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    enum class AxisOption { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };
    enum class ControlStyle { Absolute = 0, Relative = 1, Swipe = 2, Look = 3 };

    int MovementRange = 100;
    engine::SceneObject* Thumb = nullptr;
    engine::SceneObject* Base = nullptr;
    AxisOption AxesToUse = AxisOption::Both;
    std::string HorizontalAxisName = "Horizontal";
    std::string VerticalAxisName = "Vertical";
    ControlStyle PadControlStyle = ControlStyle::Swipe;
    bool UseJoy = true;
    float JoySensitivity = 1;
    /// Dead zone of the stick part, a fraction of MovementRange in [0, 1).
    float JoySensitivityLimit = 0;
    float Multipler = 1;
    bool UsePad = true;

    void InitializeComponents();
    void ResetJoypadPosition();
    void ResetJoyPad();
    /// The start step (the fire button's switcher runs it too).
    void StartStep();
    engine::Vec3 GetInputPosition() const;
    engine::Vec3 GetJoyValue(engine::Vec3 offset) const;
    void UpdateVirtualAxes(engine::Vec3 value);
    static float ClampTwoSided(float value, float range, float limit);
    bool Dragging() const { return dragging; }

    /// No event: resets the pad.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnFocus(bool focused) override;
    void CreateVirtualAxes();
    void FollowFinger(engine::Vec3 p);

    bool useX = true, useY = true;
    std::shared_ptr<engine::VirtualAxis> horizontalVirtualAxis, verticalVirtualAxis;
    engine::RectTransform* thumbRectTransform = nullptr;
    engine::RectTransform* baseRectTransform = nullptr;
    engine::Vec2 thumbStartPosition{0}, baseStartPosition{0};
    engine::Vec3 onDownPosition{0};
    engine::Vec3 pointerDelta{0};
    engine::Vec3 previousTouchPos{0};
    bool dragging = false;
    std::shared_ptr<engine::PointerEventData> pointerData;
    float maxScreenSide = 1;
};

}  // namespace game::controls
