// Pointers of the interface system: raycasts, presses, drags, clicks and the wheel.

#include <algorithm>
#include <exception>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw/graphic.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_batch.h"

namespace engine {
namespace {

// Every enabled handler of type H on the object, over a snapshot; a throwing one is logged.
template <class H, class F>
bool Execute(SceneObject& object, PointerEventData& event, F&& call) {
    std::vector<H*> handlers;
    object.GetAll(handlers);
    bool any = false;
    for (H* handler : handlers) {
        // Handler interfaces are not components themselves, hence the cross cast. The state is
        // tested just before each call, since an earlier handler in the snapshot may have disabled
        // or destroyed this one.
        auto* component = dynamic_cast<Component*>(handler);
        if (!component || component->IsDestroyed() || !component->IsActiveAndEnabled()) continue;
        // Set before the call, so a handler that throws still counts as having answered.
        any = true;
        try {
            call(*handler, event);
        } catch (const std::exception& error) {
            log::Error("interface handler {} on {} failed: {}", component->ClassName(), object.Name(), error.what());
        }
    }
    return any;
}

// Asks for an active, enabled handler as Execute does, so the upward search does not stop at an
// object whose handlers are all switched off.
template <class H>
bool HasHandler(const SceneObject& object) {
    std::vector<H*> handlers;
    object.GetAll(handlers);
    for (H* handler : handlers)
        if (auto* component = dynamic_cast<Component*>(handler); component && component->IsActiveAndEnabled())
            return true;
    return false;
}

// The first object from `start` up that answers H.
template <class H>
SceneObject* Answering(SceneObject* start) {
    // Climbing the parents lets a hit on a label reach the button that contains it.
    for (SceneObject* at = start; at; at = at->Parent())
        if (HasHandler<H>(*at)) return at;
    return nullptr;
}

}  // namespace

// This and the senders below return true when at least one enabled handler was called on that very
// object; finding the right object up the tree is the caller's part, done with Answering.
bool UiSystem::SendPointerDown(SceneObject& o, PointerEventData& e) {
    return Execute<PointerDownHandler>(o, e, [](auto& h, auto& ev) { h.OnPointerDown(ev); });
}
bool UiSystem::SendPointerUp(SceneObject& o, PointerEventData& e) {
    return Execute<PointerUpHandler>(o, e, [](auto& h, auto& ev) { h.OnPointerUp(ev); });
}
bool UiSystem::SendPointerClick(SceneObject& o, PointerEventData& e) {
    return Execute<PointerClickHandler>(o, e, [](auto& h, auto& ev) { h.OnPointerClick(ev); });
}
bool UiSystem::SendPointerEnter(SceneObject& o, PointerEventData& e) {
    return Execute<PointerEnterHandler>(o, e, [](auto& h, auto& ev) { h.OnPointerEnter(ev); });
}
bool UiSystem::SendPointerExit(SceneObject& o, PointerEventData& e) {
    return Execute<PointerExitHandler>(o, e, [](auto& h, auto& ev) { h.OnPointerExit(ev); });
}
bool UiSystem::SendBeginDrag(SceneObject& o, PointerEventData& e) {
    return Execute<BeginDragHandler>(o, e, [](auto& h, auto& ev) { h.OnBeginDrag(ev); });
}
bool UiSystem::SendDrag(SceneObject& o, PointerEventData& e) {
    return Execute<DragHandler>(o, e, [](auto& h, auto& ev) { h.OnDrag(ev); });
}
bool UiSystem::SendEndDrag(SceneObject& o, PointerEventData& e) {
    return Execute<EndDragHandler>(o, e, [](auto& h, auto& ev) { h.OnEndDrag(ev); });
}
bool UiSystem::SendScroll(SceneObject& o, PointerEventData& e) {
    return Execute<ScrollHandler>(o, e, [](auto& h, auto& ev) { h.OnScroll(ev); });
}

// Tests the graphics recorded by the last Rebuild, not the live tree, so the batches must be
// fresh; ProcessPointers calls Refresh first for that reason. The result runs from the topmost
// graphic down.
std::vector<PointerHit> UiSystem::RaycastAll(Vec2 point) {
    std::vector<PointerHit> hits;
    std::vector<Canvas*> order = SortedCanvases();
    int canvasRank = 0;
    for (Canvas* canvas : order) {
        ++canvasRank;
        if (canvas->Kind == CanvasKind::World) continue;  // world canvases take no pointers
        auto it = batches.find(canvas);
        if (it == batches.end()) continue;
        for (auto& drawn : it->second->Graphics) {
            Graphic* g = drawn.Target.Get();
            if (!g || !drawn.Blocks || !g->RaycastTarget || !g->IsActiveAndEnabled()) continue;
            // Clip holds min x, min y, max x, max y, edges included, so the part of a graphic cut
            // off by a mask takes no pointer.
            if (point.x < drawn.Clip.x || point.y < drawn.Clip.y || point.x > drawn.Clip.z || point.y > drawn.Clip.w)
                continue;
            if (!g->Rect().ContainsWorldPoint(point)) continue;
            // The canvas rank outweighs the depth within a canvas: depth 3 on the second canvas
            // gives 2,000,003 and beats depth 999 on the first, 1,000,999. This holds while a
            // canvas draws fewer than a million graphics.
            hits.push_back({g, &g->Owner(), canvasRank * 1'000'000 + drawn.Depth});
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const PointerHit& a, const PointerHit& b) { return a.Depth > b.Depth; });
    return hits;
}

SceneObject* UiSystem::TopHit(Vec2 position) {
    auto hits = RaycastAll(position);
    return hits.empty() ? nullptr : hits.front().Object;
}

void UiSystem::ProcessPointers() {
    Refresh();  // raycasts see this frame's layout
    if (!pointers) return;
    // Handlers run inside this loop, so it walks a copy of the touches.
    std::vector<Touch> touches(pointers->Touches().begin(), pointers->Touches().end());
    for (const Touch& touch : touches) {
        bool known = active.contains(touch.FingerId);
        // A finger not seen before is pressed whatever its phase, so Move and Release find its
        // state. One first seen as it ends is skipped. A known finger that begins again is
        // released with phase Began, which sends the up but no click.
        if (touch.Phase == TouchPhase::Began || !known) {
            if (known) Release(touch);  // a finger that began again without ending
            if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Cancelled) continue;
            Press(touch);
        }
        if (touch.Phase == TouchPhase::Moved || touch.Phase == TouchPhase::Stationary) Move(touch);
        if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Cancelled) Release(touch);
    }
    if (float wheel = pointers->Wheel(); wheel != 0) Scroll(wheel, pointers->WheelPosition());
}

