#pragma once
// What the renderer keeps between frames (renderer use only).

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/bounds.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_program.h"

namespace engine {

class Material;
class Mesh;
class SkinnedMeshRenderer;
class Camera;
class Light;

enum class ShaderKind { Lit, Line, Screen };

/// Variants a lit program is compiled in.
enum ShaderFlag : unsigned {
    FlagSkinned = 1,
    FlagWater = 2,
    FlagShadows = 4,
    FlagShadowTaps4 = 8,
    FlagCutout = 16,
    FlagTextured = 32,
    FlagGlossy = 64,
    FlagPointLights = 128,
    FlagPrelit = 256,
    FlagInstanced = 512,
};

/// What each copy of an instanced draw reads: its pose and the matrix for its normals.
struct InstancePose {
    Mat4 Model{1};
    glm::mat3 NormalMatrix{1};
};

/// How a material's shader name draws.
struct ShaderStyle {
    ShaderKind Kind = ShaderKind::Lit;
    unsigned Flags = 0;
    bool Unlit = false;
    bool Known = true;
};

struct DrawItem {
    Mesh* MeshToDraw = nullptr;
    int Part = 0;
    Material* MaterialToUse = nullptr;
    Mat4 Model{1};
    const SkinnedMeshRenderer* Skin = nullptr;
    bool Receive = true;
    Bounds Box;
    float Distance = 0;    // from the eye, for sorting blended things
    bool Prelit = false;   // a static batch whose sun and sky light are baked into its corners
    bool Movable = false;  // a renderer's own draw, not a batch: it may join an instanced draw
    // Instanced: the copies are Internals::Instances[FirstInstance, FirstInstance + InstanceCount).
    int FirstInstance = 0;
    int InstanceCount = 0;
};

struct StaticBatch {
    std::shared_ptr<Mesh> Batch;
    std::shared_ptr<Material> BatchMaterial;
    Bounds Box;
    int Layer = 0;
    bool Casts = true;
    bool Receives = true;
    bool Prelit = false;
};

struct Overlay {
    Ref<Object> Owner;
    std::function<void(int, int)> Draw;
    int Order = 0;
};

struct Renderer::Internals {
    std::vector<MeshRenderer*> Renderers;
    std::vector<FacingRenderer*> Facing;  // lines, trails, particles, sprites
    std::vector<GroundProjector*> Projectors;
    std::vector<Camera*> Cameras;  // enabled ones, in the order they were enabled
    std::vector<Light*> Lights;
    struct DebugSegment {
        Vec3 From, To;
        Vec4 Color;
        double Until;
    };
    std::vector<DebugSegment> DebugLines;
    std::shared_ptr<Mesh> DebugMesh;
    std::vector<StaticBatch> Batches;
    std::unordered_set<const MeshRenderer*> Batched;  // drawn through Batches, not one by one
    std::vector<Overlay> Overlays;

    std::map<std::string, std::unique_ptr<detail::ShaderProgram>> Programs;
    std::set<std::string> UnknownShaders;

    std::unique_ptr<RenderTarget> Scene;  // the 3-D picture (multisampled at Ultra)
    std::unique_ptr<RenderTarget> Final;  // after screen effects and smoothing; overlays go here
    std::unique_ptr<RenderTarget> Spare;  // ping-pong for screen effects
    RenderTarget* Finished = nullptr;     // what the last frame ended in

    std::uint32_t ShadowTexture = 0, ShadowFramebuffer = 0;
    // What the map was drawn for: it is kept while its placement, the sun, the batches and the poses
    // of the moving casters stay.
    Mat4 ShadowPlacement{0};
    std::uint64_t ShadowGeneration = ~0ull;
    std::uint64_t StaticGeneration = 0;  // bumped at every batch rebuild
    std::vector<std::uint32_t> MovingCasterPoses, MovingCasterScratch;
    std::vector<DrawItem> MovingCasters;
    int ShadowSize = 0;
    Mat4 ShadowMatrix{1};
    bool ShadowsOn = false;
    bool ShadowTaps4 = false;
    bool PointLights = false;  // any in the scene this frame
    float NormalOffset = 0.055f;

