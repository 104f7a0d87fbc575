#pragma once
// The game scene's progression: the experience curve (kills and combos give experience through
// it), the hero's loadout and superpowers put on once the scene stands, and the interface's level
// readout fed from the curve. In a development run three keys help to meet it without the shop:
// M+I grants 1100 experience, M+J spends a point on run speed, M+Y puts on the next jacket,
// M+8 starts or stops the plain power-up.

namespace engine {
class SceneObject;
}

namespace content::progression {

void InstallProgression(engine::SceneObject& services);

}  // namespace content::progression
