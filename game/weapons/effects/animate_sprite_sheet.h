#pragma once
// AnimateSpriteSheet: plays the frames of a Columns x Rows sheet on its object's renderer, from the
// top-left frame, row by row, FramesPerSecond frames a second; once (RunOnce) or again and again.
// The renderer gets its own copy of the material.

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class Material;
}

namespace game::weapons::effects {

class AnimateSpriteSheet final : public engine::Component {
public:
    int Columns = 5;
    int Rows = 5;
    float FramesPerSecond = 10;
    bool RunOnce = true;

    /// Seconds of one pass over the sheet.
    float RunTimeInSeconds() const { return 1 / FramesPerSecond * static_cast<float>(Columns * Rows); }
    engine::Material* MaterialCopy() const { return materialCopy.get(); }

private:
    void OnStart() override;
    void OnEnable() override;
    engine::Routine UpdateTiling();
    bool TakeMaterial();

    std::shared_ptr<engine::Material> materialCopy;
    engine::RoutineId routine = 0;
};

}  // namespace game::weapons::effects
