#pragma once
// The volume rows of the settings panel: effects and music, each with its icon, name, a slider
// with the value in percent and an on-off switch. Sliders set the volume as they move (through the
// menu's LocalSoundManager when one is given); switches silence a volume or bring it back.

namespace engine {
class SceneObject;
}

namespace game::core {
class LocalSoundManager;
}

namespace content {

/// Builds the two rows (920 x 260 canvas units, centred) under `parent`, an interface node of the
/// settings panel. Returns the rows' node.
engine::SceneObject& BuildVolumeControls(engine::SceneObject& parent, game::core::LocalSoundManager* volumes = nullptr);

}  // namespace content