// Compares the objects hit, not the handlers found: sliding between two children of one button
// sends that button an exit and then an enter. PointerEnter changes between the two calls, so exit
// handlers still see the old object.
void UiSystem::UpdateEnter(PointerEventData& event, SceneObject* hit) {
    SceneObject* old = event.PointerEnter.Get();
    if (old == hit) return;
    if (old)
        if (SceneObject* target = Answering<PointerExitHandler>(old)) SendPointerExit(*target, event);
    event.PointerEnter = hit;
    if (hit)
        if (SceneObject* target = Answering<PointerEnterHandler>(hit)) SendPointerEnter(*target, event);
}

void UiSystem::Press(const Touch& touch) {
    auto event = std::make_shared<PointerEventData>();
    event->PointerId = touch.FingerId;
    event->Position = event->PressPosition = touch.Position;
    event->ClickCount = touch.TapCount;
    event->EligibleForClick = true;
    // Stored before any handler runs, so PointerEvent already finds the event from within enter
    // and down handlers.
    active[touch.FingerId] = {event, touch.Position};
    SceneObject* hit = TopHit(touch.Position);
    UpdateEnter(*event, hit);
    // A finger that lands on nothing stays in `active`: it can enter objects later, but it presses
    // and drags none.
    if (!hit) return;
    event->RawPress = hit;
    // The whole parent chain is searched for a down handler before a click handler is considered,
    // so a distant ancestor with the first wins over a nearer one with only the second.
    SceneObject* press = Answering<PointerDownHandler>(hit);
    if (!press) press = Answering<PointerClickHandler>(hit);
    if (!press) press = Answering<PointerUpHandler>(hit);
    event->PointerPress = press;
    event->PointerDrag = Answering<DragHandler>(hit);
    if (!event->PointerDrag) event->PointerDrag = Answering<BeginDragHandler>(hit);
    if (press) SendPointerDown(*press, *event);
}

