#pragma once
// Canvas: the root of a tree of interface nodes that draws as one batch.
//
// Overlay and camera canvases are laid out at ReferenceSize (1920x1080) and scaled by
// min(width / 1920, height / 1080), so 4:3 gives a 1920x1440 canvas and 21:9 one of 2520x1080.
// Their world positions are screen pixels from the bottom left; local units are reference pixels.
// A world canvas keeps its authored pose and draws through UiSystem::SetWorldViewProjection.
// Canvases draw in ascending SortOrder (ties in creation order), each in hierarchy order, after
// the 3-D world. The owner needs a RectTransform; one is added when missing.

#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

enum class CanvasKind { Overlay, Camera, World };

class Canvas final : public Component {
public:
    CanvasKind Kind = CanvasKind::Overlay;
    int SortOrder = 0;
    Vec2 ReferenceSize{1920, 1080};

    /// Reference pixels to screen pixels (1 on a world canvas).
    float ScaleFactor() const { return scaleFactor; }
    /// Fits the canvas to a screen of this many pixels; the interface system calls it each frame.
    void FitScreen(Vec2 screenPixels);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    float scaleFactor = 1;
    Vec2 fittedScreen{0};
};

}  // namespace engine
