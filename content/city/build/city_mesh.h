#pragma once
// CityMesh: gathers the city's geometry into square chunks, each drawn by one renderer with a
// part per surface and a coarse level for distance. A chunk costs at most one draw per surface, so
// the whole island stays within a draw budget wherever the camera is, and the coarse level (massing
// only: blocks, roofs, ground) keeps far districts cheap.
//
// Models are built into a Site in world space (the kit's transform scopes place them), then handed
// to the chunk under their anchor point. Nothing is drawn until Flush.

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "content/kit/mesh_builder.h"
#include "engine/math/types.h"

namespace engine {
class World;
class SceneObject;
class Material;
class MeshRenderer;
}  // namespace engine

namespace content::city {

/// What a face is made of; each has one shared material.
enum Surface { Plain, Glass, Glow, SurfaceCount };

/// One model on its way into a chunk: fine parts, and the coarse stand-in seen from afar.
struct Site {
    std::array<kit::MeshBuilder, SurfaceCount> Fine;
    std::array<kit::MeshBuilder, SurfaceCount> Coarse;
    kit::MeshBuilder& operator[](Surface s) { return Fine[s]; }
};

struct CityCounts {
    std::size_t FineTriangles = 0;
    std::size_t CoarseTriangles = 0;
    int Chunks = 0;
};

class CityMesh {
public:
    explicit CityMesh(float chunkSize = 100);

    /// Appends the site's triangles to the chunk that holds `anchor` (x, z) and empties the site.
    void Commit(Site& site, engine::Vec2 anchor);
    /// Makes one object per chunk under `parent`; the chunks' renderers are listed for
    /// SetDetailDistance.
    CityCounts Flush(engine::World& world, engine::SceneObject& parent);

    float ChunkSize() const { return chunkSize; }
    std::shared_ptr<engine::Material> Material(Surface s) const { return materials[s]; }

private:
    struct Chunk {
        std::array<engine::MeshData, SurfaceCount> Fine;
        std::array<engine::MeshData, SurfaceCount> Coarse;
    };
    float chunkSize;
    std::map<std::pair<int, int>, Chunk> chunks;
    std::array<std::shared_ptr<engine::Material>, SurfaceCount> materials;
};

/// The chunk renderers of a built city switch to their coarse level beyond `metres` from the
/// camera (about; a chunk's distance is its centre's). `lodBias` is the quality level's.
void SetDetailDistance(engine::World& world, float metres, float lodBias, float fieldOfView = 52);

}  // namespace content::city
