// NavMesh: life cycle, areas and the world hook-up.

#include "engine/navigation/nav_mesh.h"

#include <DetourAlloc.h>

#include <algorithm>
#include <cstring>

#include "engine/navigation/internal/nav_detail.h"
#include "engine/scene/world.h"

namespace engine {
namespace internal {

// Writes one pair per run: 5 5 5 7 becomes 3 5 1 7. A count has to fit a byte, so 300 equal bytes
// become the two runs 255 and 45. With no neighbours alike the output is twice the input, the
// bound that maxCompressedSize reports.
dtStatus RunLengthCompressor::compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                                       const int maxCompressedSize, int* compressedSize) {
    int out = 0;
    for (int i = 0; i < bufferSize;) {
        int run = 1;
        while (i + run < bufferSize && run < 255 && buffer[i + run] == buffer[i]) ++run;
        // Checked before the pair is written; on failure *compressedSize is left as it was.
        if (out + 2 > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        compressed[out++] = static_cast<unsigned char>(run);
        compressed[out++] = buffer[i];
        i += run;
    }
    *compressedSize = out;
    return DT_SUCCESS;
}

dtStatus RunLengthCompressor::decompress(const unsigned char* compressed, const int compressedSize,
                                         unsigned char* buffer, const int maxBufferSize, int* bufferSize) {
    int out = 0;
    for (int i = 0; i + 1 < compressedSize; i += 2) {
        const int run = compressed[i];
        // The run is checked against the space left before memset writes it, so a bad count can't
        // overrun the buffer.
        if (out + run > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memset(buffer + out, compressed[i + 1], static_cast<std::size_t>(run));
        out += run;
    }
    *bufferSize = out;
    return DT_SUCCESS;
}

// Detour calls this for each tile it builds, also when an obstacle change rebuilds one. A stored 4
// becomes area 3 with flag 1 << 3 = 8, the bit that Filter's include mask is tested against.
// Detour's own walkable value counts as area 0.
void AreaFlags::process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        const int area = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA ? 0 : std::max(0, polyAreas[i] - 1);
        polyAreas[i] = static_cast<unsigned char>(area);
        polyFlags[i] = static_cast<unsigned short>(1u << std::min(area, NavArea::Max));
    }
}

NavDetail::NavDetail() { Costs.fill(1.0f); }
NavDetail::~NavDetail() { Free(); }

// The query goes first because it points into the mesh. Clearing the pointers lets Bake, Clear and
// the destructor call this in any order or twice. Costs, AreaNames and Settings stay, so area
// costs set before a bake still hold after it.
void NavDetail::Free() {
    dtFreeNavMeshQuery(Query);
    dtFreeTileCache(Cache);
    dtFreeNavMesh(Mesh);
    Query = nullptr;
    Cache = nullptr;
    Mesh = nullptr;
    Obstacles.clear();
    Bytes = 0;
    Tiles = 0;
}

// Built afresh on each call, so a new area cost counts from the next query on. Detour's polygon
// flags are 16 bits wide, hence the cut of the mask.
dtQueryFilter NavDetail::Filter(int areaMask) const {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    for (int area = 0; area <= NavArea::Max; ++area) filter.setAreaCost(area, Costs[area]);
    return filter;
}

dtPolyRef NavDetail::Nearest(Vec3 point, Vec3 extents, const dtQueryFilter& filter, Vec3& onMesh) const {
    dtPolyRef ref = 0;
    // Detour also reports success when the box holds no matching polygon and then leaves ref at 0.
    // Callers must test the returned ref before they use onMesh.
    if (!Query || dtStatusFailed(Query->findNearestPoly(Ptr(point), Ptr(extents), &filter, &ref, &onMesh.x))) return 0;
    return ref;
}

}  // namespace internal

float NavPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < Corners.size(); ++i) length += glm::length(Corners[i] - Corners[i - 1]);
    return length;
}

NavMesh::NavMesh() : detail(std::make_unique<internal::NavDetail>()) {}
NavMesh::~NavMesh() {
    if (auto* world = attached.Get()) world->Withdraw<NavMesh>(*this);
    MarkDestroyed();
}

// False before the first bake and after a failed one, since Bake frees everything on its way out.
bool NavMesh::IsReady() const { return detail->Mesh && detail->Query; }
void NavMesh::Clear() { detail->Free(); }

void NavMesh::Attach(World& world) {
    attached = world;
    world.Provide<NavMesh>(*this);
    world.AddPhase(Phase::BeginFrame, *this, [this] { UpdateObstacles(); });
}

// The index is the area number used in masks and costs. The first match wins, so an extra area
// that repeats a built-in name is not found by it.
int NavMesh::AreaFromName(std::string_view name) const {
    const auto& names = detail->AreaNames;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& NavMesh::AreaName(int area) const {
    // Static, so the reference returned for an unknown area stays valid after the call.
    static const std::string none;
    return area >= 0 && area < static_cast<int>(detail->AreaNames.size()) ? detail->AreaNames[area] : none;
}

void NavMesh::SetAreaCost(int area, float cost) {
    // A cost below 1 would make Detour's straight-line estimate too high and spoil its search for
    // the cheapest path. NaN fails the test as well; refused values leave the old cost in place.
    if (area >= 0 && area <= NavArea::Max && cost >= 1) detail->Costs[area] = cost;
}

int NavMesh::TileCount() const { return detail->Tiles; }

int NavMesh::PolygonCount() const {
    const dtNavMesh* mesh = detail->Mesh;
    if (!mesh) return 0;
    int count = 0;
    // getMaxTiles counts slots, not tiles; an unused slot has no header.
    for (int i = 0; i < mesh->getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh->getTile(i); tile && tile->header) count += tile->header->polyCount;
    return count;
}

std::size_t NavMesh::DataSize() const { return detail->Bytes; }

}  // namespace engine
