#pragma once
// The widget sheet: one screen of every kind of widget in the house style, built for pictures
// and draw-count checks.

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_system.h"

namespace engine::testing {

struct SheetParts {
    SceneObject* Canvas = nullptr;
    SceneObject* Slider = nullptr;
    SceneObject* SoundToggle = nullptr;
    SceneObject* Ring = nullptr;
};

SheetParts BuildWidgetSheet(World& world, UiSystem& ui);

}  // namespace engine::testing
