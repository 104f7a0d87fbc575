// NavMesh: the tiled bake. Each tile is rasterised on its own (so tiles bake on several threads
// and the result does not depend on how many), split into height layers for the tile cache, and
// built into navigation tiles once every layer is in.

#include <DetourAlloc.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <thread>

#include "engine/base/log.h"
#include "engine/navigation/internal/nav_detail.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {
using internal::Ptr;
namespace {

// All sources merged in world space. Triangle t owns Indices[3t] to Indices[3t + 2], Areas[t] and
// Bounds[t], so these arrays must grow together. The bake threads share it and only read it.
struct Triangles {
    std::vector<float> Vertices;  // x, y, z
    std::vector<int> Indices;
    std::vector<unsigned char> Areas;  // area + 1, or 0 where nothing may be built
    std::vector<Vec4> Bounds;          // x min, z min, x max, z max per triangle
    Vec3 Min{0}, Max{0};
};

Triangles Gather(const NavMeshBuild& build) {
    Triangles out;
    const float walkable = std::cos(glm::radians(build.Settings.AgentMaxSlope));
    // Min and Max start inside out so that the first vertex sets both. With no vertices they stay
    // that way, which is why Bake checks for triangles before it uses them.
    out.Min = Vec3(std::numeric_limits<float>::max());
    out.Max = Vec3(std::numeric_limits<float>::lowest());
    for (const auto& source : build.Sources) {
        if (!source.Mesh) continue;
        // Indices count from the start of their own source. If 100 vertices are already in, index
        // 5 of this one becomes 105.
        const int base = static_cast<int>(out.Vertices.size() / 3);
        for (const Vec3& p : source.Mesh->Positions) {
            const Vec3 w = Vec3(source.Transform * Vec4(p, 1));
            out.Vertices.insert(out.Vertices.end(), {w.x, w.y, w.z});
            out.Min = glm::min(out.Min, w);
            out.Max = glm::max(out.Max, w);
        }
        const auto& indices = source.Mesh->Indices;
        // One or two indices left over at the end are ignored.
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            int tri[3];
            Vec3 corner[3];
            for (int k = 0; k < 3; ++k) {
                tri[k] = base + static_cast<int>(indices[t + k]);
                corner[k] = Vec3(out.Vertices[tri[k] * 3], out.Vertices[tri[k] * 3 + 1], out.Vertices[tri[k] * 3 + 2]);
            }
            // Clockwise seen from the front: this cross product points out of the front face.
            Vec3 normal = glm::cross(corner[1] - corner[0], corner[2] - corner[0]);
            const float length = glm::length(normal);
            // For a unit normal, y is the cosine of the slope. With a limit of 45 degrees (0.707)
            // a 30 degree slope has 0.866 and passes; a ceiling faces down, has a negative y and
            // fails. The length test keeps triangles without area from dividing by zero.
            const bool flat = length > 0 && normal.y / length > walkable;
            const bool allowed = source.Area != NavArea::NotWalkable && source.Area >= 0 && source.Area <= NavArea::Max;
            out.Indices.insert(out.Indices.end(), {tri[0], tri[1], tri[2]});
            // Triangles that can't be walked on are kept with the null area, because they still
            // have to stand as walls and ceilings.
            out.Areas.push_back(flat && allowed ? static_cast<unsigned char>(source.Area + 1) : RC_NULL_AREA);
            const Vec3 lo = glm::min(corner[0], glm::min(corner[1], corner[2]));
            const Vec3 hi = glm::max(corner[0], glm::max(corner[1], corner[2]));
            out.Bounds.emplace_back(lo.x, lo.z, hi.x, hi.z);
        }
    }
    return out;
}

// One tile's work and result. One worker alone writes to a job, so no lock is needed. The layer
// buffers belong to the job until the tile cache takes them or Bake frees them.
struct TileJob {
    int X = 0, Z = 0;
    std::vector<std::pair<unsigned char*, int>> Layers;
    bool Failed = false;
};

// Settings shared by all workers, with sizes in cells except TileWidth, which is in metres. It
// holds references, so the build, the triangles and the compressor must outlive it. Bake fills it
// by position: the order of the members matters.
struct Baker {
    const NavMeshBuild& Build;
    const Triangles& Input;
    dtTileCacheCompressor& Compressor;
    int TileCells, Border, WalkableHeight, WalkableClimb, WalkableRadius;
    float TileWidth;

