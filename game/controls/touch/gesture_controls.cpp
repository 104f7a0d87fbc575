/*
 * Turns finger movement into a pinch delta, a smoothed twist and a pan position. Zoom and Rotate
 * wait for two active touches, claim a pair in one update and measure from a later one; dropping
 * below two clears their state. Pan instead reads touch slots 0 and 1 directly and scores in
 * Operations how long the movement has held up. Smoothing and timers use the frame time, so
 * GameUpdate is meant to run once a frame. Init sets the side to Arbitrary and the priority to 2,
 * replacing values loaded before it.
 */
#include "game/controls/touch/gesture_controls.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/input/input.h"
#include "engine/math/scalar.h"
#include "engine/math/vector.h"
#include "engine/scene/time.h"
#include "engine/ui/immediate_gui.h"

namespace game::controls {
namespace {
void ReadNumber(const engine::json::Value& entry, const char* key, float& out) {
    if (const engine::json::Value* v = entry.Find(key)) out = static_cast<float>(v->AsDouble());
}
void ReadFlag(const engine::json::Value& entry, const char* key, bool& out) {
    if (const engine::json::Value* v = entry.Find(key)) out = v->AsBool();
}

void AreaBox(const GuiRect& r, const char* text) {
    engine::gui::Box({r.X, r.Y, r.Width, r.Height}, engine::Vec4(0.1f, 0.14f, 0.18f, 0.3f));
    engine::gui::LabelAt({r.X + 8, r.Y + 8}, text);
}

bool Valid(const SimTouch& t) { return t.Status != TouchStatus::Invalid; }
float Height() { return engine::Input::ScreenSize().y; }
}  // namespace

// The indexes are both input and output: -1 asks for a touch, and one already set is kept. With
// slot 0 outside and slots 1 and 2 started inside, the result is 1 and 2. If just one touch fits,
// `first` is filled although the result is false, which is why the callers reset both before each
// try.
bool PickTwoTouches(TouchProcessor& processor, const GuiRect& rect, int& first, int& second) {
    const int active = processor.GetActiveTouchCount();
    for (int i = 0; i < active && i < processor.GetTouchCount(); ++i) {
        const SimTouch& touch = processor.GetTouch(i);
        // The starting point decides, so fingers may leave the area during the gesture.
        if (!Valid(touch) || !rect.ContainsTouch(touch.StartPosition, Height())) continue;
        if (first == -1)
            first = i;
        else if (second == -1 && i != first)
            second = i;
    }
    return first != -1 && second != -1;
}

// Zoom ------------------------------------------------------------------------------------------

void Zoom::Init(TouchProcessor& processor) {
    BaseControl::Init(processor);
    rect = ScreenRect();
    Side = ControlSide::Arbitrary;
    Priority = 2;
    ZoomDelta = 0;
}

engine::json::Value Zoom::SerializeJSON() const {
    engine::json::Value entry = BaseControl::SerializeJSON();
    entry.Set("Sensitivity", Sensitivity);
    entry.Set("ReverseZoom", ReverseZoom);
    return entry;
}

void Zoom::DeserializeJSON(const engine::json::Value& entry) {
    BaseControl::DeserializeJSON(entry);
    ReadNumber(entry, "Sensitivity", Sensitivity);
    ReadFlag(entry, "ReverseZoom", ReverseZoom);
    // Loading may have changed Position and Size, so the rectangle is worked out again.
    rect = ScreenRect();
}

void Zoom::GameUpdate() {
    if (!touchProcessor) return;
    if (touchProcessor->GetActiveTouchCount() < 2) {
        lastDistance = 0;
        Active = false;
        TouchIndex = TouchIndexAux = -1;
        ZoomDelta = 0;
        return;
    }
    if (!Active) {
        TouchIndex = TouchIndexAux = -1;
        // This update just records the starting distance; the first delta comes with the next one,
        // so claiming the fingers causes no zoom step.
        Active = PickTwoTouches(*touchProcessor, ScreenRect(), TouchIndex, TouchIndexAux);
        if (Active)
            lastDistance = glm::distance(touchProcessor->GetTouch(TouchIndex).Position,
                                         touchProcessor->GetTouch(TouchIndexAux).Position);
        OperationTimer = 0;
        return;
    }
    const SimTouch& a = touchProcessor->GetTouch(TouchIndex);
    const SimTouch& b = touchProcessor->GetTouch(TouchIndexAux);
    if (!Valid(a) || !Valid(b)) return;
    const float d = glm::distance(a.Position, b.Position);
    // The stored distance follows the real one by a share of the gap. From 200 towards 300 with a
    // frame time of 0.02, the share is 0.2 and n is 220, giving a delta of -0.2 at Sensitivity 1,
    // or 0.2 with ReverseZoom. The rest of the gap is made up in later frames.
    const float n = engine::LerpUnclamped(lastDistance, d, engine::Clamp01(engine::Time::DeltaTime() * 10));
    // A stored distance of zero has no earlier spread to compare with, so that update reports no
    // zoom.
    ZoomDelta = lastDistance > 0 ? (lastDistance - n) * 0.01f * Sensitivity * (ReverseZoom ? -1.0f : 1.0f) : 0;
    lastDistance = n;
}

void Zoom::Draw() {
    // Hiding affects drawing alone; GameUpdate does not check the flag, so a hidden area still
    // responds.
    if (HideGUI) return;
    rect = ScreenRect();
    AreaBox(rect, "Zoom area");
}

// Rotate ----------------------------------------------------------------------------------------

void Rotate::Init(TouchProcessor& processor) {
    BaseControl::Init(processor);
    rect = ScreenRect();
    Side = ControlSide::Arbitrary;
    Priority = 2;
    RotateAngle = 0;
}

engine::json::Value Rotate::SerializeJSON() const {
    engine::json::Value entry = BaseControl::SerializeJSON();
    entry.Set("Sensitivity", Sensitivity);
    return entry;
}

void Rotate::DeserializeJSON(const engine::json::Value& entry) {
    BaseControl::DeserializeJSON(entry);
    ReadNumber(entry, "Sensitivity", Sensitivity);
    rect = ScreenRect();
}

void Rotate::GameUpdate() {
    if (!touchProcessor) return;
    if (touchProcessor->GetActiveTouchCount() < 2) {
        Active = false;
        // Forgets the old direction, so the next pair of fingers is not compared with this one.
        lastVectorSet = false;
        TouchIndex = TouchIndexAux = -1;
        RotateAngle = 0;
        return;
    }
    if (!Active) {
        TouchIndex = TouchIndexAux = -1;
        Active = PickTwoTouches(*touchProcessor, ScreenRect(), TouchIndex, TouchIndexAux);
        return;
    }
    const SimTouch& a = touchProcessor->GetTouch(TouchIndex);
    const SimTouch& b = touchProcessor->GetTouch(TouchIndexAux);
    if (!Valid(a) || !Valid(b)) return;
    const engine::Vec3 u(engine::Normalize(b.Position - a.Position), 0);
    // The first measurement compares the direction with itself and so gives a turn of zero.
    const engine::Vec3 previous = lastVectorSet ? lastVector : u;
    // The turn since the last frame, unwrapped: fingers crossing the ±π line turn a little, not a
    // whole circle the other way.
    float angle = std::atan2(u.y, u.x) - std::atan2(previous.y, previous.x);
    // Going from 170 to -170 degrees gives a raw difference of -340; adding a full circle makes it
    // the real turn of 20.
    if (angle > std::numbers::pi_v<float>) angle -= 2 * std::numbers::pi_v<float>;
    if (angle < -std::numbers::pi_v<float>) angle += 2 * std::numbers::pi_v<float>;
    // This is an eased turning rate, not a summed angle: it sinks back towards 0 while the fingers
    // rest. A turn of 0.1 at Sensitivity 1 aims for 2, and a frame time of 0.02 moves 0 to 0.08.
    RotateAngle =
        engine::LerpUnclamped(RotateAngle, Sensitivity * angle * 20, engine::Clamp01(2 * engine::Time::DeltaTime()));
    lastVector = u;
    lastVectorSet = true;
}

void Rotate::Draw() {
    if (HideGUI) return;
    rect = ScreenRect();
    AreaBox(rect, "Rotate area");
}

// Pan -------------------------------------------------------------------------------------------

void Pan::Init(TouchProcessor& processor) {
    BaseControl::Init(processor);
    // The base Init clears TouchIndex but not this second index.
    TouchIndexAux = -1;
    rect = ScreenRect();
    Side = ControlSide::Arbitrary;
    Priority = 2;
    PanPosition = engine::Vec2(0);
}

engine::json::Value Pan::SerializeJSON() const {
    engine::json::Value entry = BaseControl::SerializeJSON();
    entry.Set("Sensitivity", Sensitivity);
    entry.Set("DoublePan", DoublePan);
    return entry;
}

void Pan::DeserializeJSON(const engine::json::Value& entry) {
    BaseControl::DeserializeJSON(entry);
    ReadNumber(entry, "Sensitivity", Sensitivity);
    ReadFlag(entry, "DoublePan", DoublePan);
    rect = ScreenRect();
}

// Runs before the new touches are read, so it judges Active and Operating from the previous
// update. Movement adds 1 per update up to 20, and 1 is taken off whenever the timer passes 0.1.
// With frames of 0.03, four moving updates add 4 and the fourth, at 0.12, takes 1 away, leaving 3.
void Pan::Evidence() {
    if (!Active) {
        OperationTimer = 0;
        Operations = 0;
        return;
    }
    const float dt = engine::Time::DeltaTime();
    OperationTimer += dt;
    if (Operating) Operations = std::min(Operations + 1, 20);
    if (OperationTimer > 0.1f) {
        OperationTimer = 0;
        Operations = std::max(Operations - 1, 0);
    }
    negTimeout -= dt;
    // The score stays at zero during the pause, so two fingers must build it up again afterwards.
    if (negTimeout > 0) Operations = 0;
}

void Pan::GameUpdate() {
    // Both slots are referenced below even when one finger is down, so the processor must have at
    // least two.
    if (!touchProcessor || touchProcessor->GetTouchCount() < 2) return;
    Evidence();
    SimTouch& t0 = touchProcessor->GetTouch(0);
    SimTouch& t1 = touchProcessor->GetTouch(1);
    const GuiRect area = ScreenRect();
    if (touchProcessor->GetActiveTouchCount() == 0) {
        Active = Operating = false;
        TouchIndex = TouchIndexAux = -1;
        PanPosition = offset = engine::Vec2(0);
    }
    if (t0.Status == TouchStatus::Start && area.ContainsTouch(t0.StartPosition, Height())) {
        TouchIndex = 0;
        offset = engine::Vec2(0);
        start0 = t0.Position;
        start1 = t1.Position;
    }
    // With slot 0 lifted at (100, 50) and slot 1 at (300, 50), the offset is (-200, 0), so the
    // point driven by slot 1 is still (100, 50).
    if (t0.Status == TouchStatus::End) {
        TouchIndex = -1;
        // The pan goes on under the second finger without a jump.
        if (Valid(t1) && t1.Status != TouchStatus::End) offset = t0.Position - t1.Position;
    }
    if (t1.Status == TouchStatus::Start && area.ContainsTouch(t0.StartPosition, Height())) {
        TouchIndexAux = 1;
        start0 = t0.Position;
        start1 = t1.Position;
    }
    if (t1.Status == TouchStatus::End) TouchIndexAux = -1;

    Active = TouchIndex != -1 || TouchIndexAux != -1;
    if (!Active) return;
    const SimTouch& driving = TouchIndex != -1 ? t0 : t1;
    const engine::Vec2 p = driving.Position + offset;
    // PanPosition still holds the previous point here, so this asks whether the pan moved since
    // the last update.
    Operating = glm::dot(p - PanPosition, p - PanPosition) > 0;
    const bool two = TouchIndex != -1 && TouchIndexAux != -1;
    if (!two) {
        // One finger needs no proof of agreement and gets a fixed score at once; with DoublePan
        // off, two fingers are held at 0.
        Operations = 4;
    } else if (!DoublePan) {
        Operations = 0;
    } else {
        if (negTimeout > 0) {
            // During the pause the reference points stick to the fingers, so pinch movement does
            // not count towards the next comparison.
            start0 = t0.Position;
            start1 = t1.Position;
            offset = engine::Vec2(0);
        } else {
            const float t = engine::Clamp01(engine::Time::DeltaTime() * 10);
            // The reference points trail the fingers, so finger minus reference gives the recent
            // direction of movement. A frame time of 0.02 closes a fifth of the gap.
            start0 = glm::mix(start0, t0.Position, t);
            start1 = glm::mix(start1, t1.Position, t);
            if (offset != engine::Vec2(0)) offset = start0 - start1;
        }
        // The dot product of the two directions is 1 for the same way, 0 for a right angle and -1
        // for opposite ways. Below 0.8, about 37 degrees apart, this update does not count as
        // panning; below 0, as in a pinch, the one-second pause starts as well.
        const float agreement =
            glm::dot(engine::Normalize(t0.Position - start0), engine::Normalize(t1.Position - start1));
        if (agreement < 0.8f) Operating = false;
        if (agreement < 0) negTimeout = 1;
        // With no score left, the comparison starts afresh from where the fingers are now.
        if (Operations == 0) {
            start0 = t0.Position;
            start1 = t1.Position;
            offset = engine::Vec2(0);
        }
    }
    // Stored even when the movement was rejected, so the next update compares with the latest
    // point and not with an old one.
    PanPosition = p;
}

void Pan::Draw() {
    if (HideGUI) return;
    rect = ScreenRect();
    AreaBox(rect, "Pan area");
}

}  // namespace game::controls
