/*
 * Joins the light to the world's renderer on enable and takes it out again on disable.
 */
#include "engine/render/light.h"

#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {

void Light::OnEnable() {
    if (auto* renderer = TheWorld().Service<Renderer>()) renderer->Join(*this);
}

void Light::OnDisable() {
    if (auto* renderer = TheWorld().Service<Renderer>()) renderer->Leave(*this);
}

}  // namespace engine
