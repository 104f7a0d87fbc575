#include "engine/ui/ui_system.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_batch.h"
#include "engine/ui/ui_changes.h"
#include "engine/ui/ui_renderer.h"

namespace engine {

UiSystem::UiSystem(World& world) : world(&world), tweens(std::make_unique<Tweens>()) {
    // After the input system (order 0) has read the frame's touches.
    world.AddPhase(Phase::BeginFrame, *this, [this] { BeginFrame(); }, 100);
    world.AddPhase(Phase::Animate, *this, [this] { Animate(); }, 100);
    // After the 3-D passes, which draw at lower orders.
    world.AddPhase(Phase::Render, *this, [this] { Render(); }, 1000);
    world.Provide<UiSystem>(*this);
    fonts.Load("body", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    fonts.Load("title", "/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf");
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

std::vector<Canvas*> UiSystem::SortedCanvases() const {
    std::vector<Canvas*> canvases = world->FindComponents<Canvas>();
    // Nested canvases draw with their root canvas.
    std::erase_if(canvases, [](Canvas* c) {
        auto* parent = c->Owner().Parent();
        return !c->IsActiveAndEnabled() || (parent && parent->GetInParent<Canvas>());
    });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->SortOrder < b->SortOrder; });
    return canvases;
}

void UiSystem::Refresh() {
    std::vector<Canvas*> canvases = SortedCanvases();
    std::vector<Batch*> order;
    for (Canvas* canvas : canvases) {
        auto& batch = batches[canvas];
        if (!batch) {
            batch = std::make_unique<Batch>();
            static int nextId = 1;
            batch->Id = nextId++;
        }
        order.push_back(batch.get());
    }
    std::erase_if(batches, [&](auto& entry) {
        return std::find(canvases.begin(), canvases.end(), entry.first) == canvases.end();
    });
    // Layout first for every canvas, so that one canvas's layout does not look like a change to
    // the next frame of another.
    for (std::size_t i = 0; i < canvases.size(); ++i)
        if (NeedsLayout(*canvases[i], *order[i])) LayOut(canvases[i]->Owner());
    laidOutVersion = ui_changes::Layout;
    for (std::size_t i = 0; i < canvases.size(); ++i) Rebuild(*canvases[i], *order[i]);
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
