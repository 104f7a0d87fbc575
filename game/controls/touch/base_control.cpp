/*
 * Holds what the touch controls share: placement, claiming a touch, muting an input group and the
 * JSON layout entry. Init supplies the touch processor, and DetectTouches does nothing before
 * that. A claimed touch is remembered as a slot index, with -1 for none. Rectangles are worked out
 * from the current screen size when asked for, so they follow a resize.
 */
#include "game/controls/touch/base_control.h"

#include "engine/input/input.h"
#include "game/controls/input/input_manager.h"

namespace game::controls {

// Touches count y from the bottom and rectangles from the top, hence the flip: on a screen 1000
// high, a touch at y 900 is tested at 100. Points on the edges count as inside.
bool GuiRect::ContainsTouch(engine::Vec2 p, float screenHeight) const {
    const float y = screenHeight - p.y;
    return p.x >= X && p.x <= X + Width && y >= Y && y <= Y + Height;
}

engine::Vec2 BaseControl::Screen() { return engine::Input::ScreenSize(); }

// On a 2000 by 1000 screen, Position (0.5, 0.25) becomes X 1000, Y 250.
GuiRect BaseControl::ScreenRect() const {
    const engine::Vec2 screen = Screen();
    return {Position.x * screen.x, Position.y * screen.y, Size.x * screen.x, Size.y * screen.y};
}

void BaseControl::Init(TouchProcessor& processor) {
    touchProcessor = &processor;
    TouchIndex = -1;
}

bool BaseControl::IsSide(float x) const {
    if (Side == ControlSide::Arbitrary) return true;
    // The exact middle belongs to the right: at width 1000, x 500 is right and 499 is left.
    const ControlSide of = x >= Screen().x * 0.5f ? ControlSide::Right : ControlSide::Left;
    return of == Side;
}

unsigned BaseControl::FindTexture(const std::string&) { return 0; }

void BaseControl::DetectTouches() {
    if (!touchProcessor) return;
    const int active = touchProcessor->GetActiveTouchCount();
    if (active == 0) {
        TouchIndex = -1;
        return;
    }
    // A held claim is kept, so fingers landing later cannot take over the control.
    if (TouchIndex != -1) return;
    for (int i = 0; i < active && i < touchProcessor->GetTouchCount(); ++i) {
        const SimTouch& touch = touchProcessor->GetTouch(i);
        // Tests where the touch began, so a finger that slid across the middle still belongs to
        // its first side.
        if (touch.Status != TouchStatus::Invalid && IsSide(touch.StartPosition.x)) {
            TouchIndex = i;
            return;
        }
    }
}

// Pair this with OnTouchUp, or the group stays disabled. Without a hub both do nothing.
void BaseControl::OnTouchDown() {
    if (InputManager* hub = InputManager::InstanceOrNull())
        hub->EnableInputGroup(static_cast<InputGroup>(DisableInputGroup), false);
}

void BaseControl::OnTouchUp() {
    if (InputManager* hub = InputManager::InstanceOrNull())
        hub->EnableInputGroup(static_cast<InputGroup>(DisableInputGroup), true);
}

engine::json::Value BaseControl::SerializeJSON() const {
    engine::json::Value entry = engine::json::Value::MakeObject();
    entry.Set("PositionX", Position.x);
    entry.Set("PositionY", Position.y);
    entry.Set("SizeX", Size.x);
    entry.Set("SizeY", Size.y);
    entry.Set("PreserveTextureRatio", PreserveTextureRatio);
    entry.Set("Side", static_cast<int>(Side));
    // Written for the reader of the entry; DeserializeJSON does not take it back, since the class
    // fixes the type. Enums are stored as numbers, so renumbering them changes the meaning of
    // saved layouts.
    entry.Set("Type", static_cast<int>(Type()));
    entry.Set("InputGroup", DisableInputGroup);
    entry.Set("TouchIndex", TouchIndex);
    entry.Set("TouchIndexAux", TouchIndexAux);
    entry.Set("InputKey0", InputKey0);
    entry.Set("InputKey1", InputKey1);
    entry.Set("HideGUI", HideGUI);
    entry.Set("Priority", Priority);
    return entry;
}

namespace {
// A missing key leaves the field as it was, so a partial entry changes just the settings it names.
template <class T, class F>
void Read(const engine::json::Value& entry, const char* key, T& out, F&& convert) {
    if (const engine::json::Value* v = entry.Find(key)) out = convert(*v);
}
float Number(const engine::json::Value& v) { return static_cast<float>(v.AsDouble()); }
int Integer(const engine::json::Value& v) { return static_cast<int>(v.AsInteger()); }
bool Flag(const engine::json::Value& v) { return v.AsBool(); }
std::string Words(const engine::json::Value& v) { return v.AsString(); }
}  // namespace

void BaseControl::DeserializeJSON(const engine::json::Value& entry) {
    Read(entry, "PositionX", Position.x, Number);
    Read(entry, "PositionY", Position.y, Number);
    Read(entry, "SizeX", Size.x, Number);
    Read(entry, "SizeY", Size.y, Number);
    Read(entry, "PreserveTextureRatio", PreserveTextureRatio, Flag);
    // Starts from the current side, so an entry without the key keeps it through the conversion.
    int side = static_cast<int>(Side);
    Read(entry, "Side", side, Integer);
    Side = static_cast<ControlSide>(side);
    Read(entry, "InputGroup", DisableInputGroup, Integer);
    Read(entry, "TouchIndex", TouchIndex, Integer);
    Read(entry, "TouchIndexAux", TouchIndexAux, Integer);
    Read(entry, "InputKey0", InputKey0, Words);
    Read(entry, "InputKey1", InputKey1, Words);
    Read(entry, "HideGUI", HideGUI, Flag);
    Read(entry, "Priority", Priority, Integer);
}

}  // namespace game::controls