    void Run(TileJob& job, std::vector<int>& tris, std::vector<unsigned char>& areas) const {
        const auto& s = Build.Settings;
        rcContext context(false);
        // The border surrounds the tile on all sides, so its edge sees the same ground as its
        // neighbour's. With TileCells 48 and Border 5 the grid is 58 cells wide and starts 5 cells
        // before the tile.
        const int cells = TileCells + Border * 2;
        Vec3 lo = Input.Min + Vec3(job.X * TileWidth - Border * s.CellSize, 0, job.Z * TileWidth - Border * s.CellSize);
        Vec3 hi = lo + Vec3(cells * s.CellSize, 0, cells * s.CellSize);
        lo.y = Input.Min.y;
        hi.y = Input.Max.y + s.AgentHeight;

        tris.clear();
        areas.clear();
        for (std::size_t t = 0; t < Input.Bounds.size(); ++t) {
            const Vec4& b = Input.Bounds[t];
            // Bounds hold x and z only: b.z is the largest x, b.y the smallest z and b.w the
            // largest z. A triangle that reaches into several tiles or their borders is taken by
            // each of them.
            if (b.z < lo.x || b.x > hi.x || b.w < lo.z || b.y > hi.z) continue;
            tris.insert(tris.end(), {Input.Indices[t * 3], Input.Indices[t * 3 + 1], Input.Indices[t * 3 + 2]});
            areas.push_back(Input.Areas[t]);
        }
        // An empty tile is no failure; it simply adds no layers.
        if (tris.empty()) return;

        rcHeightfield* solid = rcAllocHeightfield();
        rcCompactHeightfield* compact = nullptr;
        rcHeightfieldLayerSet* layers = nullptr;
        // Recast's free functions accept null, so every exit from here on can call this whatever
        // has been allocated so far.
        auto cleanup = [&] {
            rcFreeHeightField(solid);
            rcFreeCompactHeightfield(compact);
            rcFreeHeightfieldLayerSet(layers);
        };
        const int vertexCount = static_cast<int>(Input.Vertices.size() / 3);
        if (!rcCreateHeightfield(&context, *solid, cells, cells, Ptr(lo), Ptr(hi), s.CellSize, s.CellHeight) ||
            !rcRasterizeTriangles(&context, Input.Vertices.data(), vertexCount, tris.data(), areas.data(),
                                  static_cast<int>(areas.size()), *solid, WalkableClimb)) {
            job.Failed = true;
            cleanup();
            return;
        }
        // The order matters. This pass makes low steps walkable again, so it has to run before the
        // next two, which take away ledges and places too low to stand in; run later, it could
        // bring some of those back.
        rcFilterLowHangingWalkableObstacles(&context, WalkableClimb, *solid);
        rcFilterLedgeSpans(&context, WalkableHeight, WalkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&context, WalkableHeight, *solid);
        compact = rcAllocCompactHeightfield();
        if (!rcBuildCompactHeightfield(&context, WalkableHeight, WalkableClimb, *solid, *compact) ||
            !rcErodeWalkableArea(&context, WalkableRadius, *compact)) {
            job.Failed = true;
            cleanup();
            return;
        }
        // Marked after the erosion, so a box covers just its own footprint and is not widened by
        // the agent's radius. Where boxes overlap, the later one overwrites the earlier.
        for (const auto& box : Build.Boxes) {
            const float yaw = glm::radians(box.Yaw);
            // The box's own axes turned by yaw. At 90 degrees right points along -z and forward
            // along +x.
            const Vec3 right = Vec3(std::cos(yaw), 0, -std::sin(yaw)) * box.HalfExtents.x;
            const Vec3 forward = Vec3(std::sin(yaw), 0, std::cos(yaw)) * box.HalfExtents.z;
            const Vec3 c = box.Center;
            const Vec3 corners[4] = {c - right - forward, c + right - forward, c + right + forward,
                                     c - right + forward};
            float verts[12];
            for (int k = 0; k < 4; ++k) {
                verts[k * 3] = corners[k].x;
                verts[k * 3 + 1] = corners[k].y;
                verts[k * 3 + 2] = corners[k].z;
            }
            // Stored as area + 1, so area 3 is marked as 4. Recast skips cells that are already
            // null, so no box can make blocked ground walkable again.
            const unsigned char area = box.Area == NavArea::NotWalkable || box.Area < 0
                                           ? RC_NULL_AREA
                                           : static_cast<unsigned char>(box.Area + 1);
            rcMarkConvexPolyArea(&context, verts, 4, c.y - box.HalfExtents.y, c.y + box.HalfExtents.y, area, *compact);
        }
        layers = rcAllocHeightfieldLayerSet();
        if (!rcBuildHeightfieldLayers(&context, *compact, Border, WalkableHeight, *layers)) {
            job.Failed = true;
            cleanup();
            return;
        }
        // Floors above one another become separate layers of the same tile, told apart by tlayer.
        for (int i = 0; i < layers->nlayers; ++i) {
            const rcHeightfieldLayer& layer = layers->layers[i];
            dtTileCacheLayerHeader header{};
            header.magic = DT_TILECACHE_MAGIC;
            header.version = DT_TILECACHE_VERSION;
            header.tx = job.X;
            header.ty = job.Z;
            header.tlayer = i;
            std::copy(layer.bmin, layer.bmin + 3, header.bmin);
            std::copy(layer.bmax, layer.bmax + 3, header.bmax);
            // Recast has cut the border off by now, so a layer is TileCells wide. Bake's limit of
            // 240 cells keeps these fields within a byte.
            header.width = static_cast<unsigned char>(layer.width);
            header.height = static_cast<unsigned char>(layer.height);
            header.minx = static_cast<unsigned char>(layer.minx);
            header.maxx = static_cast<unsigned char>(layer.maxx);
            header.miny = static_cast<unsigned char>(layer.miny);
            header.maxy = static_cast<unsigned char>(layer.maxy);
            header.hmin = static_cast<unsigned short>(layer.hmin);
            header.hmax = static_cast<unsigned short>(layer.hmax);
            unsigned char* data = nullptr;
            int size = 0;
            // Compresses the layer into a new buffer that the job then owns, so the Recast data
            // can be freed below. After a failure the loop stops but cleanup still runs, and Bake
            // frees the layers already in the job.
            if (dtStatusFailed(dtBuildTileCacheLayer(&Compressor, &header, layer.heights, layer.areas, layer.cons,
                                                     &data, &size))) {
                job.Failed = true;
                break;
            }
            job.Layers.emplace_back(data, size);
        }
        cleanup();
    }
};

