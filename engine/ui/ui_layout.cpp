// Layout and mesh building of the interface system.

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/draw/graphic.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_batch.h"
#include "engine/ui/ui_changes.h"

namespace engine {
namespace {

// The result depends on the order of the values, so swapping two siblings changes the fingerprint
// as well.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    return hash;
}

template <class F>
void ForControllers(SceneObject& node, F&& call) {
    std::vector<LayoutController*> controllers;
    node.GetAll(controllers);
    for (auto* controller : controllers)
        if (auto* component = dynamic_cast<Component*>(controller); component && component->Enabled())
            call(*controller);
}

// Children come first, so a parent that fits its content finds their sizes already settled.
void FitSizes(SceneObject& node) {
    for (auto* child : node.Children())
        if (child->ActiveSelf()) FitSizes(*child);
    ForControllers(node, [](LayoutController& c) { c.FitSize(); });
}

// Runs the other way from FitSizes: a node places its children before they arrange their own, so
// each starts from its final rectangle.
void Arrange(SceneObject& node) {
    // Re-parented nodes and parents resized from outside settle here, top down.
    if (auto* rect = node.Get<RectTransform>()) rect->ApplyAnchoredPosition(false);
    ForControllers(node, [](LayoutController& c) { c.Arrange(); });
    for (auto* child : node.Children())
        if (child->ActiveSelf()) Arrange(*child);
}

// Boxes are min x, min y, max x, max y: (0, 0, 100, 50) and (60, 20, 200, 80) give (60, 20, 100,
// 50). Boxes that do not meet give a min above the max, which no point passes in RaycastAll.
Vec4 Intersect(Vec4 a, Vec4 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

}  // namespace

std::uint64_t UiSystem::Fingerprint(SceneObject& root, std::uint64_t& activity) const {
    // Cheap walk: poses and activity only. Any change means a new mesh; an activity change also
    // means layout, since layouts skip inactive children.
    std::uint64_t hash = 1;
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* node = stack.back();
        stack.pop_back();
        // The address makes added, removed or reordered nodes count as a change. An inactive node
        // is mixed in itself, but its subtree is skipped, so changes below it cost nothing until
        // it is shown.
        activity = Mix(activity, reinterpret_cast<std::uintptr_t>(node) ^ (node->ActiveSelf() ? 1u : 0u));
        if (!node->ActiveSelf()) continue;
        for (auto& component : node->Components()) {
            activity = Mix(activity, component->Enabled() ? 3u : 5u);
            if (auto* graphic = dynamic_cast<Graphic*>(component.get()))
                hash = Mix(hash, graphic->Version());
            else if (auto* rect = dynamic_cast<RectTransform*>(component.get()))
                hash = Mix(hash, rect->Version());
            else if (auto* group = dynamic_cast<CanvasGroup*>(component.get()))
                hash = Mix(hash, group->Version());
        }
        hash = Mix(hash, node->PoseVersion());
        // Pushed last to first, so the stack returns the children in their own order.
        for (auto it = node->Children().rbegin(); it != node->Children().rend(); ++it) stack.push_back(*it);
    }
    return hash;
}

void UiSystem::LayOut(SceneObject& root) {
    FitSizes(root);
    Arrange(root);
    ++stats.LayoutPasses;
}

// Records the new activity and screen size as it compares them, so a true result must be followed
// by LayOut or the change is lost. The layout counter is shared: one changed setting lays out
// every drawn canvas.
bool UiSystem::NeedsLayout(Canvas& canvas, Batch& batch) {
    if (canvas.Kind != CanvasKind::World) canvas.FitScreen(screen);
    std::uint64_t activity = 7;
    Fingerprint(canvas.Owner(), activity);
    bool needed = activity != batch.Activity || laidOutVersion != ui_changes::Layout || batch.Screen != screen;
    batch.Activity = activity;
    batch.Screen = screen;
    return needed;
}

