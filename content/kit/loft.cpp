/*
 * Turns a stack of closed point rings into triangles, and supplies ring shapes to feed it. Loft
 * first takes the sign of the enclosed volume to choose the walking direction, then computes one
 * normal per quad, blends those normals at the corners and emits the sides, then the caps.
 * Superellipse makes a flat ring in the xy plane and Place moves it into position, keeping the
 * point order that Loft relies on to join ring to ring.
 */
#include "content/kit/loft.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace content::kit {

using engine::Vec3;
using engine::Vec4;

namespace {

// The mean of the points, so the ring must not be empty.
Vec3 Centre(const Ring& ring) {
    Vec3 sum(0);
    for (const Vec3& p : ring) sum += p;
    return sum / static_cast<float>(ring.size());
}

// Six times the signed volume enclosed by the loft with faces as quads a(i,j) a(i,k) a(i+1,k) a(i+1,j).
float SignedVolume(const std::vector<Ring>& rings) {
    // The first ring sets the count for all of them; a shorter ring later on would be read past
    // its end.
    const std::size_t n = rings[0].size(), m = rings.size();
    // For a closed surface the origin does not change the volume, but one near the shape keeps
    // rounding errors small when the loft stands far from zero.
    Vec3 origin = (Centre(rings.front()) + Centre(rings.back())) * 0.5f;
    float volume = 0;
    auto triangle = [&](Vec3 a, Vec3 b, Vec3 c) { volume += glm::dot(a - origin, glm::cross(b - origin, c - origin)); };
    for (std::size_t i = 0; i + 1 < m; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            std::size_t k = (j + 1) % n;
            triangle(rings[i][j], rings[i][k], rings[i + 1][k]);
            triangle(rings[i][j], rings[i + 1][k], rings[i + 1][j]);
        }
    // Caps close the volume.
    for (int end : {0, 1}) {
        // The two caps wind in opposite senses, so that each runs against the edge direction of
        // the quads it meets.
        const Ring& ring = end ? rings.back() : rings.front();
        Vec3 c = Centre(ring);
        for (std::size_t j = 0; j < n; ++j) {
            if (end)
                triangle(c, ring[j], ring[(j + 1) % n]);
            else
                triangle(c, ring[(j + 1) % n], ring[j]);
        }
    }
    return volume;
}

}  // namespace

