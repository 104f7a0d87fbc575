#pragma once
// Pointer events and the handlers that receive them.
//
// One PointerEventData lives per finger from its press to its release, and is shared: a handler
// may keep it (Share()) and read Position later, even after the release (the sticks do). Positions
// are screen pixels from the bottom left. The topmost graphic that blocks pointers takes the press;
// every enabled handler on the object that answers it is called. Drag and up follow the pressed
// object. A drag that starts on one object but is taken by another (a button in a scroll list)
// sends up to the first and cancels its click.

#include <memory>

#include <span>

#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "engine/math/types.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct PointerEventData : std::enable_shared_from_this<PointerEventData> {
    int PointerId = 0;
    Vec2 Position{0};
    Vec2 PressPosition{0};
    Vec2 Delta{0};  ///< Since the previous event of this finger.
    float ScrollDelta = 0;
    int ClickCount = 0;
    bool Dragging = false;
    bool EligibleForClick = false;
    bool Released = false;
    Ref<SceneObject> PointerEnter;  ///< The object under the finger.
    Ref<SceneObject> PointerPress;  ///< Takes up and click.
    Ref<SceneObject> PointerDrag;   ///< Takes the drag.
    Ref<SceneObject> RawPress;      ///< The object first hit by the press.

    std::shared_ptr<PointerEventData> Share() { return shared_from_this(); }
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData& event) = 0;
};

/// Where pointers come from: the input system fills it each frame; tests fill it by hand.
class PointerSource {
public:
    virtual ~PointerSource() = default;
    /// The touches of this frame (the mouse as finger 0), in screen pixels from the bottom left.
    virtual std::span<const Touch> Touches() const = 0;
    /// Wheel notches this frame (positive scrolls content up) and where the pointer is.
    virtual float Wheel() const { return 0; }
    virtual Vec2 WheelPosition() const { return Vec2(0); }
};

}  // namespace engine
