#pragma once
// The full map's touches, on its square rectangle: a long press sets the user's mark and a tap
// clicks the map mark under the finger (TouchPadForUserMark); two fingers, or the mouse wheel, zoom
// through the virtual axis "MapZoom" (ZoomPinch); a drag pans through "Horizontal_Map" and
// "Vertical_Map" (MapDragPad).

#include <memory>
#include <string>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class RectTransform;
class VirtualAxis;
}  // namespace engine

namespace game::interface {

class TouchPadForUserMark final : public engine::Component,
                                  public engine::PointerDownHandler,
                                  public engine::PointerUpHandler {
public:
    static constexpr float DraggingTolerance = 10;

    float TouchTime = 1;
    engine::Ref<engine::RectTransform> MainRect;
    engine::Vec2 resolutionIdeal{1920, 1080};

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    /// The pointer's offset from the map camera, in metres on the map.
    engine::Vec3 Offset(engine::Vec2 pointer) const;
    bool Touching() const { return touching; }

private:
    void OnFrame() override;

    bool touching = false;
    float touchTimer = 0;
    engine::Vec3 lastMarkPosition{0};
    engine::Vec2 lastPointerPosition{0};
    std::shared_ptr<engine::PointerEventData> pointer;
};

class ZoomPinch final : public engine::Component,
                        public engine::ScrollHandler,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler {
public:
    std::string AxisName = "MapZoom";
    /// Half-height change a wheel notch asks for, in axis units (one unit is ZoomSpeed metres).
    float WheelStep = 6;

    void OnScroll(engine::PointerEventData& event) override;
    void OnPointerDown(engine::PointerEventData& event) override { ++pressed; }
    void OnPointerUp(engine::PointerEventData& event) override { pressed = pressed > 0 ? pressed - 1 : 0; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    std::shared_ptr<engine::VirtualAxis> axis;
    float deltaMagnitudeDiff = 0;
    float wheel = 0;
    int pressed = 0;
};

class MapDragPad final : public engine::Component, public engine::BeginDragHandler, public engine::DragHandler {
public:
    void OnBeginDrag(engine::PointerEventData& event) override {}
    void OnDrag(engine::PointerEventData& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    std::shared_ptr<engine::VirtualAxis> horizontal, vertical;
    engine::Vec2 dragged{0};
};

}  // namespace game::interface