void Loft(MeshBuilder& builder, const std::vector<Ring>& rings, const LoftOptions& options) {
    // Too few rings or points add nothing to the builder.
    if (rings.size() < 2 || rings[0].size() < 3) return;
    const int n = static_cast<int>(rings[0].size()), m = static_cast<int>(rings.size());
    // Quad (i, j) runs a(i,j) -> a(i,j+1) -> a(i+1,j+1) -> a(i+1,j); with cross(b-a, d-a) as its
    // front, the volume test says whether that front faces out. If not, walk j the other way.
    const bool reverse = SignedVolume(rings) < 0;
    // Wraps j both ways round the ring; with n = 8, j = -1 gives ((-1 % 8) + 8) % 8 = 7.
    auto point = [&](int i, int j) {
        return rings[static_cast<std::size_t>(i)][static_cast<std::size_t>(((j % n) + n) % n)];
    };
    auto next = [&](int j) { return reverse ? j - 1 : j + 1; };
    std::vector<Vec3> face(static_cast<std::size_t>(n * (m - 1)));
    for (int i = 0; i + 1 < m; ++i)
        for (int j = 0; j < n; ++j) {
            Vec3 a = point(i, j), b = point(i, next(j)), c = point(i + 1, next(j)), d = point(i + 1, j);
            // Adds the cross products at the opposite corners a and c. This averages a twisted
            // quad, and when one ring shrinks to a point one product is zero and the other still
            // gives the direction.
            Vec3 normal = glm::cross(b - a, d - a) + glm::cross(d - c, b - c);
            float length = glm::length(normal);
            // A quad without area has no direction, so it gets the up vector instead of a division
            // by zero.
            face[static_cast<std::size_t>(i) * static_cast<std::size_t>(n) + static_cast<std::size_t>(j)] =
                length > 1e-12f ? normal / length : engine::VecUp;
        }
    // A smaller angle has a larger cosine: for a crease of 30 degrees, faces blend when their dot
    // product is at least 0.866.
    const float creaseCos = std::cos(glm::radians(options.Crease));
    auto faceAt = [&](int i, int j) {
        return face[static_cast<std::size_t>(i) * static_cast<std::size_t>(n) +
                    static_cast<std::size_t>(((j % n) + n) % n)];
    };
    // Normal at ring point (ri, pj) for the face (fi, fj): the mean of the faces around the point
    // that bend less than the crease from this one.
    auto smooth = [&](int fi, int fj, int ri, int pj) {
        Vec3 own = faceAt(fi, fj);
        if (options.Crease <= 0) return own;
        Vec3 sum(0);
        // A ring touches the bands before and after it; the clamp leaves one band at the first and
        // last ring.
        for (int i = std::max(ri - 1, 0); i <= std::min(ri, m - 2); ++i)
            for (int j : {pj, reverse ? pj + 1 : pj - 1}) {
                // With reversed walking, point pj is shared by faces pj and pj + 1.
                Vec3 other = faceAt(i, j);
                if (glm::dot(own, other) >= creaseCos) sum += other;
            }
        // Normals that cancel out leave no direction, so the face keeps its own.
        return glm::length(sum) > 1e-9f ? glm::normalize(sum) : own;
    };
    auto occlusion = [&](int ring) {
        // Rings beyond the list reuse its last value: {0.5, 1} on four rings gives 0.5, 1, 1, 1.
        return options.Occlusion.empty() ? 1.0f
                                         : options.Occlusion[std::min<std::size_t>(static_cast<std::size_t>(ring),
                                                                                   options.Occlusion.size() - 1)];
    };
    auto colour = [&](int band, int segment, int ring) {
        Vec4 c = options.Color ? options.Color(band, segment) : Vec4(1);
        float o = occlusion(ring);
        // Occlusion darkens the colour and leaves alpha alone.
        return Vec4(Vec3(c) * o, c.w);
    };
    for (int i = 0; i + 1 < m; ++i)
        for (int j = 0; j < n; ++j) {
            int jn = next(j);
            // The corners share the band's colour but take the occlusion of their own ring, so
            // shading fades along the band.
            Corner a{point(i, j), smooth(i, j, i, j), colour(i, j, i)};
            Corner b{point(i, jn), smooth(i, j, i, jn), colour(i, j, i)};
            Corner c{point(i + 1, jn), smooth(i, j, i + 1, jn), colour(i, j, i + 1)};
            Corner d{point(i + 1, j), smooth(i, j, i + 1, j), colour(i, j, i + 1)};
            builder.Triangle(a, b, c);
            builder.Triangle(a, c, d);
        }
    for (int end : {0, 1}) {
        if (end ? !options.CapEnd : !options.CapStart) continue;
        const int ring = end ? m - 1 : 0;
        Vec3 centre = Centre(rings[static_cast<std::size_t>(ring)]);
        // Points away from the neighbouring ring. If both centres coincide it is zero, and the
        // triangles below keep the order in which they were walked.
        Vec3 outward = centre - Centre(rings[static_cast<std::size_t>(end ? m - 2 : 1)]);
        // The cap borrows the colour of segment 0 in the band beside it.
        Vec4 c = colour(end ? m - 2 : 0, 0, ring);
        for (int j = 0; j < n; ++j) {
            Vec3 p = point(ring, j), q = point(ring, j + 1);
            if (glm::dot(glm::cross(p - centre, q - centre), outward) < 0) std::swap(p, q);
            builder.Triangle(centre, p, q, c);
        }
    }
}

Ring Superellipse(float halfWidth, float halfHeight, float power, int points) {
    Ring ring;
    const float exponent = 2.0f / power;
    for (int i = 0; i < points; ++i) {
        // The minus makes the ring clockwise: four points come out at +x, -y, -x, +y.
        float angle = -2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
        float c = std::cos(angle), s = std::sin(angle);
        // The power is taken of the absolute value and the sign put back, since a negative base
        // with a fractional exponent gives NaN. With power 4 the exponent is 0.5, so at 45 degrees
        // 0.707 becomes 0.841 and the corner fills out.
        ring.push_back({halfWidth * std::copysign(std::pow(std::abs(c), exponent), c),
                        halfHeight * std::copysign(std::pow(std::abs(s), exponent), s), 0});
    }
    return ring;
}

Ring Place(const Ring& ring, const engine::Mat4& transform) {
    Ring out;
    out.reserve(ring.size());
    // The 1 in w lets the translation act. A mirroring transform is fine for Loft, which finds the
    // outward side itself.
    for (const Vec3& p : ring) out.push_back(Vec3(transform * engine::Vec4(p, 1)));
    return out;
}

}  // namespace content::kit
