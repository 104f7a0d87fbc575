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
    for (auto r : ranges) sub.push_back({r.First, r.Count});
    return engine::Mesh::Create(std::move(joined), sub);
}

}  // namespace

CityMesh::CityMesh(float chunkSize) : chunkSize(chunkSize) {
    for (auto& m : materials) m = engine::Material::Create("Diffuse");
    materials[Glass]->SetFloat("_Gloss", 0.8f);
    materials[Glow]->SetFloat("_Emission", 0.55f);
}

void CityMesh::Commit(Site& site, engine::Vec2 anchor) {
    const std::pair<int, int> key{static_cast<int>(std::floor(anchor.x / chunkSize)),
                                  static_cast<int>(std::floor(anchor.y / chunkSize))};
    Chunk& chunk = chunks[key];
    for (int s = 0; s < SurfaceCount; ++s) {
        Append(chunk.Fine[s], site.Fine[s].Data());
        Append(chunk.Coarse[s], site.Coarse[s].Data());
        site.Fine[s] = {};
        site.Coarse[s] = {};
    }
}

CityCounts CityMesh::Flush(engine::World& world, engine::SceneObject& parent) {
    CityCounts counts;
    for (auto& [key, chunk] : chunks) {
        std::vector<std::shared_ptr<engine::Material>> fineMaterials, coarseMaterials;
        auto fine = Join(chunk.Fine, materials, fineMaterials, counts.FineTriangles);
        auto coarse = Join(chunk.Coarse, materials, coarseMaterials, counts.CoarseTriangles);
        if (!fine) continue;
        if (std::getenv("KESTREL_CITY_CHUNKS"))
            std::fprintf(stderr, "chunk %d,%d: %zu fine, %zu coarse\n", key.first, key.second,
                         fine->Data().TriangleCount(), coarse ? coarse->Data().TriangleCount() : 0);
        auto& object = world.CreateObject("Chunk " + std::to_string(key.first) + "," + std::to_string(key.second));
        object.SetParent(&parent, false);
        object.SetTag(ChunkTag);
        auto& renderer = object.Add<engine::MeshRenderer>(fine, fineMaterials);
        // The coarse level is all Plain (its windows are painted bands), so its one part lines up
        // with the fine level's first material, which is Plain whenever the chunk has ground.
        if (coarse && coarseMaterials.size() == 1 && fineMaterials.front() == materials[Plain])
            renderer.Lods.push_back({coarse, 0});
        ++counts.Chunks;
    }
    chunks.clear();
    return counts;
}

void SetDetailDistance(engine::World& world, float metres, float lodBias, float fieldOfView) {
    const float perMetre = 2 * std::tan(glm::radians(fieldOfView) / 2);
    for (engine::SceneObject* object : world.FindAllWithTag(ChunkTag)) {
        auto* renderer = object->Get<engine::MeshRenderer>();
        if (!renderer || renderer->Lods.empty()) continue;
        const engine::Bounds box = renderer->WorldBounds();
        // The renderer switches when the box's height on screen falls under ScreenHeight x bias.
        renderer->Lods[0].ScreenHeight = box.Extents.y * 2 / (metres * perMetre) / std::max(lodBias, 0.01f);
    }
}

}  // namespace content::city
