#pragma once
// Mesh: a MeshData on its way to the GPU, split into parts that each take one material of the
// renderer's list. It uploads itself on first draw (a GL context must be current then) and again
// after SetData. Share it with std::shared_ptr; the GPU copy goes with the last owner.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/mesh_data.h"
#include "engine/render/bounds.h"

namespace engine {

/// A run of whole triangles in the index list: [First, First + Count) indices.
struct SubMesh {
    std::uint32_t First = 0;
    std::uint32_t Count = 0;
};

class Mesh {
public:
    /// `parts` empty: one part holding every triangle.
    explicit Mesh(MeshData data, std::vector<SubMesh> parts = {});
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    static std::shared_ptr<Mesh> Create(MeshData data, std::vector<SubMesh> parts = {});
    /// A unit sphere of radius 0.5 (no collider: that is physics' business).
    static std::shared_ptr<Mesh> Sphere();
    /// 10 x 10 m in x and z, facing up. Turned 180° about x it faces down with +z up and +x right.
    static std::shared_ptr<Mesh> Plane();

    const MeshData& Data() const { return data; }
    void SetData(MeshData newData, std::vector<SubMesh> newParts = {});
    const Bounds& LocalBounds() const { return bounds; }
    std::size_t TriangleCount() const { return data.TriangleCount(); }
    int PartCount() const { return static_cast<int>(parts.size()); }
    const SubMesh& Part(int index) const { return parts[static_cast<std::size_t>(index)]; }
    bool Skinned() const { return !data.Skin.empty(); }

    /// Binds the vertex array, uploading first when needed. Renderer use.
    void Bind();

private:
    struct Gpu;
    MeshData data;
    std::vector<SubMesh> parts;
    Bounds bounds;
    std::unique_ptr<Gpu> gpu;
};

}  // namespace engine
