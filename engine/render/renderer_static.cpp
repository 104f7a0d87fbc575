// Static batching: renderers that never move are merged per sector, layer and material, so a
// street costs a few draws and is culled a sector at a time.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer_internals.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// The cubic has zero slope at both ends, so light fades in without a visible crease.
float Smoothstep(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The same light as the lit vertex shader, worked once: ambient goes to the colour, sunlight (which
// the shadow map still cuts per pixel) to the normal's slot.
void BakeLight(MeshData& data, const Material& material, const Environment& scene, const Light* sun) {
    // With no sun, up stands in as the direction and the sun colour is zero: the direct part comes
    // out black, while a.Back still reaches normals that point down.
    const Vec3 toSun = sun ? -sun->Owner().Forward() : Vec3(0, 1, 0);
    const Vec3 sunColor = sun ? sun->Color * sun->Intensity : Vec3(0);
    const Vec3 tint = glm::clamp(Vec3(material.Color()), 0.0f, 1.0f);
    const float emission = material.GetFloat("_Emission");
    const AmbientSettings& a = scene.Ambient;
    for (std::size_t i = 0; i < data.Positions.size(); ++i) {
        // Both slots are overwritten below, so normal and colour are read first. The arrays must
        // have equal lengths, which BuildStaticBatches ensures by pushing to them together.
        Vec3 n = data.Normals[i];
        Vec3 albedo = Vec3(data.Colors[i]) * tint;
        float nl = glm::dot(n, toSun);
        Vec3 ambient = glm::mix(a.Down, a.Up, n.y * 0.5f + 0.5f) + a.Back * std::max(-nl, 0.0f);
        // At nl = 0.05 the ramp is halfway, so lit = 0.5 * (0.22 + 0.78 * 0.05), about 0.13.
        // LitVertex holds the same constants; changing one place alone makes batched and unbatched
        // surfaces differ in brightness.
        float lit = Smoothstep(-0.02f, 0.12f, nl) * (0.22f + 0.78f * std::max(nl, 0.0f));
        data.Colors[i] = Vec4(albedo * glm::mix(ambient, Vec3(1.05f), emission), data.Colors[i].w);
        data.Normals[i] = albedo * sunColor * lit * (1 - emission);
    }
}

}  // namespace

// Geometry is gathered per key first, and the meshes are created once every renderer has been
// added. Positions and baked light are fixed at the call, so a later change of sun shows only
// after another call. sectorSize is a divisor and must be above zero.
void BuildStaticBatches(Renderer::Internals& in, float sectorSize, const Environment& scene, const Light* sun) {
    using Key = std::tuple<int, int, int, const Material*, bool, bool>;
    // The key compares materials by address, so equal but separate materials stay apart; the
    // shared_ptr keeps that address valid.
    std::map<Key, std::pair<MeshData, std::shared_ptr<Material>>> merged;
    std::vector<std::int64_t> remap;
    in.Batched.clear();
    for (MeshRenderer* renderer : in.Renderers) {
        if (!renderer->Static || !renderer->Mesh || renderer->Materials.empty()) continue;
        in.Batched.insert(renderer);
        const MeshData& source = renderer->Mesh->Data();
        const Mat4& model = renderer->Owner().LocalToWorld();
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        // A negative determinant means a mirroring scale such as (-1, 1, 1), which reverses the
        // winding; swapping two corners of each triangle below restores it.
        const bool flip = glm::determinant(glm::mat3(model)) < 0;
        Vec3 center = renderer->WorldBounds().Center;
        // With sectors of 50, x = -10 gives cell -1, where a plain cast would give 0 and merge it
        // with x = 10. The centre decides for the whole renderer, so a batch can reach past its
        // sector.
        int cellX = static_cast<int>(std::floor(center.x / sectorSize));
        int cellZ = static_cast<int>(std::floor(center.z / sectorSize));
        for (int p = 0; p < renderer->Mesh->PartCount(); ++p) {
            // Parts beyond the last material reuse it: three parts with two materials pick 0, 1,
            // 1.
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
            // The remap holds for one part only, since the next may go to another batch; -1 marks
            // a vertex not yet copied.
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
    ++in.StaticGeneration;
    for (auto& [key, value] : merged) {
        auto& [data, material] = value;
        if (data.Empty()) continue;
        StaticBatch batch;
        ShaderStyle style = StyleOf(material->Shader());
        // Gloss depends on the eye and a texture varies per pixel, so neither can be baked into
        // vertices; such materials keep the normal lighting path.
        batch.Prelit = style.Kind == ShaderKind::Lit && style.Flags == 0 && !style.Unlit && style.Known &&
                       material->GetFloat("_Gloss") <= 0 && !material->MainTexture() && !material->Transparent();
        // Baking must come before the move below, which gives the arrays away to the mesh.
        if (batch.Prelit) BakeLight(data, *material, scene, sun);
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
