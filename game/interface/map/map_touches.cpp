/*
 * Turns pointer events on the full map into map actions. TouchPadForUserMark converts the
 * pointer's place to metres and calls MiniMap directly. ZoomPinch and MapDragPad instead collect
 * input as events arrive and hand the sum to virtual axes once a frame, then clear it. They
 * register their axes when enabled and remove them when disabled, and do without them if there is
 * no input system.
 */
#include "game/interface/map/map_touches.h"

#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/input/virtual_input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/interface/map/mini_map.h"

namespace game::interface {
namespace {
engine::VirtualInput* Registry(engine::World& world) {
    auto* input = world.Service<engine::InputSystem>();
    return input ? &input->Virtual() : nullptr;
}

engine::Vec2 Screen(engine::World& world) {
    if (auto* ui = world.Service<engine::UiSystem>()) return ui->ScreenSize();
    return {1920, 1080};
}
}  // namespace

// The rectangle's height stands for twice the map's half-height in metres. On a 960x540 screen sx
// is 0.5, so a rectangle 1000 units wide covers 500 pixels; with a half-height of 100, a pointer
// 100 pixels right of the centre gives 100 * 200 / 1000 / 0.5 = 40 metres. Without a rectangle or
// a map the offset is zero.
engine::Vec3 TouchPadForUserMark::Offset(engine::Vec2 at) const {
    auto* map = MiniMap::Instance();
    if (!MainRect || !map) return engine::Vec3(0);
    const float half = map->HalfHeight();
    const engine::Vec2 screen = Screen(TheWorld());
    // The rectangle's centre and size in screen pixels, and in reference units as the formula has it.
    const auto corners = MainRect->WorldCorners();
    // Corners 0 and 2 are opposite each other, so their mean is the centre.
    const engine::Vec2 centre((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
    const engine::Vec2 size = MainRect->Size();
    const float sx = screen.x / resolutionIdeal.x, sy = screen.y / resolutionIdeal.y;
    return {(at.x - centre.x) * 2 * half / size.x / sx, 0, (at.y - centre.y) * 2 * half / size.y / sy};
}

void TouchPadForUserMark::OnPointerDown(engine::PointerEventData& event) {
    // The shared event data lets OnFrame follow the pointer's position after this call has
    // returned.
    pointer = event.Share();
    lastPointerPosition = event.Position;
    // The mark's place is fixed at the press, so small movements within the tolerance do not shift
    // it.
    lastMarkPosition = Offset(event.Position);
    touching = true;
    // Every press counts its own second.
    touchTimer = 0;
}

void TouchPadForUserMark::OnFrame() {
    if (!touching || !pointer) return;
    // Moving more than DraggingTolerance pixels from the press point makes it a drag and ends the
    // wait for a long press.
    if (glm::length(pointer->Position - lastPointerPosition) > DraggingTolerance) {
        touching = false;
        return;
    }
    touchTimer += 0.01f;
    if (touchTimer >= TouchTime) {
        if (auto* map = MiniMap::Instance()) map->LocateUserMark(lastMarkPosition);
        // Cleared so that a finger held longer sets the mark only once.
        touching = false;
    }
}

void TouchPadForUserMark::OnPointerUp(engine::PointerEventData& event) {
    if (auto* map = MiniMap::Instance()) map->MarkOnClick(Offset(event.Position));
    touching = false;
}

void ZoomPinch::OnEnable() {
    if (auto* registry = Registry(TheWorld())) axis = registry->RegisterAxis(AxisName);
}

void ZoomPinch::OnDisable() {
    if (auto* registry = Registry(TheWorld())) registry->RemoveAxis(AxisName);
    axis.reset();
    // A finger lifted while this is disabled may not be reported, and would otherwise stay
    // counted.
    pressed = 0;
}

// Scroll deltas within a frame add up: two of 1 with a WheelStep of 6 make -12.
void ZoomPinch::OnScroll(engine::PointerEventData& event) { wheel -= event.ScrollDelta * WheelStep; }

void ZoomPinch::OnFrame() {
    deltaMagnitudeDiff = 0;
    const auto touches = engine::Input::Touches();
    // Touches are read for the whole screen, so at least one press must have begun on this pad for
    // two fingers to count as a pinch.
    if (pressed > 0 && touches.size() == 2) {
        const float before = glm::length(touches[0].PreviousPosition - touches[1].PreviousPosition);
        const float now = glm::length(touches[0].Position - touches[1].Position);
        // Fingers spreading from 100 to 130 pixels apart give -30, the same sign as a wheel turned
        // up.
        deltaMagnitudeDiff = before - now;
    }
    // The wheel of a desktop zooms like a pinch: a notch up (away) zooms in.
    if (axis) axis->Update(deltaMagnitudeDiff + wheel);
    // Without this reset one notch would go on zooming every frame.
    wheel = 0;
}

void MapDragPad::OnEnable() {
    if (auto* registry = Registry(TheWorld())) {
        horizontal = registry->RegisterAxis(MiniMap::HorizontalScrollAxis);
        vertical = registry->RegisterAxis(MiniMap::VerticalScrollAxis);
    }
}

void MapDragPad::OnDisable() {
    if (auto* registry = Registry(TheWorld())) {
        registry->RemoveAxis(MiniMap::HorizontalScrollAxis);
        registry->RemoveAxis(MiniMap::VerticalScrollAxis);
    }
    horizontal.reset();
    vertical.reset();
}

void MapDragPad::OnDrag(engine::PointerEventData& event) { dragged += event.Delta; }

void MapDragPad::OnFrame() {
    // A drag across the whole square moves the map by its full height: the map sticks to the finger.
    const auto* rect = Get<engine::RectTransform>();
    const auto corners = rect ? rect->WorldCorners() : std::array<engine::Vec3, 4>{};
    // The minimum of 1 avoids a division by zero when there is no rectangle or it is empty.
    const float width = std::max(1.0f, corners[2].x - corners[0].x);
    const float height = std::max(1.0f, corners[2].y - corners[0].y);
    // A drag of 50 pixels across a width of 500 gives the axis 0.1.
    if (horizontal) horizontal->Update(dragged.x / width);
    if (vertical) vertical->Update(dragged.y / height);
    // With the sum cleared, a frame without a drag sends 0 and the map stops.
    dragged = engine::Vec2(0);
}

}  // namespace game::interface
