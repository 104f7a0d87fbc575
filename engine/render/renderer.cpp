/*
 * Keeps the lists of what is to be drawn and hooks RenderFrame into the world's Render phase.
 * Components join when enabled and leave when disabled; the lists hold plain pointers, so a
 * component must leave before it is destroyed. Changes to static renderers only set staticDirty
 * here, marking the merged batches as out of date.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/facing_renderer.h"
#include "engine/render/ground_projector.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer_internals.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

// Registers the service first, then gathers what is already enabled. Join ignores duplicates, so a
// component that also announces itself is listed once.
Renderer::Renderer(World& owner) : world(&owner), internals(std::make_unique<Internals>()) {
    world->Provide<Renderer>(*this);
    world->AddPhase(Phase::Render, *this, [this] { RenderFrame(); });
    // Renderers enabled before this system existed could not announce themselves.
    for (auto* renderer : world->FindComponents<MeshRenderer>())
        if (renderer->Enabled()) Join(*renderer);
    for (auto* sheet : world->FindComponents<FacingRenderer>())
        if (sheet->Enabled()) Join(*sheet);
    for (auto* camera : world->FindComponents<Camera>())
        if (camera->Enabled()) Join(*camera);
    for (auto* light : world->FindComponents<Light>())
        if (light->Enabled()) Join(*light);
    for (auto* projector : world->FindComponents<GroundProjector>())
        if (projector->Enabled()) Join(*projector);
}

Renderer::~Renderer() {
    // Withdrawn first, so components disabled from now on find no service to call. The deletions
    // after it need the GL context still current.
    world->Withdraw<Renderer>(*this);
    if (internals->ShadowTexture) glDeleteTextures(1, &internals->ShadowTexture);
    if (internals->ShadowFramebuffer) glDeleteFramebuffers(1, &internals->ShadowFramebuffer);
    if (internals->EmptyVertexArray) glDeleteVertexArrays(1, &internals->EmptyVertexArray);
}

void Renderer::SetScreenSize(int width, int height) {
    // At least one pixel a side, so a window reported as 0 x 0 never gives a zero size.
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

void Renderer::SetQualityLevel(int index) {
    // Out-of-range indices land on the nearest level: with ten entries, 12 becomes 9 and -1
    // becomes 0. Quality() relies on this, as it indexes unchecked.
    quality = std::clamp(index, 0, static_cast<int>(QualityTable().size()) - 1);
}

const QualityLevel& Renderer::Quality() const { return QualityTable()[static_cast<std::size_t>(quality)]; }

void Renderer::Join(MeshRenderer& renderer) {
    auto& list = internals->Renderers;
    if (std::find(list.begin(), list.end(), &renderer) == list.end()) list.push_back(&renderer);
    // Static is read at the moment of joining; setting it on a renderer already listed does not
    // mark the batches here.
    if (renderer.Static) staticDirty = true;
}

void Renderer::Leave(MeshRenderer& renderer) {
    auto& list = internals->Renderers;
    std::erase(list, &renderer);
    // erase returns how many entries it removed, so only a renderer that was really part of a
    // batch forces a rebuild.
    if (internals->Batched.erase(&renderer)) staticDirty = true;
}

void Renderer::Join(FacingRenderer& sheet) {
    auto& list = internals->Facing;
    if (std::find(list.begin(), list.end(), &sheet) == list.end()) list.push_back(&sheet);
}

void Renderer::Leave(FacingRenderer& sheet) { std::erase(internals->Facing, &sheet); }

void Renderer::Join(GroundProjector& projector) {
    auto& list = internals->Projectors;
    if (std::find(list.begin(), list.end(), &projector) == list.end()) list.push_back(&projector);
}

void Renderer::Leave(GroundProjector& projector) { std::erase(internals->Projectors, &projector); }

namespace {
template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}
}  // namespace

void Renderer::Join(Camera& camera) { AddOnce(internals->Cameras, camera); }
void Renderer::Leave(Camera& camera) { std::erase(internals->Cameras, &camera); }
void Renderer::Join(Light& light) { AddOnce(internals->Lights, light); }
void Renderer::Leave(Light& light) { std::erase(internals->Lights, &light); }

void Renderer::AddOverlay(Object& owner, std::function<void(int, int)> draw, int order) {
    auto& list = internals->Overlays;
    list.push_back({Ref<Object>(owner), std::move(draw), order});
    // The stable sort keeps overlays of equal order in the sequence they were added: orders 0, 5,
    // 0 come out as first, third, second.
    std::stable_sort(list.begin(), list.end(), [](const Overlay& a, const Overlay& b) { return a.Order < b.Order; });
}

void Renderer::DebugLine(Vec3 from, Vec3 to, Vec4 color, float seconds) {
    // The expiry is an absolute moment on the unscaled clock, so slowing or pausing game time
    // doesn't prolong a line. Negative durations count as 0.
    internals->DebugLines.push_back({from, to, color, Time::UnscaledTime() + std::max(seconds, 0.0f)});
}

// Blocks until the GPU has finished all commands given so far, which stalls the caller.
void Renderer::WaitForGpu() { glFinish(); }

// Counts the batches as last built; a pending staticDirty is not reflected.
int Renderer::StaticBatchCount() const { return static_cast<int>(internals->Batches.size()); }

}  // namespace engine
