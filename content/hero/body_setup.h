#pragma once
// What keeps the hero's body together beside its motor and control: the outfit's anchors and
// slot renderers (StuffHelper), the body's set-up data (PlayerSetuperHelper, which also binds the
// game screen's health and stamina bars), the tunnelling guard, the left hand's grip on a
// two-handed gun, and the scarf's cloth (TieInit, and CloakResetter for when the body reappears).

namespace engine {
class SceneObject;
}

namespace content::hero {

/// Adds the above to the hero's body `root` (built with the figure's slot renderers).
void AddBodySetUp(engine::SceneObject& root);

}  // namespace content::hero
