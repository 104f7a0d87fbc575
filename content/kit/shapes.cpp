/*
 * Builds solid shapes in the builder's current space. Flat-sided ones go to it straight as quads
 * or triangles; bevelled boxes, lathes, tubes and extrusions are laid out as rings of points,
 * which Loft turns into surface. Corner order decides which way a face looks, so it must be kept
 * when a shape is edited. Mirroring works either by running a build again under a negative scale
 * or by appending a reflected copy to a finished mesh.
 */
#include "content/kit/shapes.h"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <numbers>

namespace content::kit {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

void Box(MeshBuilder& b, Vec3 c, Vec3 s, Vec4 color) { Box(b, c, s, color, color); }

void Box(MeshBuilder& b, Vec3 c, Vec3 s, Vec4 color, Vec4 top, unsigned faces) {
    Vec3 h = s * 0.5f;
    auto p = [&](float x, float y, float z) { return c + Vec3(x * h.x, y * h.y, z * h.z); };
    // Each face clockwise seen from outside.
    if (faces & FaceTop) b.Quad(p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), top);
    if (faces & FaceBottom) b.Quad(p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1), color);
    if (faces & FaceBack) b.Quad(p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), p(1, -1, -1), color);
    if (faces & FaceFront) b.Quad(p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), p(-1, -1, 1), color);
    if (faces & FaceLeft) b.Quad(p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), p(-1, -1, -1), color);
    if (faces & FaceRight) b.Quad(p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1), color);
}

void BevelledBox(MeshBuilder& b, Vec3 c, Vec3 s, float bevel, Vec4 color, int steps) {
    Vec3 h = s * 0.5f;
    // Keeps the bevel under the smallest half side, so the flat parts never shrink to nothing: a
    // wide box 0.2 high asked for 0.5 gets 0.099.
    bevel = std::min({bevel, h.x * 0.99f, h.y * 0.99f, h.z * 0.99f});
    steps = std::max(steps, 1);
    // Rings across y: a rounded rectangle in xz, inset near the top and bottom.
    auto ring = [&](float inset, float y) {
        Ring r;
        // The arc centres stay put and only the radius shrinks with the inset. At an inset equal
        // to the bevel the radius is 0 and the steps + 1 points of each corner fall together, yet
        // every ring keeps the same point count.
        float rx = h.x - bevel, rz = h.z - bevel, radius = bevel - inset;
        const Vec2 corners[4] = {{rx, rz}, {rx, -rz}, {-rx, -rz}, {-rx, rz}};
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i <= steps; ++i) {
                float a = (static_cast<float>(k) + static_cast<float>(i) / steps) * std::numbers::pi_v<float> / 2;
                r.push_back(c + Vec3(corners[k].x + radius * std::sin(a), y, corners[k].y + radius * std::cos(a)));
            }
        return r;
    };
    std::vector<Ring> rings;
    for (int i = 0; i <= steps; ++i) {
        float a = static_cast<float>(i) / steps * std::numbers::pi_v<float> / 2;
        rings.push_back(ring(bevel * (1 - std::sin(a)), -h.y + bevel * (1 - std::cos(a))));
    }
    // Runs backwards so that heights keep rising: height 1, bevel 0.1 and one step give rings at
    // -0.5, -0.4, 0.4 and 0.5.
    for (int i = steps; i >= 0; --i) {
        float a = static_cast<float>(i) / steps * std::numbers::pi_v<float> / 2;
        rings.push_back(ring(bevel * (1 - std::sin(a)), h.y - bevel * (1 - std::cos(a))));
    }
    LoftOptions options;
    options.Color = [color](int, int) { return color; };
    options.Crease = steps > 1 ? 50.0f : 0.0f;
    Loft(b, rings, options);
}

void Lathe(MeshBuilder& b, Vec3 base, const std::vector<Vec2>& profile, int sides, Vec4 color, float crease) {
    std::vector<Ring> rings;
    for (const Vec2& p : profile) {
        Ring r;
        for (int i = 0; i < sides; ++i) {
            float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
            // A radius of 0 or less is raised to 1e-4, so a ring at the tip still has separate
            // points and not one repeated.
            r.push_back(base + Vec3(std::sin(a) * std::max(p.x, 1e-4f), p.y, std::cos(a) * std::max(p.x, 1e-4f)));
        }
        rings.push_back(std::move(r));
    }
    LoftOptions options;
    options.Color = [color](int, int) { return color; };
    options.Crease = crease;
    Loft(b, rings, options);
}

void Tube(MeshBuilder& b, const std::vector<Vec3>& path, float radius, int sides, Vec4 color) {
    if (path.size() < 2) return;
    std::vector<Ring> rings;
    Vec3 side{0};
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Inner points take the direction from the previous point to the next, end points that of
        // their single segment. The two points used must differ, or there is no length to
        // normalise.
        Vec3 along = glm::normalize(path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1]);
        // Carry the side vector along the path so the tube does not twist.
        Vec3 hint = glm::length(side) > 0 ? side : (std::abs(along.y) < 0.9f ? engine::VecUp : engine::VecRight);
        side = glm::normalize(glm::cross(along, hint));
        Vec3 up = glm::cross(side, along);
        Ring r;
        for (int k = 0; k < sides; ++k) {
            float a = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(sides);
            r.push_back(path[i] + (side * std::cos(a) + up * std::sin(a)) * radius);
        }
        rings.push_back(std::move(r));
        side = glm::cross(up, along);
    }
    LoftOptions options;
    options.Color = [color](int, int) { return color; };
    options.Crease = 70;
    Loft(b, rings, options);
}

