#pragma once
// Marks an on-screen button as the one of some named virtual buttons ("Fly", "ShootRope"...): while
// no such marked button is shown (active in the hierarchy), the desktop keys of those names do
// nothing, so a key never reaches an ability that the player cannot see. A touch on the button still
// presses the names through the button's own handler.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace game::controls {

class AbilityButton : public engine::Component {
public:
    std::vector<std::string> Names;

    // Marked from construction on, so that a button on a panel never shown yet still gates its keys.
    AbilityButton();
    ~AbilityButton() override;

    /// Whether some marked button carries the name (shown or not).
    static bool AnyFor(std::string_view name);
    /// Whether a marked button that carries the name is shown now.
    static bool ShownFor(std::string_view name);
};

}  // namespace game::controls
