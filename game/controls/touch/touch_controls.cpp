/*
 * Implements three one-finger controls that turn a tracked touch into a button state or a two-axis
 * value. GameUpdate works from the finger held in TouchIndex, where -1 means none, and the button
 * and stick draw what the last update left. The stick and panel call DetectTouches before reading
 * TouchIndex and let the finger go once its status is Invalid; the button does its own hit test.
 * JSON reading and writing extend the BaseControl versions.
 */
#include "game/controls/touch/touch_controls.h"

#include <cmath>

#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "engine/ui/immediate_gui.h"

namespace game::controls {
namespace {
engine::gui::Rect ToGui(const GuiRect& r) { return {r.X, r.Y, r.Width, r.Height}; }

// An absent key leaves the field untouched, so a partial layout entry keeps the control's
// defaults.
template <class T, class F>
void Read(const engine::json::Value& entry, const char* key, T& out, F&& convert) {
    if (const engine::json::Value* v = entry.Find(key)) out = convert(*v);
}
float Number(const engine::json::Value& v) { return static_cast<float>(v.AsDouble()); }
bool Flag(const engine::json::Value& v) { return v.AsBool(); }
std::string Words(const engine::json::Value& v) { return v.AsString(); }
}  // namespace

void Button::Init(TouchProcessor& processor) {
    BaseControl::Init(processor);
    rect = ScreenRect();
    Side = ControlSide::Arbitrary;
    State = ButtonState::None;
}

engine::json::Value Button::SerializeJSON() const {
    engine::json::Value entry = BaseControl::SerializeJSON();
    entry.Set("Toggle", Toggle);
    entry.Set("HoldDrag", HoldDrag);
    entry.Set("HoldTimeout", HoldTimeout);
    entry.Set("InvalidateOnDrag", InvalidateOnDrag);
    entry.Set("TextureDefault", TextureDefault);
    entry.Set("TexturePressed", TexturePressed);
    return entry;
}

void Button::DeserializeJSON(const engine::json::Value& entry) {
    BaseControl::DeserializeJSON(entry);
    Read(entry, "Toggle", Toggle, Flag);
    Read(entry, "HoldDrag", HoldDrag, Flag);
    Read(entry, "HoldTimeout", HoldTimeout, Number);
    Read(entry, "InvalidateOnDrag", InvalidateOnDrag, Flag);
    Read(entry, "TextureDefault", TextureDefault, Words);
    Read(entry, "TexturePressed", TexturePressed, Words);
    rect = ScreenRect();
}

void Button::DragCheck(engine::Vec2 at) {
    if (!InvalidateOnDrag) return;
    const engine::Vec2 d = at - startTouch;
    // The limit is a squared distance: an offset of (3, 1) gives 10 and keeps the press, (3, 2)
    // gives 13 and cancels it. State turns back to Pressed if the finger returns, but pressed
    // stays false until a new press.
    if (glm::dot(d, d) > 10) {
        State = ButtonState::None;
        pressed = false;
    }
}

// A press runs Begin, Pressed, End. The local over marks that the finger is gone or going; only
// then is TouchIndex released and, unless Toggle, pressed cleared.
void Button::GameUpdate() {
    if (!touchProcessor) return;
    rect = ScreenRect();
    const float height = Screen().y;
    const int active = touchProcessor->GetActiveTouchCount();
    // With no active finger the loop is skipped, so starting from true still releases a cancelled
    // touch and turns a leftover End into None.
    bool over = active == 0;
    float heldFor = 0;
    for (int i = 0; i < active && i < touchProcessor->GetTouchCount(); ++i) {
        SimTouch& touch = touchProcessor->GetTouch(i);
        if (touch.Status == TouchStatus::Start && rect.ContainsTouch(touch.StartPosition, height)) {
            // Toggle changes pressed on touch down only; the release below leaves it alone and
            // does not call OnTouchUp.
            pressed = Toggle ? !pressed : true;
            OnTouchDown();
            State = ButtonState::Begin;
            TouchIndex = i;
            startTouch = touch.StartPosition;
        } else if (i == TouchIndex) {
            heldFor = touch.PressTime;
            if (touch.Status == TouchStatus::Stationary || touch.Status == TouchStatus::Moving) {
                State = ButtonState::Pressed;
                DragCheck(touch.Position);
            } else if (touch.Status == TouchStatus::Invalid) {
                over = true;
            } else if (touch.Status == TouchStatus::End) {
                State = ButtonState::End;
                DragCheck(touch.Position);
                over = true;
            }
        }
    }
    // With HoldTimeout 0.3 and HoldDrag off, lifting after 0.2 s leaves End for GetButtonUp to
    // see, while lifting after 0.5 s gives None.
    if (!over) return;
    // A long hold ends quietly, without an End state, unless HoldDrag.
    if (TouchIndex == -1 || (!HoldDrag && heldFor > HoldTimeout)) State = ButtonState::None;
    // Remembered before the reset, so that OnTouchUp fires once per press rather than on every
    // idle frame.
    const bool hadTouch = TouchIndex != -1;
    TouchIndex = -1;
    if (!Toggle && hadTouch) {
        pressed = false;
        OnTouchUp();
    }
}

void Button::Draw() {
    if (HideGUI) return;
    rect = ScreenRect();
    engine::gui::Box(ToGui(rect),
                     pressed ? engine::Vec4(0.85f, 0.35f, 0.12f, 0.8f) : engine::Vec4(0.1f, 0.14f, 0.18f, 0.6f));
}

engine::json::Value Stick::SerializeJSON() const {
    engine::json::Value entry = BaseControl::SerializeJSON();
    entry.Set("CircleSize", CircleSize);
    entry.Set("HitSize", HitSize);
    entry.Set("Sensitivity", Sensitivity);
    entry.Set("MoveControlsCircle", MoveControlsCircle);
    entry.Set("MoveControlsHit", MoveControlsHit);
    return entry;
}

void Stick::DeserializeJSON(const engine::json::Value& entry) {
    BaseControl::DeserializeJSON(entry);
    Read(entry, "CircleSize", CircleSize, Number);
    Read(entry, "HitSize", HitSize, Number);
    Read(entry, "Sensitivity", Sensitivity, Number);
    Read(entry, "MoveControlsCircle", MoveControlsCircle, Words);
    Read(entry, "MoveControlsHit", MoveControlsHit, Words);
}

void Stick::GameUpdate() {
    DetectTouches();
    input = engine::Vec2(0);
    if (TouchIndex < 0 || !touchProcessor) return;
    const SimTouch& touch = touchProcessor->GetTouch(TouchIndex);
    if (touch.Status == TouchStatus::Invalid) {
        TouchIndex = -1;
        return;
    }
    engine::Vec3 d(touch.Position - touch.StartPosition, 0);
    const float m = glm::length(d);
    // m was measured before the turn, which keeps the length; the test for m > 0 avoids a rotation
    // from a zero vector.
    if (Sensitivity < 1 && m > 0) {
        const engine::Quat toUp = engine::FromToRotation(d, engine::VecUp);
        d = engine::Slerp(toUp, engine::IdentityQuat(), 1 - Sensitivity) * d;
    }
    if (m <= 0) return;
    // The travel that keeps the hit box inside the circle: sizes 160 and 32 give 64. A hit box as
    // large as the circle leaves no travel, so the input stays zero and the division below is not
    // reached.
    const float h = CircleSize * 0.5f - HitSize * 0.5f;
    if (h <= 0) return;
    // Quadratic: half the travel gives a quarter of the value.
    const engine::Vec3 scaled = d * (m / h);
    // With h at 64, a finger 32 px to the right scales to 16 and yields 0.25; 64 px yields 1.
    // Clamping is per axis, so a far diagonal reaches (1, 1).
    input = engine::Vec2(engine::Clamp(scaled.x, -h, h), engine::Clamp(scaled.y, -h, h)) / h;
}

void Stick::Draw() {
    if (HideGUI || TouchIndex < 0 || !touchProcessor) return;
    const SimTouch& touch = touchProcessor->GetTouch(TouchIndex);
    const float height = Screen().y;
    // Touches count y up from the bottom, the GUI down from the top: at height 1080, y 200 draws
    // at 880.
    const engine::Vec2 start(touch.StartPosition.x, height - touch.StartPosition.y);
    const engine::Vec2 at(touch.Position.x, height - touch.Position.y);
    engine::gui::Box({start.x - CircleSize / 2, start.y - CircleSize / 2, CircleSize, CircleSize},
                     engine::Vec4(0.1f, 0.14f, 0.18f, 0.5f));
    engine::gui::Box({at.x - HitSize / 2, at.y - HitSize / 2, HitSize, HitSize},
                     engine::Vec4(0.97f, 0.93f, 0.86f, 0.9f));
}

void CameraPanel::Init(TouchProcessor& processor) {
    BaseControl::Init(processor);
    cameraFilter = std::make_unique<InputFilter>(10, 0.5f);
}

engine::json::Value CameraPanel::SerializeJSON() const {
    engine::json::Value entry = BaseControl::SerializeJSON();
    entry.Set("SensitivityX", Sensitivity.x);
    entry.Set("SensitivityY", Sensitivity.y);
    return entry;
}

void CameraPanel::DeserializeJSON(const engine::json::Value& entry) {
    BaseControl::DeserializeJSON(entry);
    Read(entry, "SensitivityX", Sensitivity.x, Number);
    Read(entry, "SensitivityY", Sensitivity.y, Number);
}

void CameraPanel::GameUpdate() {
    DetectTouches();
    input = engine::Vec2(0);
    if (TouchIndex < 0 || !touchProcessor || !cameraFilter) return;
    const SimTouch& touch = touchProcessor->GetTouch(TouchIndex);
    if (touch.Status == TouchStatus::Invalid) {
        TouchIndex = -1;
        return;
    }
    // Sensitivity is applied before the filter, so a change affects new samples only: at 0.5 a
    // move of 8 px enters as 4.
    cameraFilter->AddSample(touch.DeltaPosition.x * Sensitivity.x, touch.DeltaPosition.y * Sensitivity.y);
    input = cameraFilter->GetValue();
}

}  // namespace game::controls
