#pragma once
// The stock handler that on-screen buttons call to press and release named virtual buttons and to
// push a named axis to -1, 0 or 1. Buttons it holds are let go when it is disabled, so a panel that
// closes under a finger leaves nothing held.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class ButtonHandler : public Component {
public:
    std::string Name;  ///< The button or axis of the Set... calls.

    void SetDownState() { Press(Name); }
    void SetUpState() { Release(Name); }
    void SetAxisPositiveState() { SetAxis(Name, 1); }
    void SetAxisNeutralState() { SetAxis(Name, 0); }
    void SetAxisNegativeState() { SetAxis(Name, -1); }

    void Press(std::string_view button);
    void Release(std::string_view button);
    void SetAxis(std::string_view axis, float value);

private:
    void OnDisable() override;
    std::vector<std::string> holding;
};

}  // namespace engine
