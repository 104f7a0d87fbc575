/*
 * Joins facing sheets to the world's renderer while they are enabled.
 */
#include "engine/render/facing_renderer.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {

void FacingRenderer::OnEnable() {
    // A material assigned before enabling is kept, and later enables reuse this one.
    if (!FacingMaterial) FacingMaterial = Material::Create("Line");
    if (auto* renderer = TheWorld().Service<Renderer>()) renderer->Join(*this);
}

void FacingRenderer::OnDisable() {
    if (auto* renderer = TheWorld().Service<Renderer>()) renderer->Leave(*this);
}

}  // namespace engine
