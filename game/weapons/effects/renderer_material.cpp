/*
 * Reads and writes the material of whichever renderer an object carries, so callers need not know
 * its kind. The functions look for a mesh renderer first and a facing renderer second, so on an
 * object with both they agree on the mesh one.
 */
#include "game/weapons/effects/renderer_material.h"

#include "engine/render/facing_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace game::weapons::effects {

engine::Component* RendererOn(engine::SceneObject& object) {
    if (auto* mesh = object.Get<engine::MeshRenderer>()) return mesh;
    return object.Get<engine::FacingRenderer>();
}

std::shared_ptr<engine::Material> RendererMaterial(engine::SceneObject& object) {
    // A mesh renderer without materials gives null here; the facing renderer is not tried in its
    // place.
    if (auto* mesh = object.Get<engine::MeshRenderer>()) return mesh->Materials.empty() ? nullptr : mesh->Materials[0];
    if (auto* facing = object.Get<engine::FacingRenderer>()) return facing->FacingMaterial;
    return nullptr;
}

void SetRendererMaterial(engine::SceneObject& object, std::shared_ptr<engine::Material> material) {
    if (auto* mesh = object.Get<engine::MeshRenderer>()) {
        // An empty list has no first slot to overwrite, so the material is added as slot 0.
        if (mesh->Materials.empty())
            mesh->Materials.push_back(std::move(material));
        else
            mesh->Materials[0] = std::move(material);
    } else if (auto* facing = object.Get<engine::FacingRenderer>()) {
        facing->FacingMaterial = std::move(material);
    }
}

}  // namespace game::weapons::effects
