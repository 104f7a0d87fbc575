#pragma once
// The game's training hints: the hint panel over the game screen and three hints at the moments
// they are about: the rope (try it: hold E), the first car within reach (the get-in button) and the
// first fight (the combo meter appears).

namespace engine {
class SceneObject;
}

namespace content::missions {

void InstallTrainingHints(engine::SceneObject& services, engine::SceneObject& canvas);

}  // namespace content::missions
