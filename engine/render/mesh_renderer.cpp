/*
 * Keeps a mesh renderer enrolled with the world's Renderer service while it is enabled, and
 * answers where its mesh lies. World bounds use the object's own pose, drawn bounds the pose it is
 * shown at this frame. The skinned kind widens both by BoundsMargin, because the box comes from
 * the undeformed mesh and knows nothing of the bones.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<Material> material)
    : Mesh(std::move(mesh)), Materials{std::move(material)} {}

MeshRenderer::MeshRenderer(std::shared_ptr<engine::Mesh> mesh, std::vector<std::shared_ptr<Material>> materials)
    : Mesh(std::move(mesh)), Materials(std::move(materials)) {}

// An empty list first gets a default material, so slot 0 exists. The copy replaces the shared
// pointer in this renderer's list alone; later calls return that same copy.
Material& MeshRenderer::OwnMaterial() {
    if (Materials.empty()) Materials.push_back(Material::Create());
    if (!ownsMaterial) {
        Materials[0] = Materials[0]->Copy();
        ownsMaterial = true;
    }
    return *Materials[0];
}

Bounds MeshRenderer::WorldBounds() const {
    if (!Mesh) return {Owner().Position(), Vec3(0)};
    return Mesh->LocalBounds().Transformed(Owner().LocalToWorld());
}

Bounds MeshRenderer::DrawnBounds() const {
    if (!Mesh) return {Owner().DrawnPosition(), Vec3(0)};
    return Mesh->LocalBounds().Transformed(Owner().DrawnLocalToWorld());
}

void MeshRenderer::OnEnable() {
    // With no Renderer in the world yet nothing is lost: its constructor collects the components
    // already enabled.
    if (auto* renderer = TheWorld().Service<Renderer>()) renderer->Join(*this);
}

void MeshRenderer::OnDisable() {
    if (auto* renderer = TheWorld().Service<Renderer>()) renderer->Leave(*this);
}

void SkinnedMeshRenderer::CaptureBindPoses() {
    BindPoses.clear();
    Mat4 toLocal = Owner().WorldToLocal();
    // A missing bone still gets an entry, so BindPoses[i] keeps matching Bones[i].
    for (const auto& bone : Bones) BindPoses.push_back(bone ? glm::inverse(toLocal * bone->LocalToWorld()) : Mat4(1));
}

void SkinnedMeshRenderer::BoneMatrices(std::vector<Mat4>& out) const {
    // Drawn poses: a ragdoll's limbs each carry their own shift between steps.
    out.assign(Bones.size(), Mat4(1));
    Mat4 toLocal = glm::inverse(Owner().DrawnLocalToWorld());
    for (std::size_t i = 0; i < Bones.size(); ++i) {
        SceneObject* bone = Bones[i].Get();
        if (!bone) continue;
        Mat4 bind = i < BindPoses.size() ? BindPoses[i] : Mat4(1);
        // Read right to left: mesh space to the bone's rest space, out to the world at its drawn
        // pose, back to this object. A bone resting at height 1 and now at 1.5 takes a vertex from
        // 1.2 to 0.2, then to 1.7.
        out[i] = toLocal * bone->DrawnLocalToWorld() * bind;
    }
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    Bounds box = MeshRenderer::WorldBounds();
    box.Extents += Vec3(BoundsMargin);
    return box;
}

Bounds SkinnedMeshRenderer::DrawnBounds() const {
    Bounds box = MeshRenderer::DrawnBounds();
    box.Extents += Vec3(BoundsMargin);
    return box;
}

}  // namespace engine