// The finger must already be in `active`, because indexing would otherwise add a state with no
// event. ProcessPointers sees to that by pressing unknown fingers first.
void UiSystem::Move(const Touch& touch) {
    auto& state = active[touch.FingerId];
    PointerEventData& event = *state.Event;
    event.Delta = touch.Position - state.Last;
    event.Position = touch.Position;
    state.Last = touch.Position;
    bool moved = event.Delta != Vec2(0);
    if (moved) UpdateEnter(event, TopHit(touch.Position));
    SceneObject* drag = event.PointerDrag.Get();
    if (!drag) return;
    // Measured straight from the press point, so small jitter to and fro does not add up to a
    // drag.
    if (!event.Dragging && glm::length(touch.Position - event.PressPosition) >= DragThreshold) {
        event.Dragging = true;
        SendBeginDrag(*drag, event);
        // The drag belongs to someone else: the pressed object lets go and will not click.
        if (SceneObject* press = event.PointerPress.Get(); press && press != drag) {
            SendPointerUp(*press, event);
            event.EligibleForClick = false;
            // Cleared so that Release sends no second up. When the pressed object is also the
            // dragged one this branch is skipped, and a release over it still clicks unless a
            // handler clears EligibleForClick.
            event.PointerPress = nullptr;
        }
    }
    if (event.Dragging && moved)
        if (SceneObject* target = event.PointerDrag.Get()) SendDrag(*target, event);
}

void UiSystem::Release(const Touch& touch) {
    auto it = active.find(touch.FingerId);
    if (it == active.end()) return;
    // Own reference to the event: the entry is erased before the handlers run, so PointerEvent no
    // longer finds this finger while they do.
    std::shared_ptr<PointerEventData> event = it->second.Event;
    active.erase(it);
    event->Delta = touch.Position - event->Position;
    event->Position = touch.Position;
    event->Released = true;
    SceneObject* hit = TopHit(touch.Position);
    if (SceneObject* press = event->PointerPress.Get()) {
        SendPointerUp(*press, *event);
        // A click needs the press and the release to lead to the same object: pressing one button
        // and letting go over another clicks neither. A cancelled touch gets the up but no click.
        SceneObject* clickTarget = hit ? Answering<PointerClickHandler>(hit) : nullptr;
        if (touch.Phase == TouchPhase::Ended && event->EligibleForClick && clickTarget == press)
            SendPointerClick(*press, *event);
    }
    if (event->Dragging)
        if (SceneObject* drag = event->PointerDrag.Get()) SendEndDrag(*drag, *event);
    event->Dragging = false;
    event->EligibleForClick = false;
    UpdateEnter(*event, nullptr);
}

// The wheel has a throwaway event with id -1 that never enters `active`, so scrolling leaves
// presses and hovers alone.
void UiSystem::Scroll(float notches, Vec2 position) {
    PointerEventData event;
    event.PointerId = -1;
    event.Position = position;
    event.ScrollDelta = notches;
    if (SceneObject* hit = TopHit(position))
        if (SceneObject* target = Answering<ScrollHandler>(hit)) SendScroll(*target, event);
}

}  // namespace engine
