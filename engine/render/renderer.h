#pragma once
// Renderer: the drawing system of one world. It draws every enabled camera in Phase::Render, in
// rising depth: sun shadow map, opaque things nearest first (copies of one mesh in one instanced draw), sky, blended
// things back to front, screen effects, edge smoothing, then the overlays (the interface) and the copy to the screen.
// It always draws into its own RGBA8 framebuffer and blits, which is faster on software GL.
//
// A GL ES 3.0 context must be current while it lives and draws. It reports nothing through
// exceptions: a shader that fails logs its file and line and its draws are skipped.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/render/environment.h"
#include "engine/render/quality.h"

namespace engine {

class World;
class Camera;
class Light;
class MeshRenderer;
class FacingRenderer;
class GroundProjector;
class RenderTarget;

/// Counts of the last frame, all cameras together.
struct FrameStats {
    std::size_t Triangles = 0;
    std::size_t Draws = 0;
    /// Drawn into the sun's map this frame: 0 when the map was kept (nothing that casts moved).
    std::size_t ShadowTriangles = 0;
    std::size_t ShadowDraws = 0;
    std::size_t Culled = 0;  ///< Renderers and batches skipped by the frustum test.
    /// Copies drawn by instanced draws: moving, unskinned renderers that share mesh, part, material
    /// and shadow flag go to the GPU in one draw (each counts once in Draws).
    std::size_t Instances = 0;
    int Cameras = 0;
    /// Milliseconds of each pass, all cameras together; filled only while Renderer::TimePasses is on.
    struct Passes {
        double Shadow = 0;   ///< Sun's map (static casters when redrawn, then the moving ones).
        double Opaque = 0;   ///< Opaque things, nearest first.
        double Sky = 0;      ///< Sky and clouds where nothing was drawn.
        double Blended = 0;  ///< Projectors, blended things, lines.
        double Post = 0;     ///< Screen effects, edge smoothing, overlays, the copy to the window.
    } PassMilliseconds;
};

class Renderer final : public Object {
public:
    /// Offers itself as the world's Renderer and joins Phase::Render.
    explicit Renderer(World& world);
    ~Renderer() override;

    /// The size of the screen in pixels (the window's drawable size).
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }

    Environment Scene;

    /// Index into QualityTable(); out of range is clamped.
    void SetQualityLevel(int index);
    int QualityLevelIndex() const { return quality; }
    const QualityLevel& Quality() const;

    /// Draws all cameras now; Phase::Render calls it once a frame.
    void RenderFrame();
    const FrameStats& Stats() const { return stats; }
    /// Waits until the GPU has drawn everything asked so far (benchmarks time whole frames so).
    void WaitForGpu();

    /// Copy the finished picture to the default framebuffer (the window). Off for tools and tests.
    bool Present = true;
    /// Waits for the GPU after every pass and times it into Stats().PassMilliseconds. It slows the
    /// frame (the passes no longer overlap), so it is for profiling, never for play.
    bool TimePasses = false;

    /// Draws the main camera at `multiple` times the screen size and writes a PNG. False (and a
    /// log line) when the file cannot be written or multiple is not 1..8.
    bool Capture(const std::string& path, int multiple = 1);
    /// The last finished picture as RGBA rows, top row first.
    std::vector<std::uint8_t> ReadPixels();

    /// Runs after the 3-D picture is finished and before it goes to the screen, with its
    /// framebuffer bound and viewport set, in rising order. The interface draws here.
    void AddOverlay(Object& owner, std::function<void(int width, int height)> draw, int order = 0);

    /// A line drawn for `seconds` of real time (0: this frame only), over everything, for
    /// developer views. Colour is sRGB.
    void DebugLine(Vec3 from, Vec3 to, Vec4 color = Vec4(1, 0.2f, 0.2f, 1), float seconds = 0);

    /// Static renderers are merged on the first frame after any is added, enabled or disabled.
    void RebuildStatic() { staticDirty = true; }
    int StaticBatchCount() const;
    /// Metres a side of a static batch's sector.
    float SectorSize = 24;

    /// Whether a shader by this name compiled here (false for unknown names).
    bool ShaderSupported(const std::string& name);

    // Renderer components announce themselves as they are enabled and disabled.
    void Join(MeshRenderer& renderer);
    void Leave(MeshRenderer& renderer);
    void Join(FacingRenderer& sheet);
    void Leave(FacingRenderer& sheet);
    void Join(GroundProjector& projector);
    void Leave(GroundProjector& projector);
    void Join(Camera& camera);
    void Leave(Camera& camera);
    void Join(Light& light);
    void Leave(Light& light);

    struct Internals;

private:
    void DrawCamera(Camera& camera, int width, int height, std::uint32_t framebuffer);

    World* world;
    int screenWidth = 1280, screenHeight = 720;
    int quality = 8;
    FrameStats stats;
    bool staticDirty = true;
    std::unique_ptr<Internals> internals;
};

}  // namespace engine
