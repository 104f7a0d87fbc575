#pragma once
// The kill combos on the game screen: the scene's ComboManager with its meter near the top centre
// ("X3 COMBO with Fists" over a bar that drains with the window), and under the status panel a row
// of the buffs that run, each its icon, its word and the seconds it has left.

namespace engine {
class SceneObject;
}

namespace content::screens {

/// Builds "Combos" (the manager and its meter) and "Buffs" (the row) under `hud`.
void BuildComboHud(engine::SceneObject& hud);

}  // namespace content::screens
