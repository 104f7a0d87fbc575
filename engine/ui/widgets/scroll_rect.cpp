/*
 * Moves a content rectangle inside a clipped viewport. Drags, wheel notches and
 * SetNormalizedPosition all become a delta for MoveContent, the one place here that writes the
 * content's position and fires OnValueChanged. Viewport and content are looked up through the
 * child order on each use, so nothing is cached; without either one, moves do nothing and
 * positions read as zero.
 */
#include "engine/ui/widgets/scroll_rect.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {

void ScrollRect::OnCreate() {
    if (SceneObject* viewport = Owner().Child(0))
        if (!viewport->Get<RectMask>()) viewport->Add<RectMask>();
}

RectTransform* ScrollRect::Viewport() const {
    SceneObject* viewport = Owner().ChildCount() > 0 ? Owner().Child(0) : nullptr;
    return viewport ? viewport->Get<RectTransform>() : nullptr;
}

RectTransform* ScrollRect::Content() const {
    SceneObject* viewport = Owner().ChildCount() > 0 ? Owner().Child(0) : nullptr;
    SceneObject* content = viewport && viewport->ChildCount() > 0 ? viewport->Child(0) : nullptr;
    return content ? content->Get<RectTransform>() : nullptr;
}

// How far the content may travel along each axis: its size beyond the viewport's.
Vec2 ScrollRect::Range() const {
    RectTransform* viewport = Viewport();
    RectTransform* content = Content();
    if (!viewport || !content) return Vec2(0);
    // Content smaller than the viewport gives 0 rather than a negative range, which
    // NormalizedPosition relies on before it divides.
    return glm::max(content->Size() - viewport->Size(), Vec2(0));
}

void ScrollRect::MoveContent(Vec2 delta) {
    RectTransform* viewport = Viewport();
    RectTransform* content = Content();
    if (!viewport || !content) return;
    if (!Horizontal) delta.x = 0;
    if (!Vertical) delta.y = 0;
    // Content edges in the viewport's units, then clamped so they never come inside.
    UiRect view = viewport->Rect();
    UiRect inner = content->Rect();
    Vec2 position = content->AnchoredPosition() + delta;
    // The part of the local position that does not come from the anchored position. It stays the
    // same while the content moves, so the new edges can be worked out and clamped before anything
    // is written.
    Vec2 reference = Vec2(content->Owner().LocalPosition()) - content->AnchoredPosition();
    Vec2 min = reference + position + inner.Min();  // content's bottom-left in viewport units
    Vec2 max = min + inner.Size();
    Vec2 shift{0};
    // A short list sits at the left and the top; a long one may not show a gap at either end.
    if (inner.Width <= view.Width || min.x > view.X)
        shift.x = view.X - min.x;
    else if (max.x < view.X + view.Width)
        shift.x = view.X + view.Width - max.x;
    // With a view from -400 to 0 and content 1000 high starting at the top, a delta of 700 puts
    // min.y at -300; the shift is then -100 and the content stops after 600, its full range.
    if (inner.Height <= view.Height || max.y < view.Y + view.Height)
        shift.y = view.Y + view.Height - max.y;
    else if (min.y > view.Y)
        shift.y = view.Y - min.y;
    Vec2 next = position + shift;
    // A push against an end is clamped back to the old place and must not notify listeners.
    if (next == content->AnchoredPosition()) return;
    content->SetAnchoredPosition(next);
    OnValueChanged.Invoke(NormalizedPosition());
}

Vec2 ScrollRect::NormalizedPosition() const {
    RectTransform* viewport = Viewport();
    RectTransform* content = Content();
    if (!viewport || !content) return Vec2(0);
    Vec2 range = Range();
    Vec2 reference = Vec2(content->Owner().LocalPosition()) - content->AnchoredPosition();
    Vec2 min = reference + content->AnchoredPosition() + content->Rect().Min();
    UiRect view = viewport->Rect();
    float x = range.x > 0 ? std::clamp((view.X - min.x) / range.x, 0.0f, 1.0f) : 0.0f;
    // Content that fits has no range and counts as being at the top, hence 1 here but 0 for x.
    float y = range.y > 0 ? std::clamp((view.Y - min.y) / range.y, 0.0f, 1.0f) : 1.0f;
    return {x, y};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    Vec2 now = NormalizedPosition();
    Vec2 range = Range();
    // The sign flips because showing a later part moves the content the other way: from y 1 to 0.5
    // with a range of 600 it moves up by 300.
    MoveContent(-(position - now) * range);
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    (void)event;
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    RectTransform* viewport = Viewport();
    if (!viewport) return;
    Vec2 a, b;
    // Both ends of the finger's step are converted to viewport units, so the content keeps pace
    // with the finger at any canvas scale.
    if (!viewport->WorldToLocal(event.Position - event.Delta, a) || !viewport->WorldToLocal(event.Position, b)) return;
    MoveContent(b - a);
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
    (void)event;
    dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& event) {
    // A notch up shows what is above: the content moves down.
    MoveContent({0, -event.ScrollDelta * ScrollSensitivity});
}

}  // namespace engine
