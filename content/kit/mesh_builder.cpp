/*
 * Collects corners given in a local space, carries them through the current transform and appends
 * them to one indexed mesh. Quads and panels break down into triangles, and triangles and indexed
 * lists alike write their vertices through Push. A Scope changes the shared transform for a while;
 * Take empties the shared data and welds what it returns. Combine joins finished meshes.
 */
#include "content/kit/mesh_builder.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <array>
#include <cstring>
#include <unordered_map>

namespace content::kit {

using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

Mat4 Translate(Vec3 offset) { return glm::translate(Mat4(1), offset); }
Mat4 RotateX(float degrees) { return glm::rotate(Mat4(1), glm::radians(degrees), {1, 0, 0}); }
Mat4 RotateY(float degrees) { return glm::rotate(Mat4(1), glm::radians(degrees), {0, 1, 0}); }
Mat4 RotateZ(float degrees) { return glm::rotate(Mat4(1), glm::radians(degrees), {0, 0, 1}); }
Mat4 Scale(Vec3 factors) { return glm::scale(Mat4(1), factors); }

// The new matrix goes on the right, so points pass through it before the enclosing transforms.
// Each scope puts back a whole saved matrix, so nested scopes must end in reverse order, as local
// variables do.
MeshBuilder::Scope::Scope(MeshBuilder& b, const Mat4& t) : builder(b), saved(b.transform) {
    builder.transform = builder.transform * t;
}
MeshBuilder::Scope::~Scope() { builder.transform = saved; }

// All four lists grow together, so one index serves them all. A normal too short to normalise
// becomes VecUp.
std::uint32_t MeshBuilder::Push(const Corner& corner, const glm::mat3& normalMatrix) {
    data.Positions.push_back(Vec3(transform * Vec4(corner.Position, 1)));
    Vec3 n = normalMatrix * corner.Normal;
    float length = glm::length(n);
    data.Normals.push_back(length > 1e-12f ? n / length : engine::VecUp);
    data.Colors.push_back(corner.Color);
    data.Uvs.push_back(corner.Uv);
    return static_cast<std::uint32_t>(data.Positions.size() - 1);
}

void MeshBuilder::Triangle(const Corner& a, const Corner& b, const Corner& c) {
    // Tested before Push, so a dropped triangle leaves no unused vertices. A quad with two
    // neighbouring corners equal loses one half here and keeps the other.
    if (glm::length(glm::cross(b.Position - a.Position, c.Position - a.Position)) < 1e-10f) return;
    glm::mat3 linear(transform);
    // The inverse transpose keeps normals square to stretched faces: under Scale({2, 1, 1}) the
    // normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the edge (1, -1, 0), which is
    // now (2, -1, 0).
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    std::uint32_t ia = Push(a, normalMatrix), ib = Push(b, normalMatrix), ic = Push(c, normalMatrix);
    if (glm::determinant(linear) < 0) std::swap(ib, ic);
    data.Indices.insert(data.Indices.end(), {ia, ib, ic});
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Vec4 color) {
    Vec3 n = glm::cross(b - a, c - a);
    Triangle({a, n, color}, {b, n, color}, {c, n, color});
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec4 low, Vec4 high) {
    // Sums the normals at opposite corners a and c: a bent quad gets one shared normal, and if two
    // neighbouring corners coincide one term still counts.
    Vec3 n = glm::cross(b - a, d - a) + glm::cross(d - c, b - c);
    Triangle({a, n, low}, {b, n, low}, {c, n, high});
    Triangle({a, n, low}, {c, n, high}, {d, n, high});
}

void MeshBuilder::QuadFacing(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec4 low, Vec4 high, Vec3 facing) {
    Vec3 n = glm::cross(b - a, d - a) + glm::cross(d - c, b - c);
    // Reversing the corners turns the front round. The colours are swapped with them, so a and b
    // still end up with low.
    if (glm::dot(n, facing) >= 0)
        Quad(a, b, c, d, low, high);
    else
        Quad(d, c, b, a, high, low);
}

void MeshBuilder::Panel(engine::Vec2 min, engine::Vec2 max, float z, Vec4 bottom, Vec4 top) {
    const Vec3 n{0, 0, 1};
    Corner a{{max.x, min.y, z}, n, bottom}, b{{max.x, max.y, z}, n, top}, c{{min.x, max.y, z}, n, top},
        d{{min.x, min.y, z}, n, bottom};
    Triangle(a, b, c);
    Triangle(a, c, d);
}

// The base shifts the indices past what the mesh already holds: with 10 vertices present, index 3
// becomes 13. Unlike Triangle, this drops no thin triangles.
void MeshBuilder::Indexed(const std::vector<Corner>& corners, const std::vector<std::uint32_t>& indices) {
    glm::mat3 linear(transform);
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    const bool flip = glm::determinant(linear) < 0;
    std::uint32_t base = static_cast<std::uint32_t>(data.Positions.size());
    for (const Corner& corner : corners) Push(corner, normalMatrix);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::uint32_t a = base + indices[i], b = base + indices[i + 1], c = base + indices[i + 2];
        if (flip) std::swap(b, c);
        data.Indices.insert(data.Indices.end(), {a, b, c});
    }
}

