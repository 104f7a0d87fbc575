#pragma once
// UiRenderer: GL ES 3.0 drawing of canvas meshes into the current framebuffer. Private to the
// interface system. One shader samples the sprite atlas, the glyph atlas (fill and outline
// channels) or an outside texture, chosen per vertex, and clips per vertex, so that a canvas is one
// draw call per segment.

#include <memory>
#include <unordered_map>

#include "engine/math/types.h"
#include "engine/ui/draw/atlas.h"
#include "engine/ui/draw/ui_mesh.h"

namespace engine {

class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;

    /// Sets blending and uploads the atlas rows that changed.
    void Begin(Vec2 screen, Atlas& glyphs, Atlas& sprites);
    /// Draws one canvas; uploads its mesh when `changed`. Returns the draw calls made.
    int Draw(int canvasId, const UiMesh& mesh, bool changed, const Mat4& projection);
    void End();

private:
    struct Gl;
    std::unique_ptr<Gl> gl;
};

}  // namespace engine
