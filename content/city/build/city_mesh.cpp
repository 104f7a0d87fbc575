#include "content/city/build/city_mesh.h"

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
    for (auto& [key, chunk] : chunks) {
        auto& object = world.CreateObject("Chunk " + std::to_string(key.first) + "," + std::to_string(key.second));
        object.SetParent(&parent, false);
        object.SetTag(ChunkTag);
        CityDetail::Chunk levels;
        engine::Vec3 lo(1e9f), hi(-1e9f);
        levels.Structure = make(object, chunk.Fine, "Structure", counts.FineTriangles, lo, hi);
        levels.Far = make(object, chunk.Coarse, "Far", counts.CoarseTriangles, lo, hi);
        if (!levels.Structure && !levels.Far) continue;
        levels.Min = lo;
        levels.Max = hi;
        switcher.Chunks.push_back(levels);
        ++counts.Chunks;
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
    for (const Chunk& chunk : Chunks) {
        const float d = glm::distance(eye, glm::clamp(eye, chunk.Min, chunk.Max));
        const bool structure = d <= StructureDistance || !chunk.Far;
        if (chunk.Structure) chunk.Structure->SetEnabled(structure);
        if (chunk.Far) chunk.Far->SetEnabled(!structure);
    }
    for (const Cell& cell : Cells)
        cell.Detail->SetEnabled(glm::distance(eye, glm::clamp(eye, cell.Min, cell.Max)) <= DetailDistance);
}

void CityDetail::OnAfterFrame() {
    if (engine::SceneObject* camera = TheWorld().FindWithTag("MainCamera")) Refresh(camera->Position());
}

}  // namespace content::city
