/*
 * Answers the game's named reads and turns vehicle kinds into panel switches. A button read asks
 * KeysEnabled first and then goes either to the engine's merged input or to the widgets' registry
 * alone, so a touch counts even while the keys are gated. Axes skip that gate. The panel calls all
 * end in ControlsPanelManager.
 */
#include "game/controls/panels/controls.h"

#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "game/controls/panels/ability_button.h"
#include "game/controls/panels/controls_panel_manager.h"

namespace game::controls {

namespace {
// The widgets' own presses, without the desktop keys.
const engine::VirtualInput* Registry() {
    // Without a current input system there is no registry, and the gated reads then answer false.
    engine::InputSystem* input = engine::InputSystem::Current();
    return input ? &input->Virtual() : nullptr;
}
}  // namespace

bool Controls::KeysEnabled(std::string_view btnName) {
    // A name without a marker passes at once; a marked name passes only while one of its buttons
    // is shown. AnyFor is what tells "no button" from "button hidden".
    return !AbilityButton::AnyFor(btnName) || AbilityButton::ShownFor(btnName);
}

float Controls::GetAxis(std::string_view axeName) { return engine::Input::GetAxis(axeName); }

bool Controls::GetButton(std::string_view btnName) {
    // The gate is evaluated at every read, so a key still held stops counting as soon as its
    // button is hidden.
    if (KeysEnabled(btnName)) return engine::Input::GetButton(btnName);
    const engine::VirtualInput* registry = Registry();
    return registry && registry->GetButton(btnName);
}

bool Controls::GetButtonDown(std::string_view btnName) {
    if (KeysEnabled(btnName)) return engine::Input::GetButtonDown(btnName);
    const engine::VirtualInput* registry = Registry();
    return registry && registry->GetButtonDown(btnName);
}

bool Controls::GetButtonUp(std::string_view btnName) {
    if (KeysEnabled(btnName)) return engine::Input::GetButtonUp(btnName);
    const engine::VirtualInput* registry = Registry();
    return registry && registry->GetButtonUp(btnName);
}

void Controls::SetControlsByVehicle(VehicleType type) {
    switch (type) {
        case VehicleType::Car:
            SetControlsByType(ControlsType::Car);
            break;
        case VehicleType::Motorbike:
            SetControlsByType(ControlsType::Moto);
            break;
        case VehicleType::Bicycle:
            SetControlsByType(ControlsType::Bike);
            break;
        case VehicleType::Tank:
            SetControlsByType(ControlsType::Tank);
            break;
        case VehicleType::Copter:
            SetControlsByType(ControlsType::Copter);
            break;
        case VehicleType::Mech:
            SetControlsByType(ControlsType::Mech);
            break;
        // Other kinds leave the current panel open.
        default:
            break;
    }
}

void Controls::SetControlsByType(ControlsType type) { ControlsPanelManager::Instance().SwitchPanel(type); }

void Controls::SetControlsSubPanel(ControlsType type, int index) {
    ControlsPanelManager::Instance().SwitchSubPanel(type, index);
}

const char* ControlsTypeName(ControlsType type) {
    // Indexed by the enum's value, so the order must match it: 7 gives "Moto", while 13 or a
    // negative value gives "?". A new type needs its name here and a higher bound below.
    static const char* names[] = {"None", "Any",  "Character", "OnFoot", "OnFly", "Car", "Tank",
                                  "Moto", "Bike", "Boat",      "Copter", "Plane", "Mech"};
    const int index = static_cast<int>(type);
    return index >= 0 && index <= 12 ? names[index] : "?";
}

}  // namespace game::controls
