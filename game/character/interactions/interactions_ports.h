#pragma once
// The calls of the vehicle entry to folders that are not built yet: the quests (a massacre task
// locks the vehicles; the guidance switches between the ground arrow and the screen arrow), the
// super kick, and the interface's follow marker. The owner fills its entry when its scene starts;
// an empty entry does what it says.
//
// Process state: a fresh game starts with empty ports.

#include <functional>

namespace engine {
class SceneObject;
}

namespace game::character::interactions {

struct InteractionsPorts {
    /// A massacre task runs: no vehicle may be taken. Empty: never.
    std::function<bool()> MassacreTaskActive;
    /// The quest arrow moves to the screen (`onScreen`) or back to the ground, when the other one
    /// is shown. Empty: nothing.
    std::function<void(bool onScreen)> SwapQuestArrow;
    /// The player's follow marker follows `target` at `height`. Empty: nothing.
    std::function<void(engine::SceneObject& target, float height)> FollowTarget;
};

InteractionsPorts& GameInteractionsPorts();

}  // namespace game::character::interactions
