#pragma once
// UiSystem: the retained-mode interface of one world. It reads pointers, lays canvases out, builds
// their meshes and draws them into the current framebuffer after the 3-D world.
//
// Frame: at the start (after the input system) pointers are turned into events; fades and tweens
// run on game or real time, so interface input and animation go on at time scale 0; in the render
// phase (late) changed canvases are laid out and rebuilt, then every canvas is drawn in sort
// order, normally in one draw call each. A frame in which nothing changed does no layout and
// uploads nothing. Drawing needs a current GL ES 3.0 context; without SetDrawing(true) the system
// runs headless (layout, meshes and events still work).
//
// Make one per world after the world: UiSystem ui(world); it offers itself as a service.

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/ui/draw/sprite.h"
#include "engine/ui/draw/ui_mesh.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/text/font_library.h"

namespace engine {

class World;
class Canvas;
class Graphic;
class SceneObject;
class Tweens;
class UiRenderer;

struct PointerHit {
    Graphic* Hit = nullptr;
    SceneObject* Object = nullptr;
    int Depth = 0;  ///< Larger is nearer the viewer.
};

struct UiFrameStats {
    int Draws = 0;         ///< Draw calls of the interface this frame.
    int LayoutPasses = 0;  ///< Canvases laid out this frame.
    int MeshRebuilds = 0;  ///< Canvases whose mesh was rebuilt this frame.
    int Vertices = 0;      ///< Drawn.
    int Canvases = 0;      ///< Drawn.
};

class UiSystem final : public Object {
public:
    explicit UiSystem(World& world);
    ~UiSystem() override;

    World& TheWorld() const { return *world; }
    void SetScreenSize(Vec2 pixels);
    Vec2 ScreenSize() const { return screen; }
    /// Not owned; none reads no pointers.
    void SetPointerSource(PointerSource* source) { pointers = source; }
    /// Draws with GL from now on; the context must be current whenever a frame runs.
    void SetDrawing(bool on) { drawing = on; }
    /// The camera's view-projection for world canvases.
    void SetWorldViewProjection(const Mat4& viewProjection) { worldViewProjection = viewProjection; }
    /// Pixels a finger moves before a press becomes a drag.
    float DragThreshold = 10;

    FontLibrary& Fonts() { return fonts; }
    SpriteLibrary& Sprites() { return sprites; }
    SpriteAtlas& SpritePage() { return spriteAtlas; }
    Tweens& Tweening() { return *tweens; }

    /// Every pointer-blocking graphic under a screen point, front first.
    std::vector<PointerHit> RaycastAll(Vec2 screenPoint);
    /// The live event of a finger that is down, or none.
    std::shared_ptr<PointerEventData> PointerEvent(int pointerId) const;

    // Re-sending events (ClickableReverse): every enabled handler on the object gets it. False
    // when there was none.
    static bool SendPointerDown(SceneObject& object, PointerEventData& event);
    static bool SendPointerUp(SceneObject& object, PointerEventData& event);
    static bool SendPointerClick(SceneObject& object, PointerEventData& event);
    static bool SendPointerEnter(SceneObject& object, PointerEventData& event);
    static bool SendPointerExit(SceneObject& object, PointerEventData& event);
    static bool SendBeginDrag(SceneObject& object, PointerEventData& event);
    static bool SendDrag(SceneObject& object, PointerEventData& event);
    static bool SendEndDrag(SceneObject& object, PointerEventData& event);
    static bool SendScroll(SceneObject& object, PointerEventData& event);

    /// Canvases announce themselves while enabled (no scene search each frame).
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    /// Lays out and rebuilds what changed; runs in the frame, callable from tests.
    void Refresh();
    const UiFrameStats& FrameStats() const { return stats; }
    const UiMesh* MeshOf(const Canvas& canvas) const;

private:
    struct Batch;
    struct Drawn {
        Ref<Graphic> Target;
        Vec4 Clip;
        bool Blocks;
        int Depth;
    };
    struct PointerState {
        std::shared_ptr<PointerEventData> Event;
        Vec2 Last{0};
    };

    // Frame phases (ui_system.cpp)
    void BeginFrame();
    void Animate();
    void Render();
    std::vector<Canvas*> SortedCanvases() const;

    // Layout and meshes (ui_layout.cpp)
    bool NeedsLayout(Canvas& canvas, Batch& batch);
    void LayOut(SceneObject& root);
    void Rebuild(Canvas& canvas, Batch& batch);
    void Collect(SceneObject& node, Batch& batch, MeshContext& context, float alpha, bool blocks, int& depth);
    std::uint64_t Fingerprint(SceneObject& root, std::uint64_t& activity) const;

    // Pointers (ui_input.cpp)
    void ProcessPointers();
    void Press(const Touch& touch);
    void Move(const Touch& touch);
    void Release(const Touch& touch);
    void Scroll(float notches, Vec2 position);
    void UpdateEnter(PointerEventData& event, SceneObject* hit);
    SceneObject* TopHit(Vec2 position);

    World* world;
    Vec2 screen{1280, 720};
    PointerSource* pointers = nullptr;
    bool drawing = false;
    Mat4 worldViewProjection{1};
    FontLibrary fonts;
    SpriteLibrary sprites;
    SpriteAtlas spriteAtlas;
    std::unique_ptr<Tweens> tweens;
    std::unique_ptr<UiRenderer> renderer;
    std::unordered_map<const Canvas*, std::unique_ptr<Batch>> batches;
    std::unordered_map<int, PointerState> active;
    std::vector<Ref<Canvas>> canvases;
    UiFrameStats stats;
    std::uint64_t laidOutVersion = 0;
};

}  // namespace engine