// Walks the tree again rather than reusing the result from NeedsLayout, because a layout in
// between may have moved nodes.
void UiSystem::Rebuild(Canvas& canvas, Batch& batch) {
    SceneObject& root = canvas.Owner();
    std::uint64_t activity = 7;
    std::uint64_t poses = Fingerprint(root, activity);
    // A glyph or sprite atlas that started again moves every letter and sprite.
    poses = Mix(Mix(Mix(poses, activity), fonts.Page().Generation()), spriteAtlas.Page().Generation());
    if (poses == batch.Fingerprint) return;
    // Holds the atlas generations from before the build. If filling the mesh makes an atlas start
    // again, the next call sees a different value and builds once more.
    batch.Fingerprint = poses;
    batch.Mesh.Clear();
    batch.Graphics.clear();
    // Tells Render to send the new mesh on its next draw.
    batch.Uploaded = false;
    MeshContext context;
    context.Mesh = &batch.Mesh;
    context.Sprites = &spriteAtlas;
    context.Fonts = &fonts;
    context.AtlasSize = spriteAtlas.Page().Size();
    int depth = 0;
    Collect(root, batch, context, 1, true, depth);
    ++stats.MeshRebuilds;
}

void UiSystem::Collect(SceneObject& node, Batch& batch, MeshContext& context, float alpha, bool blocks, int& depth) {
    if (!node.ActiveInHierarchy()) return;
    Vec4 savedClip = context.Clip;
    std::vector<CanvasGroup*> groups;
    node.GetAll(groups);
    for (auto* group : groups)
        if (group->Enabled()) {
            alpha *= group->Alpha();
            blocks = blocks && group->BlocksRaycasts();
        }
    // The clip is the upright box round the four corners: a 100-unit square turned by 45 degrees
    // clips to about 141 units each way. It is set before the node's own graphics, so they are
    // clipped too.
    if (auto* mask = node.Get<RectMask>(); mask && mask->Enabled())
        if (auto* rect = node.Get<RectTransform>()) {
            auto corners = rect->WorldCorners();
            Vec2 lo =
                glm::min(glm::min(Vec2(corners[0]), Vec2(corners[1])), glm::min(Vec2(corners[2]), Vec2(corners[3])));
            Vec2 hi =
                glm::max(glm::max(Vec2(corners[0]), Vec2(corners[1])), glm::max(Vec2(corners[2]), Vec2(corners[3])));
            context.Clip = Intersect(context.Clip, {lo.x, lo.y, hi.x, hi.y});
        }
    std::vector<Graphic*> graphics;
    node.GetAll(graphics);
    for (auto* graphic : graphics) {
        if (!graphic->Enabled()) continue;
        context.Matrix = node.LocalToWorld();
        context.Alpha = alpha;
        Vec3 scale = node.LossyScale();
        float pixels = std::abs(scale.x);
        Canvas* canvas = node.GetInParent<Canvas>();
        if (canvas && canvas->Kind == CanvasKind::World) pixels = 2;  // world text: a fixed density
        // A mirrored scale of -1.5 counts as 1.5, and the floor keeps a node shrunk to nothing
        // from asking for zero density.
        context.PixelScale = std::max(0.05f, pixels);
        Quat r = node.Rotation();
        // Near-zero x, y and z of the quaternion mean no rotation; turned or world-space graphics
        // are left unsnapped.
        context.PixelSnap = std::abs(r.z) < 1e-5f && std::abs(r.x) < 1e-5f && std::abs(r.y) < 1e-5f &&
                            (!canvas || canvas->Kind != CanvasKind::World);
        // A graphic with a shader of its own draws in a segment of its own, over its box.
        if (graphic->OwnShader()) {
            auto corners = graphic->Rect().WorldCorners();
            Vec2 lo =
                glm::min(glm::min(Vec2(corners[0]), Vec2(corners[1])), glm::min(Vec2(corners[2]), Vec2(corners[3])));
            Vec2 hi =
                glm::max(glm::max(Vec2(corners[0]), Vec2(corners[1])), glm::max(Vec2(corners[2]), Vec2(corners[3])));
            context.UseShade(graphic, {lo.x, lo.y, hi.x, hi.y});
        } else {
            // The context is shared, so without this the shade of the previous graphic would carry
            // over.
            context.UseShade(nullptr, Vec4(0));
        }
        graphic->Populate(context);
        // Keeps the clip and blocking state in force here for RaycastAll. Depth grows in drawing
        // order, parent before children, so the highest number is the one on top.
        batch.Graphics.push_back({Ref<Graphic>(*graphic), context.Clip, blocks, depth++});
    }
    for (auto* child : node.Children()) Collect(*child, batch, context, alpha, blocks, depth);
    context.Clip = savedClip;
}

}  // namespace engine