engine::MeshData MeshBuilder::Take() {
    engine::MeshData out = std::move(data);
    data = {};
    Weld(out);
    return out;
}

void Weld(engine::MeshData& mesh) {
    // Software GL shades vertices on one thread, so every corner shared is time saved.
    struct Key {
        std::array<float, 12> Values;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& k) const {
            std::size_t h = 1469598103934665603ull;
            for (float v : k.Values) {
                std::uint32_t bits;
                std::memcpy(&bits, &v, 4);
                h = (h ^ bits) * 1099511628211ull;
            }
            return h;
        }
    };
    const std::size_t count = mesh.Positions.size();
    if (!mesh.Skin.empty() && mesh.Skin.size() == count) return;  // bone weights are not part of the key
    std::unordered_map<Key, std::uint32_t, Hash> seen;
    seen.reserve(count);
    std::vector<std::uint32_t> remap(count);
    engine::MeshData out;
    for (std::size_t i = 0; i < count; ++i) {
        Vec3 n = i < mesh.Normals.size() ? mesh.Normals[i] : engine::VecUp;
        Vec4 c = i < mesh.Colors.size() ? mesh.Colors[i] : Vec4(1);
        engine::Vec2 uv = i < mesh.Uvs.size() ? mesh.Uvs[i] : engine::Vec2(0);
        Vec3 p = mesh.Positions[i];
        Key key{{p.x, p.y, p.z, n.x, n.y, n.z, c.x, c.y, c.z, c.w, uv.x, uv.y}};
        // The offered index is the next free slot, taken only if the key is new. Corners A, B, A
        // give the remap 0, 1, 0.
        auto [it, fresh] = seen.try_emplace(key, static_cast<std::uint32_t>(out.Positions.size()));
        if (fresh) {
            out.Positions.push_back(p);
            if (!mesh.Normals.empty()) out.Normals.push_back(n);
            if (!mesh.Colors.empty()) out.Colors.push_back(c);
            if (!mesh.Uvs.empty()) out.Uvs.push_back(uv);
        }
        remap[i] = it->second;
    }
    out.Indices.reserve(mesh.Indices.size());
    for (std::uint32_t index : mesh.Indices) out.Indices.push_back(remap[index]);
    mesh = std::move(out);
}

// Meshes of 4 vertices with 6 indices and 3 vertices with 3 indices give the parts {0, 6} and {6,
// 3}, the second's indices raised by 4. An empty mesh still gets a part, with Count 0.
engine::MeshData Combine(const std::vector<engine::MeshData>& meshes, std::vector<SubRange>& parts) {
    engine::MeshData out;
    parts.clear();
    for (const auto& mesh : meshes) {
        auto base = static_cast<std::uint32_t>(out.Positions.size());
        parts.push_back(
            {static_cast<std::uint32_t>(out.Indices.size()), static_cast<std::uint32_t>(mesh.Indices.size())});
        out.Positions.insert(out.Positions.end(), mesh.Positions.begin(), mesh.Positions.end());
        // Must run after the positions are appended, since padding goes up to their new count. A
        // list of the wrong length is replaced by the default.
        auto fill = [&](auto& target, const auto& source, auto value) {
            if (source.size() == mesh.Positions.size())
                target.insert(target.end(), source.begin(), source.end());
            else
                target.resize(out.Positions.size(), value);
        };
        fill(out.Normals, mesh.Normals, engine::VecUp);
        fill(out.Colors, mesh.Colors, Vec4(1));
        fill(out.Uvs, mesh.Uvs, engine::Vec2(0));
        if (!mesh.Skin.empty() || !out.Skin.empty()) {
            out.Skin.resize(base);
            fill(out.Skin, mesh.Skin, engine::BoneWeights{});
        }
        for (std::uint32_t index : mesh.Indices) out.Indices.push_back(base + index);
    }
    return out;
}

}  // namespace content::kit
