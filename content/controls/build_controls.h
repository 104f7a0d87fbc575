#pragma once
// The on-screen controls of the game scene: "Controls" under the game canvas ("UI/Canvas/Game"),
// owned by ControlsPanelManager, with one panel each for Character (ground and flight pages), Car,
// Moto, Bike, Tank, Copter and Mech. The on-foot panel is shown first; the vehicles switch to
// theirs through game::controls::Controls.
//
// Call it from the Game scene's build function, after the game canvas exists. The touch layout is
// read from resources/input/touch_layout.json (defaults when it is absent or faulty).

namespace engine {
class SceneObject;
}

namespace content {

/// Builds "Controls" and its seven panels under `gameCanvas`; returns the "Controls" object.
engine::SceneObject& BuildControls(engine::SceneObject& gameCanvas);

}  // namespace content
