#pragma once
// Contact: what a solid touch between two colliders tells each side, delivered after the solve
// through OnContactBegin (once per pair), OnContactStay (every step) and OnContactEnd.

#include <array>
#include <cstdint>
#include <span>

#include "engine/math/types.h"

namespace engine {

class Collider;
class Rigidbody;
namespace detail {
struct ContactWriter;
}

struct ContactPoint {
    Vec3 Point{0};         ///< World position, halfway between the two surfaces.
    Vec3 Normal{0};        ///< Unit, pointing into the receiver (out of the other collider).
    float Separation = 0;  ///< Metres; negative while the two overlap.
};

struct Contact {
    static constexpr int MaxPoints = 4;

    Collider* ThisCollider = nullptr;  ///< The receiver's own collider.
    Collider* Other = nullptr;         ///< Never null while delivered.
    Rigidbody* OtherBody = nullptr;    ///< None for static scenery.
    /// Total impulse on the receiver this step (N·s), pointing away from the other body. Already
    /// set at begin; zero at end.
    Vec3 Impulse{0};
    /// Velocity of the other side minus the receiver's at the first point, from before the solve
    /// (m/s). An impact has a positive dot product with the normal.
    Vec3 RelativeVelocity{0};

    std::span<const ContactPoint> Points() const { return {points.data(), static_cast<std::size_t>(count)}; }
    int PointCount() const { return count; }

private:
    friend struct detail::ContactWriter;
    std::array<ContactPoint, MaxPoints> points{};
    int count = 0;
};

}  // namespace engine
