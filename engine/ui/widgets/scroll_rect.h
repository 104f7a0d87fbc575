#pragma once
// ScrollRect: a scroll view. Its first child is the clipped "Viewport" (given a RectMask), whose
// first child "Content" holds the items (a layout group with FitContent sizes it). Dragging
// anywhere inside, also from a button, moves the content and cancels that button's click; the
// wheel scrolls by ScrollSensitivity units a notch. The content never leaves the viewport's edges.

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/widgets/binding.h"

namespace engine {

class RectTransform;

class ScrollRect final : public Component,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler,
                         public ScrollHandler {
public:
    bool Horizontal = false;
    bool Vertical = true;
    float ScrollSensitivity = 60;
    Binding<Vec2> OnValueChanged;

    RectTransform* Viewport() const;
    RectTransform* Content() const;
    /// 0..1 per axis: x 0 at the left, y 1 at the top (the usual starting place of a list).
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    bool IsDragging() const { return dragging; }

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

private:
    void OnCreate() override;
    /// Moves the content by `delta` canvas units, kept inside the viewport.
    void MoveContent(Vec2 delta);
    Vec2 Range() const;

    bool dragging = false;
};

}  // namespace engine
