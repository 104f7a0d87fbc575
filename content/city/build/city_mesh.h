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

#include "content/city/build/city_signs.h"
#include "content/kit/mesh_builder.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {
class World;
class SceneObject;
class Material;
class MeshRenderer;
}  // namespace engine

namespace content::city {

/// What a face is made of; each has one shared material.
enum Surface { Plain, Glass, Glow, SurfaceCount };

/// One model on its way into a chunk: its structure (walls, windows, ground), its small detail
/// (signs, awnings, goods, furniture; drawn only near the camera), and the coarse stand-in seen
/// from afar.
struct Site {
    std::array<kit::MeshBuilder, SurfaceCount> Fine;
    std::array<kit::MeshBuilder, SurfaceCount> Detail;
    std::array<kit::MeshBuilder, SurfaceCount> Coarse;
    std::vector<SignText> Signs;  ///< Lettering, shown with the detail.
    kit::MeshBuilder& operator[](Surface s) { return Fine[s]; }
};

struct CityCounts {
    std::size_t FineTriangles = 0;  ///< Structure and detail.
    std::size_t DetailTriangles = 0;
    std::size_t CoarseTriangles = 0;
    int Chunks = 0;
};

/// Switches each chunk between its three levels by the camera's distance to the chunk's box
/// (so the chunks round the camera are always full): detail and structure near, structure alone
/// further, the coarse level beyond. Refreshed after every frame from the main camera; tools that
/// draw without running frames call Refresh themselves.
class CityDetail final : public engine::Component {
public:
    float DetailDistance = 60;      ///< Metres to the chunk's box within which detail shows.
    float StructureDistance = 170;  ///< Beyond this the coarse level stands in.
    float GroupDistance = 200;      ///< Beyond this neighbouring far chunks are drawn as one.

    struct Chunk {
        engine::MeshRenderer* Structure = nullptr;
        engine::MeshRenderer* Far = nullptr;
        engine::MeshRenderer* Signs = nullptr;  ///< All the chunk's lettering, near only.
        engine::Vec3 Min{0}, Max{0};
    };
    /// Detail comes in smaller cells than structure, so that only what is really near is drawn.
    struct Cell {
        engine::MeshRenderer* Detail = nullptr;
        engine::Vec3 Min{0}, Max{0};
    };
    /// The far stand-ins of neighbouring chunks joined, drawn once when all of them are far.
    struct Group {
        engine::MeshRenderer* Far = nullptr;
        std::vector<std::size_t> Chunks;  ///< Indices into Chunks.
        engine::Vec3 Min{0}, Max{0};
    };
    std::vector<Chunk> Chunks;
    std::vector<Cell> Cells;
    std::vector<Group> Groups;

    void Refresh(engine::Vec3 eye);

private:
    void OnAfterFrame() override;
    std::vector<bool> near;
};

class CityMesh {
public:
    explicit CityMesh(float chunkSize = 100, float cellSize = 50);

    /// Appends the site's triangles to the chunk that holds `anchor` (x, z) and empties the site.
    void Commit(Site& site, engine::Vec2 anchor);
    /// Makes one object per chunk under `parent` with a renderer per level, and a CityDetail on
    /// `parent` that switches them.
    CityCounts Flush(engine::World& world, engine::SceneObject& parent);

    float ChunkSize() const { return chunkSize; }
    std::shared_ptr<engine::Material> Material(Surface s) const { return materials[s]; }

private:
    struct Chunk {
        std::array<engine::MeshData, SurfaceCount> Fine;
        std::array<engine::MeshData, SurfaceCount> Coarse;
        std::vector<SignText> Signs;
    };
    float chunkSize, cellSize;
    std::map<std::pair<int, int>, Chunk> chunks;
    std::map<std::pair<int, int>, std::array<engine::MeshData, SurfaceCount>> cells;
    std::array<std::shared_ptr<engine::Material>, SurfaceCount> materials;
};

}  // namespace content::city
