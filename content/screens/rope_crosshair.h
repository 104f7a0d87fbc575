#pragma once
// The rope's crosshair: a thin cream cross with a dot a little above the middle of the view, where a
// shot of the rope aims (the ray from the camera through it). It shows while the rope's button is shown and
// tells the hero's motor its screen point.

namespace engine {
class SceneObject;
}

namespace content::screens {

/// Builds "RopeCrosshair" over the middle of `hud`.
engine::SceneObject& BuildRopeCrosshair(engine::SceneObject& hud);

}  // namespace content::screens