void Extrude(MeshBuilder& b, const std::vector<Vec2>& outline, float y0, float y1, Vec4 color) {
    Ring low, high;
    for (const Vec2& p : outline) {
        // The outline's second coordinate is z, not height.
        low.push_back({p.x, y0, p.y});
        high.push_back({p.x, y1, p.y});
    }
    LoftOptions options;
    options.Color = [color](int, int) { return color; };
    Loft(b, {low, high}, options);
}

void Blob(MeshBuilder& b, Vec3 centre, Vec3 radii, float jitter, std::uint32_t seed,
          const std::function<Vec4(float)>& color) {
    const float t = (1 + std::sqrt(5.0f)) / 2;
    std::vector<Vec3> points = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    std::vector<std::array<std::uint32_t, 3>> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                                       {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                                       {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                                       {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    // One subdivision: 80 facets read as a soft lump without looking like a ball.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
    // Ordering the pair gives both triangles on an edge the same key and so the same midpoint.
    // With separate midpoints the jitter would move them apart and open cracks. The 30 edges add
    // 30 points to the first 12.
    auto middle = [&](std::uint32_t a, std::uint32_t c) {
        auto key = std::minmax(a, c);
        auto [it, fresh] = middles.try_emplace(key, static_cast<std::uint32_t>(points.size()));
        if (fresh) points.push_back((points[a] + points[c]) * 0.5f);
        return it->second;
    };
    std::vector<std::array<std::uint32_t, 3>> fine;
    for (auto [a, c, d] : faces) {
        std::uint32_t ab = middle(a, c), bc = middle(c, d), ca = middle(d, a);
        fine.insert(fine.end(), {{a, ab, ca}, {c, bc, ab}, {d, ca, bc}, {ab, bc, ca}});
    }
    std::uint32_t state = seed * 747796405u + 2891336453u;
    auto random = [&] {
        // Unsigned arithmetic wraps, so a seed gives the same sequence on every run.
        state = state * 747796405u + 2891336453u;
        return static_cast<float>((state >> 8) & 0xFFFF) / 65535.0f;
    };
    // Puts each point on the unit sphere, then scales it by one draw: jitter 0.3 gives lengths
    // from 0.7 to 1.3. This comes after the subdivision so that midpoints are pushed out too.
    for (Vec3& p : points) p = glm::normalize(p) * (1 + jitter * (random() * 2 - 1));
    for (auto [a, c, d] : fine) {
        Vec3 pa = centre + points[a] * radii, pb = centre + points[c] * radii, pc = centre + points[d] * radii;
        // Taken before radii and centre apply, so colour does not depend on the blob's size.
        // Jitter can carry it slightly past 1 or -1.
        float height = (points[a].y + points[c].y + points[d].y) / 3;
        Vec4 k = color(height);
        b.Triangle(pa, pb, pc, k);
    }
}

// The corner order faces up only while width and depth have the same sign.
void Flat(MeshBuilder& b, float x, float z, float width, float depth, float height, Vec4 color) {
    b.Quad({x, height, z}, {x, height, z + depth}, {x + width, height, z + depth}, {x + width, height, z}, color);
}

void MirrorX(MeshBuilder& builder, const std::function<void()>& build) {
    build();
    // The named scope keeps the mirror in force until the second build ends. The callback runs
    // twice, so anything it counts or draws at random moves on between the halves.
    auto mirrored = builder.At(Scale({-1, 1, 1}));
    build();
}

void MirrorX(engine::MeshData& mesh) {
    // Sizes are taken first because the lists grow inside the loops.
    const std::size_t count = mesh.Positions.size(), indices = mesh.Indices.size();
    for (std::size_t i = 0; i < count; ++i) {
        Vec3 p = mesh.Positions[i];
        mesh.Positions.push_back({-p.x, p.y, p.z});
        if (i < mesh.Normals.size()) {
            Vec3 n = mesh.Normals[i];
            mesh.Normals.push_back({-n.x, n.y, n.z});
        }
        if (i < mesh.Colors.size()) mesh.Colors.push_back(mesh.Colors[i]);
        if (i < mesh.Uvs.size()) mesh.Uvs.push_back(mesh.Uvs[i]);
        if (i < mesh.Skin.size()) mesh.Skin.push_back(mesh.Skin[i]);
    }
    // Copies follow the originals, so with 4 vertices the triangle 0, 1, 2 gains the twin 4, 6, 5.
    const auto base = static_cast<std::uint32_t>(count);
    for (std::size_t i = 0; i < indices; i += 3) {
        // A mirror turns clockwise into counter-clockwise: swap two corners to face out again.
        mesh.Indices.insert(mesh.Indices.end(),
                            {base + mesh.Indices[i], base + mesh.Indices[i + 2], base + mesh.Indices[i + 1]});
    }
}

}  // namespace content::kit
