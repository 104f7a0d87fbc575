#pragma once
// LookControlsSwitcher: the fire button. While it is held the look pad is off and the aim stick
// (a JoyPad on the button, writing the same look axes) follows the finger, and the named buttons
// ("Aim", "Fire") are held: one finger aims and fires. Release, disabling and focus changes give
// the look back to the pad and let go of the buttons.
//
// Missing references are found as: the first TouchPad under the button's parent, the JoyPad and the
// ButtonHandler on the button's own object; one still missing is logged and switches this off.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class ButtonHandler;
}

namespace game::controls {

class TouchPad;
class JoyPad;

class LookControlsSwitcher : public engine::Component,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler {
public:
    TouchPad* TouchPad = nullptr;
    JoyPad* JoyPad = nullptr;
    engine::ButtonHandler* ButtonHandler = nullptr;
    std::vector<std::string> InputButtons = {"Aim", "Fire"};

    void ResertLookControlsSwitcher();
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFocus(bool focused) override;
};

}  // namespace game::controls
