/*
 * Turns two tracked fingers into key-named input. Each frame the layer scans the touches and then
 * updates its controls; the InputWrapper reads look a control up by key and return its latest
 * state. One instance sits in a registered slot, and each layer owns the touch processor its
 * controls are initialised with. Controls are not stored here but gathered afresh from the owning
 * object, and loading a layout replaces the whole set. GetPan also decides whether zoom and
 * rotation may answer, so the order of those reads matters.
 */
#include "game/controls/touch/mobile_controls.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/store/resources.h"
#include "engine/ui/immediate_gui.h"
#include "game/controls/touch/gesture_controls.h"
#include "game/controls/touch/touch_controls.h"
#include "game/controls/utils/camera_instance.h"
#include "game/core/objects/registered_instance.h"

namespace game::controls {

MobileControls* MobileControls::InstanceOrNull() { return core::RegisteredInstance<MobileControls>().Get(); }

MobileControls& MobileControls::Instance() {
    // The slot may be empty while an inactive layer already exists; CreateInstance finds that one
    // before it makes a new child.
    if (MobileControls* layer = InstanceOrNull()) return *layer;
    return CameraInstance::CreateInstance<MobileControls>("MobileControls");
}

void MobileControls::Register() {
    // Does nothing while a layer holds the slot, so OnFrame can repeat the call; a spare layer
    // takes over once the slot empties.
    if (InstanceOrNull()) return;
    core::RegisteredInstance<MobileControls>() = this;
    touchProcessor = std::make_unique<TouchProcessor>(2);
    // Assigning the new processor destroyed any earlier one, so the controls must be initialised
    // again before their next update.
    for (BaseControl* control : GetControls()) control->Init(*touchProcessor);
}

void MobileControls::OnCreate() {
    Register();
    isPanning = false;
    // When another layer holds the slot, Register returns before making a processor, yet OnFrame
    // and AddControl dereference it.
    if (!touchProcessor) touchProcessor = std::make_unique<TouchProcessor>(2);
}

void MobileControls::OnEnable() { InputWrapper::SetTouchGestures(this); }

void MobileControls::OnDisable() { InputWrapper::SetTouchGestures(nullptr); }

void MobileControls::OnDestroy() {
    // A spare layer must not clear the slot of the one still registered.
    if (InstanceOrNull() == this) core::RegisteredInstance<MobileControls>().Reset();
}

void MobileControls::OnFrame() {
    Register();
    touchProcessor->ScanInput();
    for (BaseControl* control : GetControls()) control->GameUpdate();
}

void MobileControls::OnGui() {
    // Without the developer GUI (the game's own windows are off) there is nothing to draw into.
    if (!engine::gui::Available()) return;
    for (BaseControl* control : GetControls()) control->Draw();
}

// Returns a new vector, so callers may remove controls while looping over it. RemoveControl
// disables first, which hides a removed control from key lookups and from Serialize within the
// same frame.
std::vector<BaseControl*> MobileControls::GetControls() const {
    std::vector<BaseControl*> controls = Owner().GetAll<BaseControl>();
    // Destroyed controls leave at the end of the frame; they no longer count.
    std::erase_if(controls, [](BaseControl* c) { return !c->Enabled(); });
    return controls;
}

bool MobileControls::TryGetControl(std::string_view key, BaseControl*& control) const {
    for (BaseControl* candidate : GetControls())
        if (candidate->InputKey0 == key || candidate->InputKey1 == key) {
            control = candidate;
            return true;
        }
    control = nullptr;
    return false;
}

namespace {
// Null both for an unknown key and for a control of another type, so the reads below fall back to
// false or zero.
template <class T>
T* Find(const MobileControls& layer, std::string_view key) {
    BaseControl* control = nullptr;
    return layer.TryGetControl(key, control) ? dynamic_cast<T*>(control) : nullptr;
}
}  // namespace

float MobileControls::GetAxis(std::string_view key) const {
    BaseControl* control = nullptr;
    if (!TryGetControl(key, control)) return 0;
    if (control->Type() != ControlType::Stick && control->Type() != ControlType::CameraPanel) return 0;
    const engine::Vec2 input = control->GetInputAxis();
    // With InputKey0 "H" and InputKey1 "V", "H" reads x and "V" reads y; if both keys are equal, x
    // wins.
    return control->InputKey0 == key ? input.x : input.y;
}

// Pressed() outlives the finger on a Toggle button, whereas the Down and Up reads follow State.
bool MobileControls::GetButton(std::string_view key) const {
    auto* button = Find<Button>(*this, key);
    return button && button->Pressed();
}

bool MobileControls::GetButtonDown(std::string_view key) const {
    auto* button = Find<Button>(*this, key);
    return button && button->State == Button::ButtonState::Begin;
}

bool MobileControls::GetButtonUp(std::string_view key) const {
    auto* button = Find<Button>(*this, key);
    return button && button->State == Button::ButtonState::End;
}

float MobileControls::GetZoom(std::string_view key) const {
    auto* zoom = Find<Zoom>(*this, key);
    return zoom && zoom->Active && !isPanning ? zoom->ZoomDelta : 0.0f;
}

float MobileControls::GetRotation(std::string_view key) const {
    auto* rotate = Find<Rotate>(*this, key);
    return rotate && rotate->Active && !isPanning ? rotate->RotateAngle : 0.0f;
}

// Must be read before GetZoom and GetRotation to hold them at zero in the same frame, as they only
// test the flag left by the last call. A key without a Pan control clears the flag too.
engine::Vec2 MobileControls::GetPan(std::string_view key) const {
    auto* pan = Find<Pan>(*this, key);
    isPanning = pan && pan->Active && pan->Operations >= 4;
    return isPanning ? pan->PanPosition : engine::Vec2(0);
}

template <class T>
T& MobileControls::AddControl(const std::string& name) {
    T& control = Owner().Add<T>();
    control.Init(*touchProcessor);
    control.InputKey0 = name;
    return control;
}

Button& MobileControls::CreateButton(const std::string& name) { return AddControl<Button>(name); }
BaseControl& MobileControls::CreateZoom(const std::string& name) { return AddControl<Zoom>(name); }
BaseControl& MobileControls::CreateRotation(const std::string& name) { return AddControl<Rotate>(name); }
BaseControl& MobileControls::CreatePan(const std::string& name) { return AddControl<Pan>(name); }

BaseControl* MobileControls::CreateMasterControl(const std::string& axis0, const std::string& axis1, ControlType type,
                                                 ControlSide side) {
    // Checked before the removal, so an unsupported type leaves the side's present controls in
    // place.
    if (type != ControlType::Stick && type != ControlType::CameraPanel) return nullptr;
    // Removal goes first; once the new control had its Side set, it would be removed as well.
    RemoveMasterControl(side);
    BaseControl& control = type == ControlType::Stick ? static_cast<BaseControl&>(Owner().Add<Stick>())
                                                      : static_cast<BaseControl&>(Owner().Add<CameraPanel>());
    control.Init(*touchProcessor);
    control.Side = side;
    control.InputKey0 = axis0;
    control.InputKey1 = axis1;
    return &control;
}

void MobileControls::RemoveMasterControl(ControlSide side) {
    for (BaseControl* control : GetControls())
        if (control->Side == side) RemoveControl(*control);
}

void MobileControls::RemoveControl(BaseControl& control) {
    // Off at once, gone at the end of the frame.
    control.SetEnabled(false);
    control.Destroy();
}

void MobileControls::DuplicateBasicValues(BaseControl& target, const BaseControl& source) {
    target.Position = source.Position;
    target.Size = source.Size;
}

void MobileControls::DuplicateButtonValues(Button& target, const Button& source) {
    target.PreserveTextureRatio = source.PreserveTextureRatio;
    target.Toggle = source.Toggle;
    target.TextureDefault = source.TextureDefault;
    target.TexturePressed = source.TexturePressed;
}

engine::json::Value MobileControls::Serialize() const {
    engine::json::Value layout = engine::json::Value::MakeObject();
    int index = 0;
    for (BaseControl* control : GetControls()) layout.Set(std::to_string(index++), control->SerializeJSON());
    return layout;
}

void MobileControls::Deserialize(const engine::json::Value& layout) {
    // Old controls go before the check, so a value that is not an object leaves an empty layer.
    for (BaseControl* control : GetControls()) RemoveControl(*control);
    if (!layout.IsObject()) return;
    for (const auto& [index, entry] : layout.Members()) {
        const engine::json::Value* tag = entry.Find("Type");
        if (!tag || !tag->IsNumber()) continue;
        BaseControl* control = nullptr;
        switch (static_cast<ControlType>(tag->AsInteger())) {
            case ControlType::Stick:
                control = &AddControl<Stick>("");
                break;
            case ControlType::CameraPanel:
                control = &AddControl<CameraPanel>("");
                break;
            case ControlType::Button:
                control = &CreateButton("");
                break;
            case ControlType::Zoom:
                control = &CreateZoom("");
                break;
            case ControlType::Rotate:
                control = &CreateRotation("");
                break;
            case ControlType::Pan:
                control = &CreatePan("");
                break;
            default:
                break;
        }
        if (control) control->DeserializeJSON(entry);
    }
}

void MobileControls::LoadLayout(Layout layout) {
    static const char* names[] = {"Empty", "FPS", "Orbit", "RPG", "RTS", "ThirdPerson"};
    // The enum value indexes the table, so both must keep the same order: Orbit is 2 and gives
    // "Config/MobileLayouts/OrbitLayout".
    const std::string path = std::string("Config/MobileLayouts/") + names[static_cast<int>(layout)] + "Layout";
    const std::string* text = engine::resources::Text(path);
    if (!text || text->empty()) return;
    Deserialize(engine::json::Parse(*text, path));
}

}  // namespace game::controls
