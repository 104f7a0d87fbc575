#include "engine/ui/ui_system.h"

#include "engine/render/renderer.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/scene/world.h"
#include "engine/ui/draw/graphic.h"
#include "engine/ui/draw/ui_renderer.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_batch.h"
#include "engine/ui/ui_changes.h"

namespace engine {
namespace {

/// The shine of every shaded run as it stands now: moving it needs no new mesh.
void ReadShades(UiMesh& mesh) {
    for (UiSegment& segment : mesh.Segments) {
        const Graphic* graphic = segment.Shaded.Get();
        segment.Shine = Vec3(0);
        if (!graphic || graphic->Shader() != Graphic::ShineShader) continue;
        const auto& values = graphic->MaterialValues;
        auto value = [&values](const char* key, float fallback) {
            const auto found = values.find(key);
            return found == values.end() ? fallback : found->second;
        };
        segment.Shine = {value("_ShineLocation", 0), std::max(0.0f, value("_ShineWidth", 0)),
                         value("_EmissionGain", 0)};
    }
}

}  // namespace

UiSystem::UiSystem(World& world) : world(&world), tweens(std::make_unique<Tweens>()) {
    // After the input system (order 0) has read the frame's touches.
    world.AddPhase(Phase::BeginFrame, *this, [this] { BeginFrame(); }, 100);
    world.AddPhase(Phase::Animate, *this, [this] { Animate(); }, 100);
    // Over the finished 3-D picture and before it goes to the screen (so that captures hold the
    // interface too); with no renderer, after whatever else draws in the render phase.
    if (auto* pictures = world.Service<Renderer>()) {
        pictures->AddOverlay(
            *this,
            [this](int width, int height) {
                SetScreenSize(Vec2(static_cast<float>(width), static_cast<float>(height)));
                Render();
            },
            100);
    } else {
        world.AddPhase(Phase::Render, *this, [this] { Render(); }, 1000);
    }
    world.Provide<UiSystem>(*this);
    // Each scene builds its own sprites: the atlas starts again once the last scene has gone, so
    // that sprites nobody holds any more do not fill it load after load (the canvases left then
    // pack theirs again).
    world.SceneUnloaded.Add(*this, [this](const std::string&) { spriteAtlas.Forget(); });
    // Canvases made before this system announce themselves to nobody: find them once.
    for (Canvas* canvas : world.FindComponents<Canvas>(true))
        if (canvas->IsActiveAndEnabled()) AddCanvas(*canvas);
    fonts.Load("body", BodyFontPath);
    fonts.Load("title", TitleFontPath);
}

UiSystem::~UiSystem() {
    world->Withdraw<UiSystem>(*this);
    MarkDestroyed();
}

void UiSystem::SetScreenSize(Vec2 pixels) { screen = glm::max(pixels, Vec2(1)); }

void UiSystem::BeginFrame() {
    stats = {};
    ProcessPointers();
}

void UiSystem::Animate() {
    Graphic::AdvanceFades(Time::DeltaTime(), Time::UnscaledDeltaTime());
    tweens->Advance(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void UiSystem::AddCanvas(Canvas& canvas) {
    if (std::find(canvases.begin(), canvases.end(), Ref<Canvas>(canvas)) == canvases.end())
        canvases.emplace_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) { std::erase(canvases, Ref<Canvas>(canvas)); }

std::vector<Canvas*> UiSystem::SortedCanvases() const {
    std::vector<Canvas*> sorted;
    for (auto& ref : canvases) {
        Canvas* c = ref.Get();
        // Nested canvases draw with their root canvas.
        auto* parent = c ? c->Owner().Parent() : nullptr;
        if (c && c->IsActiveAndEnabled() && !(parent && parent->GetInParent<Canvas>())) sorted.push_back(c);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](Canvas* a, Canvas* b) { return a->SortOrder < b->SortOrder; });
    return sorted;
}

void UiSystem::Refresh() {
    std::erase_if(canvases, [](const Ref<Canvas>& ref) { return !ref; });
    std::vector<Canvas*> drawn = SortedCanvases();
    std::vector<Batch*> order;
    for (Canvas* canvas : drawn) {
        auto& batch = batches[canvas];
        if (!batch) {
            batch = std::make_unique<Batch>();
            static int nextId = 1;
            batch->Id = nextId++;
        }
        order.push_back(batch.get());
    }
    std::erase_if(batches,
                  [&](auto& entry) { return std::find(drawn.begin(), drawn.end(), entry.first) == drawn.end(); });
    // Layout first for every canvas, so that one canvas's layout does not look like a change to
    // the next frame of another.
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (NeedsLayout(*drawn[i], *order[i])) LayOut(drawn[i]->Owner());
    laidOutVersion = ui_changes::Layout;
    for (std::size_t i = 0; i < drawn.size(); ++i) Rebuild(*drawn[i], *order[i]);
}

void UiSystem::Render() {
    Refresh();
    if (!drawing) return;
    if (!renderer) renderer = std::make_unique<UiRenderer>();
    renderer->Begin(screen, fonts.Page(), spriteAtlas.Page());
    for (Canvas* canvas : SortedCanvases()) {
        auto it = batches.find(canvas);
        if (it == batches.end()) continue;
        Batch& batch = *it->second;
        Mat4 projection = canvas->Kind == CanvasKind::World
                              ? worldViewProjection
                              : glm::ortho(0.0f, screen.x, 0.0f, screen.y, -10000.0f, 10000.0f);
        ReadShades(batch.Mesh);
        stats.Draws += renderer->Draw(batch.Id, batch.Mesh, !batch.Uploaded, projection);
        batch.Uploaded = true;
        stats.Vertices += static_cast<int>(batch.Mesh.Vertices.size());
        ++stats.Canvases;
    }
    renderer->End();
}

const UiMesh* UiSystem::MeshOf(const Canvas& canvas) const {
    auto it = batches.find(&canvas);
    return it == batches.end() ? nullptr : &it->second->Mesh;
}

std::shared_ptr<PointerEventData> UiSystem::PointerEvent(int pointerId) const {
    auto it = active.find(pointerId);
    return it == active.end() ? nullptr : it->second.Event;
}

}  // namespace engine
