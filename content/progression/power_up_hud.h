#pragma once
// The HUD's column of running power-ups, under the combo buffs: icon, time left and a ring that
// fills as the time runs out.

namespace engine {
class SceneObject;
}

namespace content::progression {

void BuildPowerUpHud(engine::SceneObject& hud);

}  // namespace content::progression
