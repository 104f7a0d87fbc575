#pragma once
// The settings panel: the four quality levels, the view distance (far clip, 100-650 m), the traffic
// density (3-10) and, below them, the effects and music volumes of the sound settings. In a scene with a quality
// manager the choices apply at once; in the menu they are stored for the game.

namespace engine {
class SceneObject;
class Button;
}  // namespace engine

namespace game::core {
class LocalSoundManager;
}

namespace content::screens {

struct SettingsPanel {
    engine::SceneObject* Panel = nullptr;
    engine::Button* Close = nullptr;
};

/// Builds "SettingsPanel" (hidden is up to the caller) centred on `canvas`. `volumes`: the menu's
/// volume keeper, which the volume sliders set through (none in the game).
SettingsPanel BuildSettingsPanel(engine::SceneObject& canvas, bool applyNow,
                                 game::core::LocalSoundManager* volumes = nullptr);

}  // namespace content::screens
