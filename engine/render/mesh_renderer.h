#pragma once
// MeshRenderer draws a Mesh with one material per part at its object's pose. Static renderers are
// merged by the renderer into batches per sector of the city (they must not move afterwards; call
// Renderer::RebuildStatic after moving one). SkinnedMeshRenderer deforms its mesh on the GPU by
// bones, which are ordinary child scene objects.

#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/render/bounds.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;
class Material;
class SceneObject;

/// A coarser mesh shown once the object's height on screen falls below ScreenHeight (0..1).
struct MeshLod {
    std::shared_ptr<Mesh> Mesh;
    float ScreenHeight = 0.1f;
};

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<Material> material);
    MeshRenderer(std::shared_ptr<engine::Mesh> mesh, std::vector<std::shared_ptr<Material>> materials);

    std::shared_ptr<engine::Mesh> Mesh;
    /// One per part of the mesh; the last repeats for parts beyond the list.
    std::vector<std::shared_ptr<Material>> Materials;
    bool CastShadows = true;
    bool ReceiveShadows = true;
    /// Merged into the sector batches; it must not move.
    bool Static = false;
    /// Coarser meshes, finest first.
    std::vector<MeshLod> Lods;

    /// The first material, made private to this renderer on first call (like a per-object tint).
    Material& OwnMaterial();
    /// The world box of what it draws (the mesh's box at the object's pose).
    virtual Bounds WorldBounds() const;
    /// The bounds where the renderer draws it this frame (see SceneObject::DrawnLocalToWorld).
    virtual Bounds DrawnBounds() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool ownsMaterial = false;
};

/// Bone i moves vertices weighted to i. BindPoses[i] is the inverse of bone i's pose relative to
/// this object when the mesh was modelled (identity when bones were placed in model space).
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    static constexpr int MaxBones = 48;
    std::vector<Ref<SceneObject>> Bones;
    std::vector<Mat4> BindPoses;
    /// How far bones may carry the mesh beyond its rest box, metres.
    float BoundsMargin = 0.5f;

    /// The bind poses of the bones as they are now (call once after placing them at rest).
    void CaptureBindPoses();
    /// Bone matrices relative to this object, ready for the shader.
    void BoneMatrices(std::vector<Mat4>& out) const;
    Bounds WorldBounds() const override;
    Bounds DrawnBounds() const override;
};

}  // namespace engine
