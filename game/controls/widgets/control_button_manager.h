#pragma once
// ControlButtonManager: a named axis set by the panel's own buttons (the throttle of the bike and
// tank panels: press writes 1 or -1, release 0). Registered while enabled.

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "game/controls/widgets/virtual_axes.h"

namespace game::controls {

class ControlButtonManager : public engine::Component {
public:
    std::string AxisName = "Vertical";

    void SetAxis(float value);

private:
    void OnEnable() override;
    void OnDisable() override;
    std::shared_ptr<engine::VirtualAxis> VirtualAxis;
};

}  // namespace game::controls
