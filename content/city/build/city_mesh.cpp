#include "content/city/build/city_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace content::city {

namespace {

void Append(engine::MeshData& into, const engine::MeshData& from) {
    if (from.Empty()) return;
    const auto base = static_cast<std::uint32_t>(into.Positions.size());
    into.Positions.insert(into.Positions.end(), from.Positions.begin(), from.Positions.end());
    into.Normals.insert(into.Normals.end(), from.Normals.begin(), from.Normals.end());
    into.Colors.insert(into.Colors.end(), from.Colors.begin(), from.Colors.end());
    into.Uvs.insert(into.Uvs.end(), from.Uvs.begin(), from.Uvs.end());
    into.Indices.reserve(into.Indices.size() + from.Indices.size());
    for (std::uint32_t i : from.Indices) into.Indices.push_back(base + i);
}

// Metres a chunk's switching box may reach past its square: the depth of a house at its edge.
constexpr float Overhang = 12;

// Far stand-ins are joined in squares of this many chunks a side.
constexpr int FarGroup = 2;

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Chunk renderers carry this tag so that detail distance finds them again.
constexpr const char* ChunkTag = "CityChunk";

std::shared_ptr<engine::Mesh> Join(std::array<engine::MeshData, SurfaceCount>& parts,
                                   const std::array<std::shared_ptr<engine::Material>, SurfaceCount>& materials,
                                   std::vector<std::shared_ptr<engine::Material>>& used, std::size_t& triangles) {
    std::vector<engine::MeshData> meshes;
    used.clear();
    for (int s = 0; s < SurfaceCount; ++s) {
        if (parts[s].Empty()) continue;
        kit::Weld(parts[s]);
        triangles += parts[s].TriangleCount();
        meshes.push_back(std::move(parts[s]));
        used.push_back(materials[s]);
    }
    if (meshes.empty()) return nullptr;
    std::vector<kit::SubRange> ranges;
    engine::MeshData joined = kit::Combine(meshes, ranges);
    std::vector<engine::SubMesh> sub;
    sub.reserve(ranges.size());
    for (auto r : ranges) sub.push_back({r.First, r.Count});
    return engine::Mesh::Create(std::move(joined), sub);
}

}  // namespace

CityMesh::CityMesh(float chunkSize, float cellSize) : chunkSize(chunkSize), cellSize(cellSize) {
    for (auto& m : materials) m = engine::Material::Create("Diffuse");
    materials[Glass]->SetFloat("_Gloss", 0.8f);
    materials[Glow]->SetFloat("_Emission", 0.55f);
}

void CityMesh::Commit(Site& site, engine::Vec2 anchor) {
    const std::pair<int, int> key{static_cast<int>(std::floor(anchor.x / chunkSize)),
                                  static_cast<int>(std::floor(anchor.y / chunkSize))};
    Chunk& chunk = chunks[key];
    auto& cell =
        cells[{static_cast<int>(std::floor(anchor.x / cellSize)), static_cast<int>(std::floor(anchor.y / cellSize))}];
    for (int s = 0; s < SurfaceCount; ++s) {
        Append(chunk.Fine[s], site.Fine[s].Data());
        Append(chunk.Coarse[s], site.Coarse[s].Data());
        Append(cell[s], site.Detail[s].Data());
        site.Detail[s] = {};
        site.Fine[s] = {};
        site.Coarse[s] = {};
    }
    chunk.Signs.insert(chunk.Signs.end(), std::make_move_iterator(site.Signs.begin()),
                       std::make_move_iterator(site.Signs.end()));
    site.Signs.clear();
}

