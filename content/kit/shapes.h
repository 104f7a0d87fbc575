#pragma once
// The kit's solid shapes, all in metres and in the builder's current space.

#include <cstdint>
#include <functional>
#include <vector>

#include "content/kit/loft.h"
#include "content/kit/mesh_builder.h"

namespace content::kit {

/// Faces of a box, to leave out those that nobody sees (against a wall, on the ground).
enum BoxFaces : unsigned {
    FaceTop = 1,
    FaceBottom = 2,
    FaceBack = 4,   ///< -z
    FaceFront = 8,  ///< +z
    FaceLeft = 16,
    FaceRight = 32,
    AllFaces = 63,
};

/// A box centred on `centre`. `top` colours the upper face (often lighter: roofs, lids).
void Box(MeshBuilder& builder, engine::Vec3 centre, engine::Vec3 size, engine::Vec4 color);
void Box(MeshBuilder& builder, engine::Vec3 centre, engine::Vec3 size, engine::Vec4 color, engine::Vec4 top,
         unsigned faces = AllFaces);
/// A box whose edges are cut by `bevel` metres (soft furniture, car bumpers, kerbs); `steps` 1 is a
/// chamfer, more rounds it.
void BevelledBox(MeshBuilder& builder, engine::Vec3 centre, engine::Vec3 size, float bevel, engine::Vec4 color,
                 int steps = 1);
/// A profile of (radius, height) points turned about the y axis through `base`, `sides` facets.
void Lathe(MeshBuilder& builder, engine::Vec3 base, const std::vector<engine::Vec2>& profile, int sides,
           engine::Vec4 color, float crease = 60);
/// A round tube of `radius` along the path (a rail, a cable, a pipe), `sides` facets.
void Tube(MeshBuilder& builder, const std::vector<engine::Vec3>& path, float radius, int sides, engine::Vec4 color);
/// A closed outline in the xz plane (clockwise seen from above) raised from y0 to y1: plinths, roofs,
/// kerbs that bend. A two-ring loft with caps.
void Extrude(MeshBuilder& builder, const std::vector<engine::Vec2>& outline, float y0, float y1, engine::Vec4 color);
/// A faceted blob (a subdivided icosahedron with its points pushed in and out by `jitter`, 0..0.3):
/// tree crowns, bushes, clouds. Colour by the facet's height from -1 (bottom) to 1 (top).
void Blob(MeshBuilder& builder, engine::Vec3 centre, engine::Vec3 radii, float jitter, std::uint32_t seed,
          const std::function<engine::Vec4(float height)>& color);
/// A flat rectangle on y = `height` from (x, z) to (x + width, z + depth), facing up.
void Flat(MeshBuilder& builder, float x, float z, float width, float depth, float height, engine::Vec4 color);

/// Builds twice: as given, then mirrored in x (left and right halves of a face, a car, a body).
void MirrorX(MeshBuilder& builder, const std::function<void()>& build);
/// A mirrored copy of the mesh in the plane x = 0, appended with its winding flipped.
void MirrorX(engine::MeshData& mesh);

}  // namespace content::kit
