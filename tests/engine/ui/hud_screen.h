#pragma once
// The game screen's controls and counters laid out as the art notes place them, for pictures,
// draw counts and several fingers at once.

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_system.h"

namespace engine::testing {

struct HudParts {
    SceneObject* Canvas = nullptr;
    SceneObject* Stick = nullptr;
    SceneObject* Fire = nullptr;
    SceneObject* Jump = nullptr;
    SceneObject* Map = nullptr;
};

/// `mapTexture` is shown round in the minimap (0: none).
HudParts BuildHud(World& world, UiSystem& ui, unsigned mapTexture);

}  // namespace engine::testing