// The smallest power of two not below v: 5 gives 8, and anything up to 1 gives 1.
int CeilPowerOfTwo(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

}  // namespace

// Runs on the calling thread apart from the tile jobs. The old mesh is freed before anything is
// checked, so each failure leaves an empty mesh and IsReady answers false.
bool NavMesh::Bake(const NavMeshBuild& build) {
    auto& d = *detail;
    d.Free();
    const auto& s = build.Settings;
    d.Settings = s;
    // Keeps the four built-in names and drops the extras of an earlier bake, so the first extra
    // area is always number 4. Names past NavArea::Max are left out.
    d.AreaNames.resize(4);
    for (const auto& name : build.ExtraAreas)
        if (static_cast<int>(d.AreaNames.size()) <= NavArea::Max) d.AreaNames.push_back(name);

    // Written as !(x > 0) so that NaN is refused too.
    if (!(s.CellSize > 0) || !(s.CellHeight > 0) || s.TileSize < 16 || s.TileSize > 240) {
        log::Error("navigation bake: bad settings (cell {} m, height {} m, tile {} cells)", s.CellSize, s.CellHeight,
                   s.TileSize);
        return false;
    }
    const Triangles input = Gather(build);
    // Has to come before the tile counts, which need real bounds.
    if (input.Areas.empty()) {
        log::Error("navigation bake: no triangles to bake");
        return false;
    }

    // Height and radius round up and climb rounds down, so rounding never lets the agent through
    // where it would not fit. With cells of 0.2 m, a height of 1.9 m is 10 cells, a climb of 0.5 m
    // is 2 and a radius of 0.5 m is 3.
    Baker baker{build,
                input,
                d.Compressor,
                s.TileSize,
                0,
                static_cast<int>(std::ceil(s.AgentHeight / s.CellHeight)),
                static_cast<int>(std::floor(s.AgentMaxClimb / s.CellHeight)),
                static_cast<int>(std::ceil(s.AgentRadius / s.CellSize)),
                s.TileSize * s.CellSize};
    // Erosion reaches WalkableRadius cells inward from the edge of the grid; three more keep edge
    // effects out of the tile itself.
    baker.Border = baker.WalkableRadius + 3;
    // At least one tile, even when all the input lies in a plane with no extent along x. 100 m
    // over tiles of 9.6 m needs 11.
    const int tilesX = std::max(1, static_cast<int>(std::ceil((input.Max.x - input.Min.x) / baker.TileWidth)));
    const int tilesZ = std::max(1, static_cast<int>(std::ceil((input.Max.z - input.Min.z) / baker.TileWidth)));

    // Sized once before the threads start and not resized after, so the jobs the workers refer to
    // stay in place.
    std::vector<TileJob> jobs(static_cast<std::size_t>(tilesX * tilesZ));
    for (int z = 0; z < tilesZ; ++z)
        for (int x = 0; x < tilesX; ++x) {
            jobs[z * tilesX + x].X = x;
            jobs[z * tilesX + x].Z = z;
        }
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        std::vector<int> tris;
        std::vector<unsigned char> areas;
        // The atomic counter gives each index to one worker, and a worker that finishes early
        // takes the next tile. The scratch vectors are reused from job to job.
        for (std::size_t i = next++; i < jobs.size(); i = next++) baker.Run(jobs[i], tris, areas);
    };
    const int threads = std::clamp(s.Threads, 1, 32);
    std::vector<std::thread> workers;
    // The calling thread works as well, so 4 threads means 3 started here.
    for (int i = 1; i < threads; ++i) workers.emplace_back(work);
    work();
    // The jobs may be read only after every worker has joined.
    for (auto& worker : workers) worker.join();

    int layerCount = 0;
    bool failed = false;
    for (const auto& job : jobs) {
        layerCount += static_cast<int>(job.Layers.size());
        failed = failed || job.Failed;
    }
    auto freeLayers = [&] {
        for (auto& job : jobs)
            for (auto& layer : job.Layers) dtFree(layer.first);
    };
    if (failed || layerCount == 0) {
        log::Error(failed ? "navigation bake: a tile failed to build" : "navigation bake: nothing walkable");
        freeLayers();
        return false;
    }

    // Tile and polygon numbers share 22 bits of a 32-bit reference, as Detour needs the other 10
    // for its salt. 100 layers give 128 tiles, 7 bits, which leaves 15 bits or 32768 polygons per
    // tile. Above 65536 layers fewer than 6 bits would be left and the bake gives up.
    const int maxTiles = CeilPowerOfTwo(layerCount);
    int tileBits = 0;
    while ((1 << tileBits) < maxTiles) ++tileBits;
    const int polyBits = std::min(22 - tileBits, 16);
    if (polyBits < 6) {
        log::Error("navigation bake: {} tile layers are too many for one mesh", layerCount);
        freeLayers();
        return false;
    }

    dtTileCacheParams cacheParams{};
    // The cache and the mesh start at the same corner from which Run lays out its tiles; with
    // different origins the layers would not line up.
    std::copy(Ptr(input.Min), Ptr(input.Min) + 3, cacheParams.orig);
    cacheParams.cs = s.CellSize;
    cacheParams.ch = s.CellHeight;
    cacheParams.width = s.TileSize;
    cacheParams.height = s.TileSize;
    // Metres here, unlike the cell counts in Baker.
    cacheParams.walkableHeight = s.AgentHeight;
    cacheParams.walkableRadius = s.AgentRadius;
    cacheParams.walkableClimb = s.AgentMaxClimb;
    cacheParams.maxSimplificationError = s.MaxSimplificationError;
    cacheParams.maxTiles = maxTiles;
    cacheParams.maxObstacles = std::max(1, s.MaxObstacles);

    dtNavMeshParams meshParams{};
    std::copy(Ptr(input.Min), Ptr(input.Min) + 3, meshParams.orig);
    meshParams.tileWidth = baker.TileWidth;
    meshParams.tileHeight = baker.TileWidth;
    meshParams.maxTiles = maxTiles;
    meshParams.maxPolys = 1 << polyBits;

    d.Cache = dtAllocTileCache();
    d.Mesh = dtAllocNavMesh();
    d.Query = dtAllocNavMeshQuery();
    if (!d.Cache || !d.Mesh || !d.Query ||
        dtStatusFailed(d.Cache->init(&cacheParams, &d.Alloc, &d.Compressor, &d.Process)) ||
        dtStatusFailed(d.Mesh->init(&meshParams))) {
        log::Error("navigation bake: could not set up the mesh");
        // No layer has been handed over yet, so the jobs still own all of them.
        freeLayers();
        d.Free();
        return false;
    }
    for (auto& job : jobs)
        for (auto& layer : job.Layers) {
            // With this flag the cache owns the buffer once addTile succeeds; after a failure it
            // is still ours to free. Either way the job's pointer is cleared, so it can't be freed
            // twice.
            if (dtStatusFailed(d.Cache->addTile(layer.first, layer.second, DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
                dtFree(layer.first);
            else
                d.Bytes += static_cast<std::size_t>(layer.second);
            layer.first = nullptr;
        }
    for (int z = 0; z < tilesZ; ++z)
        for (int x = 0; x < tilesX; ++x) d.Cache->buildNavMeshTilesAt(x, z, d.Mesh);
    if (dtStatusFailed(d.Query->init(d.Mesh, std::max(4, s.MaxQueryNodes)))) {
        log::Error("navigation bake: could not set up queries");
        // The cache owns the layers by now, so Free releases them and freeLayers is not needed.
        d.Free();
        return false;
    }
    // The const pointer selects Detour's public getTile; the non-const one is private.
    const dtNavMesh* mesh = d.Mesh;
    for (int i = 0; i < mesh->getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh->getTile(i); tile && tile->header) {
            ++d.Tiles;
            // Bytes already holds the compressed layers, so DataSize reports both together.
            d.Bytes += static_cast<std::size_t>(tile->dataSize);
        }
    // Layers can exist and still yield no polygons, so the tiles that were really built decide.
    if (d.Tiles == 0) {
        log::Error("navigation bake: nothing walkable");
        d.Free();
        return false;
    }
    return true;
}

}  // namespace engine