    std::uint32_t EmptyVertexArray = 0;
    std::shared_ptr<Mesh> FacingMesh;
    Vec3 ViewUp{0, 1, 0};
    std::vector<Mat4> BoneScratch;
    std::vector<DrawItem> Opaque, Blended, Casters;
    std::vector<InstancePose> Instances;  // of the view being drawn and of the moving casters
    std::uint32_t InstanceBuffer = 0;

    // The view being drawn.
    Mat4 ViewProjection{1};
    Vec3 Eye{0};
    Vec2 ViewSize{1};
    bool Fog = true;
    std::uint64_t ViewSerial = 0;
    std::map<detail::ShaderProgram*, std::uint64_t> ProgramView;  // which view a program's scene values are for

    bool TimePasses = false;
    double LapStart = 0;  // seconds, steady clock
    std::uint32_t TrianglesSinceFlush = 0;
};

/// With pass timing on: waits for the GPU and adds the milliseconds since the last lap to `into`.
void Lap(Renderer::Internals& in, double& into);

ShaderStyle StyleOf(const std::string& shader);
/// nullptr when the program fails to build (it has logged why).
detail::ShaderProgram* LitProgram(Renderer::Internals& in, unsigned flags);
detail::ShaderProgram* NamedProgram(Renderer::Internals& in, const std::string& name);
/// Sets what every program of one view reads: eye, sun, sky, fog, screen.
void SetViewUniforms(Renderer::Internals& in, detail::ShaderProgram& program, const Renderer& renderer);
/// Software GL shades nothing of a frame until it is flushed, then shades it on its worker threads
/// while this thread waits or goes on; flushing every few thousand triangles lets the workers shade
/// the first part while the rest is still being set up. Call after each draw with its triangles.
void HandOnNowAndThen(Renderer::Internals& in, std::uint32_t triangles);
/// Sets the item's bones (when skinned) on the bound program and draws its part. Returns triangles.
std::uint32_t DrawItemPart(Renderer::Internals& in, detail::ShaderProgram& program, const DrawItem& item);
void DrawFullScreen(Renderer::Internals& in);
/// Folds the movable, unskinned items that share mesh, part, material and shadow flag into one
/// instanced item each (two or more copies), appending their poses to `in.Instances`.
void GroupInstances(Renderer::Internals& in, std::vector<DrawItem>& items);
/// Instanced items: uploads the copies' poses and points attributes 6 to 12 of the bound mesh's
/// vertex array at them. Call after binding the mesh; UnbindInstances after the draw.
void BindInstances(Renderer::Internals& in, const DrawItem& item);
void UnbindInstances();

// The passes, each in its own file.
/// Merges static renderers; matte lit ones get the light of `sun` (may be null) and the scene's sky
/// baked into their corners.
void BuildStaticBatches(Renderer::Internals& in, float sectorSize, const Environment& scene, const Light* sun);
void RenderShadows(Renderer::Internals& in, const Renderer& renderer, Camera& camera, const Light& sun,
                   FrameStats& stats);
void DrawItems(Renderer::Internals& in, Renderer& renderer, std::vector<DrawItem>& items,
               const std::vector<Light*>& points, const Light* sun, FrameStats& stats);
void DrawLines(Renderer::Internals& in, Renderer& renderer, const Frustum& frustum, std::uint32_t mask,
               FrameStats& stats);
/// Draws the opaque items again where projectors throw their light.
void DrawProjectors(Renderer::Internals& in, Renderer& renderer, FrameStats& stats);
/// Developer lines, over everything, then drops the expired ones.
void DrawDebugLines(Renderer::Internals& in, Renderer& renderer, FrameStats& stats);
void FinishPicture(Renderer::Internals& in, Renderer& renderer, Camera* screenCamera);

}  // namespace engine
