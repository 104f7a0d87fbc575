// Static batching: renderers that never move are merged per sector, layer and material, so a
// street costs a few draws and is culled a sector at a time.
#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer_internals.h"
#include "engine/scene/world.h"

namespace engine {

void BuildStaticBatches(Renderer::Internals& in, float sectorSize) {
    using Key = std::tuple<int, int, int, const Material*, bool, bool>;
    std::map<Key, std::pair<MeshData, std::shared_ptr<Material>>> merged;
    std::vector<std::int64_t> remap;
    in.Batched.clear();
    for (MeshRenderer* renderer : in.Renderers) {
        if (!renderer->Static || !renderer->Mesh || renderer->Materials.empty()) continue;
        in.Batched.insert(renderer);
        const MeshData& source = renderer->Mesh->Data();
        const Mat4& model = renderer->Owner().LocalToWorld();
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        const bool flip = glm::determinant(glm::mat3(model)) < 0;
        Vec3 center = renderer->WorldBounds().Center;
        int cellX = static_cast<int>(std::floor(center.x / sectorSize));
        int cellZ = static_cast<int>(std::floor(center.z / sectorSize));
        for (int p = 0; p < renderer->Mesh->PartCount(); ++p) {
            std::size_t m = std::min<std::size_t>(static_cast<std::size_t>(p), renderer->Materials.size() - 1);
            const auto& material = renderer->Materials[m];
            if (!material) continue;
            Key key{cellX,
                    cellZ,
                    renderer->Owner().Layer(),
                    material.get(),
                    renderer->CastShadows && material->CastsShadows && !material->Transparent(),
                    renderer->ReceiveShadows};
            auto& [out, keep] = merged[key];
            keep = material;
            remap.assign(source.Positions.size(), -1);
            const SubMesh& part = renderer->Mesh->Part(p);
            std::vector<std::uint32_t> triangle;
            for (std::uint32_t i = part.First; i < part.First + part.Count; ++i) {
                std::uint32_t v = source.Indices[i];
                if (remap[v] < 0) {
                    remap[v] = static_cast<std::int64_t>(out.Positions.size());
                    out.Positions.push_back(Vec3(model * Vec4(source.Positions[v], 1)));
                    Vec3 n = v < source.Normals.size() ? source.Normals[v] : VecUp;
                    out.Normals.push_back(glm::normalize(normalMatrix * n));
                    out.Colors.push_back(v < source.Colors.size() ? source.Colors[v] : Vec4(1));
                    out.Uvs.push_back(v < source.Uvs.size() ? source.Uvs[v] : Vec2(0));
                }
                triangle.push_back(static_cast<std::uint32_t>(remap[v]));
                if (triangle.size() == 3) {
                    if (flip) std::swap(triangle[1], triangle[2]);
                    out.Indices.insert(out.Indices.end(), triangle.begin(), triangle.end());
                    triangle.clear();
                }
            }
        }
    }
    in.Batches.clear();
    for (auto& [key, value] : merged) {
        auto& [data, material] = value;
        if (data.Empty()) continue;
        StaticBatch batch;
        batch.Batch = Mesh::Create(std::move(data));
        batch.Box = batch.Batch->LocalBounds();
        batch.BatchMaterial = material;
        batch.Layer = std::get<2>(key);
        batch.Casts = std::get<4>(key);
        batch.Receives = std::get<5>(key);
        in.Batches.push_back(std::move(batch));
    }
}

}  // namespace engine
