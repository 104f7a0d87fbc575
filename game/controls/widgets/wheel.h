#pragma once
// Wheel: an on-screen steering wheel. A press moves the wheel so that the finger lies on its rim;
// turning the finger about the wheel's centre turns it (counter-clockwise positive, at most
// MaxMinRotationAngle degrees each way) and writes angle / MaxMinRotationAngle on its axis. On
// release it springs back toward centre at WheelMoveSmoothness per second; once at rest it stops
// writing, so the car's steer buttons and keys reach the same axis.
//
// Counter-clockwise writes a positive value while the stick writes positive for right: the wheel
// steers opposite to its picture and is never a car's only steering control.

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

class Wheel : public engine::Component,
              public engine::PointerDownHandler,
              public engine::PointerUpHandler,
              public engine::DragHandler {
public:
    engine::SceneObject* WheelImage = nullptr;
    float MaxMinRotationAngle = 540;
    float WheelMoveSmoothness = 1;
    std::string horizontalAxisName = "Horizontal";
    /// Degrees from centre below which a returning wheel is at rest (an axis value under 2e-5).
    static constexpr float RestAngle = 0.01f;

    void UpdateVirtualAxes(float angle);
    void TurnWheel();
    static float ScaleRatio(engine::RectTransform& t);
    float CurrentAngle() const { return _currWheelAngle; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnStep() override;
    void OnFocus(bool focused) override;
    void CreateVirtualAxes();
    void DragStep(engine::Vec2 pointer);

    engine::Vec3 _startPos{0};
    engine::Vec3 _tempWheelPos{0};
    engine::Vec3 _wheelStartPos{0};
    std::shared_ptr<engine::VirtualAxis> horizontalVirtualAxis;
    float _wheelRadius = 0;
    bool _isSteering = false;
    float _currWheelAngle = 0;
    float _angleOld = 0, _angleNew = 0;
    engine::RectTransform* wheelTransform = nullptr;
};

}  // namespace game::controls
