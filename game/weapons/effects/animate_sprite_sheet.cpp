/*
 * Steps a renderer's main texture through a grid of frames by moving its offset in a routine.
 * Whichever of start and enabling comes first swaps in a private material copy scaled to one cell,
 * and each enabling restarts the routine at the first frame.
 */
#include "game/weapons/effects/animate_sprite_sheet.h"

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "game/weapons/effects/renderer_material.h"

namespace game::weapons::effects {

bool AnimateSpriteSheet::TakeMaterial() {
    // The first copy is kept for good, so the scale keeps the Columns and Rows of that moment.
    if (materialCopy) return true;
    auto shared = RendererMaterial(Owner());
    if (!shared) return false;
    materialCopy = shared->Copy();
    SetRendererMaterial(Owner(), materialCopy);
    materialCopy->SetTextureScale("_MainTex", {1.0f / static_cast<float>(Columns), 1.0f / static_cast<float>(Rows)});
    return true;
}

void AnimateSpriteSheet::OnStart() { TakeMaterial(); }

void AnimateSpriteSheet::OnEnable() {
    // The first enabling comes before the start; the copy is taken at whichever comes first.
    if (!TakeMaterial()) return;
    StopRoutine(routine);
    routine = StartRoutine(UpdateTiling());
}

engine::Routine AnimateSpriteSheet::UpdateTiling() {
    const float hold = 1 / FramesPerSecond;
    do {
        // Offsets count from the bottom, so the top row comes first: 5 rows give y = 0.8, 0.6 and
        // so on down to 0.
        for (int row = Rows - 1; row >= 0; --row)
            for (int column = 0; column < Columns; ++column) {
                materialCopy->SetTextureOffset("_MainTex", {static_cast<float>(column) / static_cast<float>(Columns),
                                                            static_cast<float>(row) / static_cast<float>(Rows)});
                co_await engine::Seconds{hold};
            }
    } while (!RunOnce);
}

}  // namespace game::weapons::effects
