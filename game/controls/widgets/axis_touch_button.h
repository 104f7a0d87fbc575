#pragma once
// AxisTouchButton: a press button that pushes a named axis toward axisValue; paired buttons (left
// and right) share one axis. Each press and each release moves the axis by one step of at most
// speed × frame time; holding without events does not move it, so content gives large speeds.
// Disabling either of a pair unregisters the name for both.

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "game/controls/widgets/virtual_axes.h"

namespace game::controls {

class AxisTouchButton : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    std::string axisName = "Horizontal";
    float axisValue = 1;
    float responseSpeed = 3;
    float returnToCentreSpeed = 3;
    AxisTouchButton* pairedWith = nullptr;

    void FindPairedButton();
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::shared_ptr<engine::VirtualAxis> axis;
};

}  // namespace game::controls
