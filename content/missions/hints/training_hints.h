#pragma once
// The game's training hints: the hint panel over the game screen and three hints at the moments
// they are about, once the first day's first dialog has been heard: the rope (try it: hold E), the
// first car within reach (the get-in button) and the first fight (the combo meter's panel appears).

namespace engine {
class SceneObject;
}

namespace content::missions {

void InstallTrainingHints(engine::SceneObject& services, engine::SceneObject& canvas);

}  // namespace content::missions
