#pragma once
// The Detour side of a NavMesh; only the navigation folder's own units include this.

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <array>
#include <string>
#include <vector>

#include "engine/navigation/nav_types.h"

namespace engine::internal {

/// Tile layers are kept run-length coded: (count, byte) pairs. Streets and floors are flat, so
/// heights and areas shrink to little, and there is no compression library to ship.
struct RunLengthCompressor final : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize * 2; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override;
};

/// Layer areas are stored as area + 1 (0 is Recast's "nothing here"); polygons get back the
/// area and the flag bit of it, which is what query masks test.
struct AreaFlags final : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;
};

struct NavDetail {
    dtNavMesh* Mesh = nullptr;
    dtTileCache* Cache = nullptr;
    dtNavMeshQuery* Query = nullptr;
    dtTileCacheAlloc Alloc;
    RunLengthCompressor Compressor;
    AreaFlags Process;
    NavMeshSettings Settings;
    std::vector<std::string> AreaNames{"Walkable", "Not Walkable", "Jump", "Water"};
    std::array<float, NavArea::Max + 1> Costs{};
    std::vector<dtObstacleRef> Obstacles;  // by id; 0 when free
    std::size_t Bytes = 0;
    // Scratch of the path query (main thread only).
    mutable std::vector<dtPolyRef> PathPolygons;
    mutable std::vector<float> PathCorners;
    int Tiles = 0;

    NavDetail();
    ~NavDetail();
    void Free();
    dtQueryFilter Filter(int areaMask) const;
    dtPolyRef Nearest(Vec3 point, Vec3 extents, const dtQueryFilter& filter, Vec3& onMesh) const;
};

inline const float* Ptr(const Vec3& v) { return &v.x; }

}  // namespace engine::internal