CityCounts CityMesh::Flush(engine::World& world, engine::SceneObject& parent) {
    CityCounts counts;
    auto& switcher = parent.Add<CityDetail>();
    std::vector<std::shared_ptr<engine::Material>> used;
    auto make = [&](engine::SceneObject& owner, std::array<engine::MeshData, SurfaceCount>& parts, const char* name,
                    std::size_t& triangles, engine::Vec3& lo, engine::Vec3& hi) -> engine::MeshRenderer* {
        auto mesh = Join(parts, materials, used, triangles);
        if (!mesh) return nullptr;
        auto& child = world.CreateObject(name);
        child.SetParent(&owner, false);
        auto& renderer = child.Add<engine::MeshRenderer>(mesh, used);
        const engine::Bounds b = renderer.WorldBounds();
        lo = glm::min(lo, b.Center - b.Extents);
        hi = glm::max(hi, b.Center + b.Extents);
        return &renderer;
    };
    std::vector<const std::vector<SignText>*> signs;
    for (const auto& [key, chunk] : chunks) signs.push_back(&chunk.Signs);
    std::vector<engine::MeshData> lettering;
    const std::shared_ptr<engine::Material> ink = LaySigns(signs, lettering);
    // Far away whole squares of 2 x 2 chunks are one draw.
    std::map<std::pair<int, int>, std::array<engine::MeshData, SurfaceCount>> groupParts;
    std::map<std::pair<int, int>, std::vector<std::size_t>> groupChunks;
    std::size_t index = 0;
    for (auto& [key, chunk] : chunks) {
        engine::MeshData& letters = lettering[index++];
        const std::pair<int, int> group{FloorDiv(key.first, FarGroup), FloorDiv(key.second, FarGroup)};
        for (int s = 0; s < SurfaceCount; ++s) Append(groupParts[group][s], chunk.Coarse[s]);
        auto& object = world.CreateObject("Chunk " + std::to_string(key.first) + "," + std::to_string(key.second));
        object.SetParent(&parent, false);
        object.SetTag(ChunkTag);
        CityDetail::Chunk levels;
        engine::Vec3 lo(1e9f), hi(-1e9f);
        levels.Structure = make(object, chunk.Fine, "Structure", counts.FineTriangles, lo, hi);
        // The switch measures to the structure alone: the coarse ground of a block reaches out to its
        // kerb, and would bring a whole neighbouring chunk in whenever the camera stood on the road.
        engine::Vec3 farLo(1e9f), farHi(-1e9f);
        levels.Far = make(object, chunk.Coarse, "Far", counts.CoarseTriangles, farLo, farHi);
        if (!levels.Structure) lo = farLo, hi = farHi;
        if (!levels.Structure && !levels.Far) continue;
        if (!letters.Empty()) {
            auto& child = world.CreateObject("Signs");
            child.SetParent(&object, false);
            counts.DetailTriangles += letters.TriangleCount();
            levels.Signs = &child.Add<engine::MeshRenderer>(engine::Mesh::Create(std::move(letters)), ink);
            // Letters lie on their boards: their shadow would be a grey box, not a character.
            levels.Signs->CastShadows = false;
        }
        // A house stands whole in the chunk of its middle, so it may reach a little past the square;
        // a long fence or a row reaches far further, and would bring its chunk in from far away.
        const engine::Vec3 squareLo(static_cast<float>(key.first) * chunkSize - Overhang, -1e9f,
                                    static_cast<float>(key.second) * chunkSize - Overhang);
        const engine::Vec3 squareHi = squareLo + engine::Vec3(chunkSize + 2 * Overhang, 2e9f, chunkSize + 2 * Overhang);
        levels.Min = glm::clamp(lo, squareLo, squareHi);
        levels.Max = glm::clamp(hi, squareLo, squareHi);
        if (levels.Far) groupChunks[group].push_back(switcher.Chunks.size());
        switcher.Chunks.push_back(levels);
        ++counts.Chunks;
    }
    for (auto& [key, members] : groupChunks) {
        if (members.size() < 2) continue;
        auto& object = world.CreateObject("Far group " + std::to_string(key.first) + "," + std::to_string(key.second));
        object.SetParent(&parent, false);
        std::size_t unused = 0;
        engine::Vec3 lo(1e9f), hi(-1e9f);
        CityDetail::Group group;
        group.Far = make(object, groupParts[key], "Far", unused, lo, hi);
        group.Min = lo;
        group.Max = hi;
        group.Chunks = members;
        if (group.Far) switcher.Groups.push_back(group);
    }
    for (auto& [key, parts] : cells) {
        auto& object = world.CreateObject("Detail " + std::to_string(key.first) + "," + std::to_string(key.second));
        object.SetParent(&parent, false);
        CityDetail::Cell cell;
        engine::Vec3 lo(1e9f), hi(-1e9f);
        cell.Detail = make(object, parts, "Detail", counts.DetailTriangles, lo, hi);
        if (!cell.Detail) continue;
        cell.Min = lo;
        cell.Max = hi;
        switcher.Cells.push_back(cell);
    }
    counts.FineTriangles += counts.DetailTriangles;
    chunks.clear();
    cells.clear();
    return counts;
}

void CityDetail::Refresh(engine::Vec3 eye) {
    near.resize(Chunks.size());
    for (std::size_t i = 0; i < Chunks.size(); ++i) {
        const Chunk& chunk = Chunks[i];
        const float d = glm::distance(eye, glm::clamp(eye, chunk.Min, chunk.Max));
        near[i] = d <= StructureDistance || !chunk.Far;
        if (chunk.Structure) chunk.Structure->SetEnabled(near[i]);
        if (chunk.Far) chunk.Far->SetEnabled(!near[i]);
        if (chunk.Signs) chunk.Signs->SetEnabled(d <= DetailDistance);
    }
    // A group stands in for its chunks only when every one of them is far, and only well away: a
    // group is culled as a whole, so nearer on its own each chunk out of view costs nothing.
    for (const Group& group : Groups) {
        const bool far = glm::distance(eye, glm::clamp(eye, group.Min, group.Max)) > GroupDistance &&
                         std::none_of(group.Chunks.begin(), group.Chunks.end(), [&](std::size_t c) { return near[c]; });
        group.Far->SetEnabled(far);
        if (far)
            for (std::size_t c : group.Chunks) Chunks[c].Far->SetEnabled(false);
    }
    for (const Cell& cell : Cells)
        cell.Detail->SetEnabled(glm::distance(eye, glm::clamp(eye, cell.Min, cell.Max)) <= DetailDistance);
}

void CityDetail::OnAfterFrame() {
    if (engine::SceneObject* camera = TheWorld().FindWithTag("MainCamera")) Refresh(camera->Position());
}

}  // namespace content::city
