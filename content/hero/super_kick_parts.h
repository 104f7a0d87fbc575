#pragma once
// The hero's super kick in the game scene: the kick's volume in front of the body and, once the
// game's controls are there, the on-foot page's kick button (key R).

namespace engine {
class SceneObject;
}

namespace content::hero {

/// The "SuperKick" child: a trigger box reaching 1.6 m ahead of the body at knee to head height.
void AddSuperKick(engine::SceneObject& body);

}  // namespace content::hero
