#pragma once
// The settings panel: the four quality levels, the view distance (far clip, 100-650 m), the traffic
// density (3-10) and, below them, the place for the volume rows ("VolumeControls", filled by the
// sound settings' own build function). In a scene with a quality manager the choices apply at
// once; in the menu they are stored for the game.

namespace engine {
class SceneObject;
class Button;
}  // namespace engine

namespace content::screens {

struct SettingsPanel {
    engine::SceneObject* Panel = nullptr;
    engine::Button* Close = nullptr;
};

/// Builds "SettingsPanel" (hidden is up to the caller) centred on `canvas`.
SettingsPanel BuildSettingsPanel(engine::SceneObject& canvas, bool applyNow);

}  // namespace content::screens
