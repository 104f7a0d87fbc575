#pragma once
// The wanted stars at the top centre of the game screen: five stars that light one by one as the
// police lose patience and fade out again as they calm down, and under them the fine bar, red for
// the police points against the player over a blue track.

namespace engine {
class SceneObject;
class Slider;
}  // namespace engine

namespace content::screens {

struct WantedStars {
    engine::Slider* Stars = nullptr;  ///< 0..5 whole stars.
    engine::Slider* Fine = nullptr;   ///< 0..10 police points.
};

/// Builds "WantedStars" under the HUD's root.
WantedStars BuildWantedStars(engine::SceneObject& hud);
/// The stars built under `canvas` (the game's interface canvas), or none.
WantedStars FindWantedStars(engine::SceneObject& canvas);

}  // namespace content::screens
