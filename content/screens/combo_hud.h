#pragma once
// The kill combos on the game screen: the meter at the top, right of the status panel and under the
// money ("X3 COMBO with Fists" over a bar that drains with the window), and under the status panel
// a row of the buffs that run, each its icon, its word and the seconds it has left. The scene's
// ComboManager sits on "ComboManager" beside the game panel, so it runs on while that is closed.

namespace engine {
class SceneObject;
}

namespace content::screens {

/// Builds "Combos" (the meter) and "Buffs" (the row) under `hud`, the manager beside it.
void BuildComboHud(engine::SceneObject& hud);

}  // namespace content::screens
