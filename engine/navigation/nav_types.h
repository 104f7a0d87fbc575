#pragma once
// Value types of the navigation system: areas, bake settings and sources, paths and hits.
//
// Areas: every walkable polygon has one area, and queries take a mask of areas (bit = 1 << area).
// The built-in areas are "Walkable" 0, "Not Walkable" 1 (nothing is built there), "Jump" 2 and
// "Water" 3; a bake may name more, up to area 15.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/mesh_data.h"
#include "engine/math/types.h"

namespace engine {

namespace NavArea {
inline constexpr int Walkable = 0;
inline constexpr int NotWalkable = 1;
inline constexpr int Jump = 2;
inline constexpr int Water = 3;
inline constexpr int Max = 15;
/// A mask of every area.
inline constexpr int All = -1;
}  // namespace NavArea

/// Tunables of a bake. Lengths in metres, angles in degrees.
struct NavMeshSettings {
    float CellSize = 0.3f;
    float CellHeight = 0.2f;
    float AgentHeight = 2.0f;
    float AgentRadius = 0.4f;
    float AgentMaxClimb = 0.6f;
    float AgentMaxSlope = 45;
    /// Cells along a tile's side; tiles are rebuilt one by one when obstacles change.
    int TileSize = 128;
    /// Search nodes of a path query: 2048 give only a partial path across a kilometre.
    int MaxQueryNodes = 16384;
    int MaxObstacles = 1024;
    /// Worker threads of the bake; the result does not depend on it.
    int Threads = 1;
    float MinRegionSize = 8;  ///< Cells along the side of the smallest island kept.
    float MaxEdgeLength = 12;
    float MaxSimplificationError = 1.3f;
};

/// Triangles that take part in a bake. Walkable triangles (by slope) get `Area`.
struct NavMeshSource {
    const MeshData* Mesh = nullptr;
    Mat4 Transform{1};
    int Area = NavArea::Walkable;
};

/// A box, turned about y, that sets the area of the walkable ground inside it: building
/// footprints (NavArea::NotWalkable, so roofs and hollow interiors carry no paths) or water.
struct NavAreaBox {
    Vec3 Center{0};
    Vec3 HalfExtents{1};
    float Yaw = 0;
    int Area = NavArea::NotWalkable;
};

struct NavMeshBuild {
    NavMeshSettings Settings;
    std::vector<NavMeshSource> Sources;
    std::vector<NavAreaBox> Boxes;
    /// Names of areas beyond the built-in ones, from area 4 on.
    std::vector<std::string> ExtraAreas;
};

enum class NavPathStatus { Complete, Partial, Invalid };

struct NavPath {
    /// From the start to the end (or as far as the search got), on the mesh.
    std::vector<Vec3> Corners;
    NavPathStatus Status = NavPathStatus::Invalid;
    /// The polygons crossed, for the navigation system's own use.
    std::vector<std::uint64_t> Polygons;

    void Clear() {
        Corners.clear();
        Polygons.clear();
        Status = NavPathStatus::Invalid;
    }
    float Length() const;
};

struct NavHit {
    Vec3 Position{0};
    float Distance = 0;
    /// The area bit (1 << area) at Position; 0 off the mesh.
    int Mask = 0;
    bool Hit = false;
};

}  // namespace engine
