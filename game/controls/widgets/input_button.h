#pragma once
// InputButton: clicks the interface button on its object once each time the named virtual button
// goes down (not while it is held). WidgetKey does the same for a desktop widget key of the
// bindings' widget table ("GetIn", "GetOut"...), while the button is shown.

#include <string>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace game::controls {

class InputButton : public engine::Component {
public:
    std::string InputButtonName;
    engine::Ref<engine::Button> button;

private:
    void OnFrame() override;
};

class WidgetKey : public engine::Component {
public:
    std::string Widget;
    engine::Ref<engine::Button> button;

private:
    void OnFrame() override;
};

}  // namespace game::controls
