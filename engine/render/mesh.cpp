#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

namespace engine {

namespace {

// Interleaved as the shaders' attribute locations 0..5 expect.
struct GpuVertex {
    float Position[3];
    float Normal[3];
    float Color[4];
    float Uv[2];
    std::uint8_t Bones[4];
    std::uint8_t Weights[4];
};

// Weights go to the GPU as bytes that must add up to exactly 255. Rounded one by one they often
// do not (two halves give 128 + 128): the skinned position's w is then off by 1/255, and the
// object's matrix multiplies its whole offset from the world's origin by it, so on a street 300 m
// out the vertices land a metre away from their bones. Shares are worked to add up, the largest
// remainders taking the leftover; a vertex weighted to nothing follows its first bone.
std::array<std::uint8_t, 4> WeightBytes(const BoneWeights& skin) {
    std::array<float, 4> shares{};
    float total = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        shares[k] = std::isfinite(skin.Weights[k]) ? std::max(skin.Weights[k], 0.0f) : 0.0f;
        total += shares[k];
    }
    if (total <= 0) return {255, 0, 0, 0};
    std::array<std::uint8_t, 4> bytes{};
    std::array<float, 4> remainders{};
    int given = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const float exact = shares[k] / total * 255;
        const float whole = std::floor(exact);
        bytes[k] = static_cast<std::uint8_t>(whole);
        remainders[k] = exact - whole;
        given += bytes[k];
    }
    for (; given < 255; ++given) {
        const auto most =
            static_cast<std::size_t>(std::max_element(remainders.begin(), remainders.end()) - remainders.begin());
        ++bytes[most];
        remainders[most] = -1;
    }
    return bytes;
}

std::vector<GpuVertex> Interleave(const MeshData& data) {
    std::vector<GpuVertex> out(data.Positions.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        GpuVertex& v = out[i];
        std::memcpy(v.Position, &data.Positions[i], sizeof v.Position);
        Vec3 n = i < data.Normals.size() ? data.Normals[i] : VecUp;
        std::memcpy(v.Normal, &n, sizeof v.Normal);
        Vec4 c = i < data.Colors.size() ? data.Colors[i] : Vec4(1);
        std::memcpy(v.Color, &c, sizeof v.Color);
        Vec2 uv = i < data.Uvs.size() ? data.Uvs[i] : Vec2(0);
        std::memcpy(v.Uv, &uv, sizeof v.Uv);
        BoneWeights skin = i < data.Skin.size() ? data.Skin[i] : BoneWeights{};
        std::memcpy(v.Bones, skin.Bones.data(), sizeof v.Bones);
        const std::array<std::uint8_t, 4> weights = WeightBytes(skin);
        std::memcpy(v.Weights, weights.data(), sizeof v.Weights);
    }
    return out;
}

}  // namespace

struct Mesh::Gpu {
    GLuint VertexArray = 0, Vertices = 0, Indices = 0;
    bool Dirty = true;
    ~Gpu() {
        if (VertexArray) glDeleteVertexArrays(1, &VertexArray);
        GLuint buffers[2] = {Vertices, Indices};
        if (Vertices) glDeleteBuffers(2, buffers);
    }
};

Mesh::Mesh(MeshData meshData, std::vector<SubMesh> meshParts) : gpu(std::make_unique<Gpu>()) {
    SetData(std::move(meshData), std::move(meshParts));
}

Mesh::~Mesh() = default;

std::shared_ptr<Mesh> Mesh::Create(MeshData data, std::vector<SubMesh> parts) {
    return std::make_shared<Mesh>(std::move(data), std::move(parts));
}

void Mesh::SetData(MeshData newData, std::vector<SubMesh> newParts) {
    data = std::move(newData);
    parts = std::move(newParts);
    if (parts.empty()) parts.push_back({0, static_cast<std::uint32_t>(data.Indices.size())});
    bounds = Bounds::FromPoints(data.Positions);
    gpu->Dirty = true;
}

void Mesh::Bind() {
    if (!gpu->Dirty) {
        glBindVertexArray(gpu->VertexArray);
        return;
    }
    if (!gpu->VertexArray) {
        glGenVertexArrays(1, &gpu->VertexArray);
        glGenBuffers(1, &gpu->Vertices);
        glGenBuffers(1, &gpu->Indices);
    }
    glBindVertexArray(gpu->VertexArray);
    auto vertices = Interleave(data);
    glBindBuffer(GL_ARRAY_BUFFER, gpu->Vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->Indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.Indices.size() * 4), data.Indices.data(),
                 GL_STATIC_DRAW);
    // GL takes buffer offsets as pointers.
    auto at = [](std::size_t offset) {
        return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
    };
    constexpr GLsizei stride = sizeof(GpuVertex);
    // Bone attributes are fetched only for skinned meshes; fetching costs software GL per vertex.
    const GLuint used = data.Skin.empty() ? 4 : 6;
    for (GLuint i = 0; i < used; ++i) glEnableVertexAttribArray(i);
    for (GLuint i = used; i < 6; ++i) glDisableVertexAttribArray(i);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, Position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, Normal)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, Color)));
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, Uv)));
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_FALSE, stride, at(offsetof(GpuVertex, Bones)));
    glVertexAttribPointer(5, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(GpuVertex, Weights)));
    gpu->Dirty = false;
}

std::shared_ptr<Mesh> Mesh::Sphere() {
    static std::weak_ptr<Mesh> cached;
    if (auto mesh = cached.lock()) return mesh;
    MeshData data;
    constexpr int rings = 12, segments = 20;
    const float pi = std::numbers::pi_v<float>;
    for (int r = 0; r <= rings; ++r) {
        float polar = pi * static_cast<float>(r) / rings;
        for (int s = 0; s <= segments; ++s) {
            float azimuth = 2 * pi * static_cast<float>(s) / segments;
            Vec3 n{std::sin(polar) * std::sin(azimuth), std::cos(polar), std::sin(polar) * std::cos(azimuth)};
            data.Positions.push_back(n * 0.5f);
            data.Normals.push_back(n);
            data.Uvs.push_back({static_cast<float>(s) / segments, 1 - static_cast<float>(r) / rings});
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            std::uint32_t a = static_cast<std::uint32_t>(r * (segments + 1) + s), b = a + segments + 1;
            data.Indices.insert(data.Indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    auto mesh = Create(std::move(data));
    cached = mesh;
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Plane() {
    static std::weak_ptr<Mesh> cached;
    if (auto mesh = cached.lock()) return mesh;
    MeshData data;
    constexpr int cells = 10;  // subdivided, because fog is worked per vertex
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            data.Positions.push_back({static_cast<float>(x) - 5, 0, static_cast<float>(z) - 5});
            data.Normals.push_back(VecUp);
            // Seen from below after a half turn about x, +z of the picture points up the screen.
            data.Uvs.push_back({1 - static_cast<float>(x) / cells, 1 - static_cast<float>(z) / cells});
        }
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            std::uint32_t a = static_cast<std::uint32_t>(z * (cells + 1) + x), b = a + cells + 1;
            data.Indices.insert(data.Indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    auto mesh = Create(std::move(data));
    cached = mesh;
    return mesh;
}

}  // namespace engine
