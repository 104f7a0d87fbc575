#pragma once
// MeshBuilder: collects triangles for one MeshData under a stack of transforms. Every triangle gets
// its own vertices (flat faces and per-face colours cost nothing extra in our vertex-lit look);
// loft and lathe share vertices where they smooth. Faces are clockwise seen from the front.
//
//     MeshBuilder b;
//     { auto at = b.At(Translate({0, 1, 0}) * RotateY(30)); Box(b, {0, 0, 0}, {1, 1, 1}, Rgb(0xEED9B4)); }
//     engine::MeshData data = b.Take();

#include <cstdint>
#include <vector>

#include "engine/math/mesh_data.h"
#include "engine/math/types.h"

namespace content::kit {

engine::Mat4 Translate(engine::Vec3 offset);
engine::Mat4 RotateX(float degrees);
engine::Mat4 RotateY(float degrees);
engine::Mat4 RotateZ(float degrees);
engine::Mat4 Scale(engine::Vec3 factors);

/// One corner as the kit hands it to the builder, in the current transform's space.
struct Corner {
    engine::Vec3 Position;
    engine::Vec3 Normal;
    engine::Vec4 Color;
    engine::Vec2 Uv{0.97f, 0.97f};  ///< A white texel of the atlas unless a decal says otherwise.
};

class MeshBuilder {
public:
    /// Restores the transform it replaced when it goes out of scope.
    class Scope {
    public:
        Scope(MeshBuilder& builder, const engine::Mat4& transform);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        MeshBuilder& builder;
        engine::Mat4 saved;
    };
    /// Multiplies `transform` onto the current one for the life of the returned scope.
    [[nodiscard]] Scope At(const engine::Mat4& by) { return Scope(*this, by); }
    const engine::Mat4& Transform() const { return transform; }

    /// Adds a triangle; a mirroring transform flips its winding so it stays front-facing.
    void Triangle(const Corner& a, const Corner& b, const Corner& c);
    /// Flat triangle with its face normal.
    void Triangle(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec4 color);
    /// a, b, c, d clockwise seen from the front; colour `low` on a, b and `high` on c, d.
    void Quad(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, engine::Vec4 low, engine::Vec4 high);
    void Quad(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, engine::Vec4 color) {
        Quad(a, b, c, d, color, color);
    }
    /// The same, wound so that its front looks along `facing` whatever order the corners come in
    /// (decals, panes and painted strokes, which are seen from one side only).
    void QuadFacing(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, engine::Vec4 low, engine::Vec4 high,
                    engine::Vec3 facing);
    /// An upright rectangle in the plane z = `z` facing +z, from `min` to `max` in x and y, shaded
    /// from `bottom` to `top`.
    void Panel(engine::Vec2 min, engine::Vec2 max, float z, engine::Vec4 bottom, engine::Vec4 top);
    /// Indexed triangles with shared corners (already in the current space's frame).
    void Indexed(const std::vector<Corner>& corners, const std::vector<std::uint32_t>& indices);

    std::size_t TriangleCount() const { return data.TriangleCount(); }
    const engine::MeshData& Data() const { return data; }
    /// Hands over the mesh (welded) and starts a fresh one.
    engine::MeshData Take();

private:
    std::uint32_t Push(const Corner& corner, const glm::mat3& normalMatrix);

    engine::MeshData data;
    engine::Mat4 transform{1};
};

/// Merges corners that agree in position, normal, colour and uv (meshes with bone weights are left
/// alone). Drawing cost follows the corner count, so the kit welds everything it hands out.
void Weld(engine::MeshData& mesh);

/// Joins meshes into one, in order; `parts` gets each one's index range (for one material each).
struct SubRange {
    std::uint32_t First = 0, Count = 0;
};
engine::MeshData Combine(const std::vector<engine::MeshData>& meshes, std::vector<SubRange>& parts);

}  // namespace content::kit
