#pragma once
// A flat elliptical band for the camera modes' debug display: outer radii radiusA (x) and radiusB
// (z), inner radii less `thickness`, in the object's xz plane. Radii and thickness clamp to 0..100,
// segments to 3..100.

#include "engine/math/mesh_data.h"
#include "engine/math/types.h"

namespace engine {
class SceneObject;
}

namespace game::controls {

class RingPrimitive {
public:
    /// A new object "DebugRing" with the ring in the given colour (shader "VertexLit"), turned 180°
    /// about its right axis.
    static engine::SceneObject& Create(float radiusA, float radiusB, float thickness, int segments, engine::Vec4 color);
    /// Rebuilds the ring of an object made by Create; an object without a renderer is left alone.
    static void Generate(engine::SceneObject& object, float radiusA, float radiusB, float thickness, int segments);
    /// Replaces the mesh's contents with the band: two vertices and two triangles per segment.
    static void GenerateGeometry(engine::MeshData& mesh, float radiusA, float radiusB, float thickness, int segments);
};

}  // namespace game::controls
