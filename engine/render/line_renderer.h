#pragma once
// LineRenderer: a flat ribbon through its points that always faces the camera (a rope, a laser,
// a route). Points are in the object's local space unless UseWorldSpace. The texture's u runs 0..1
// along the line, which is what "_Progress" of the "Line" shader cuts at.

#include <memory>
#include <span>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/facing_renderer.h"

namespace engine {

class LineRenderer final : public FacingRenderer {
public:
    static constexpr int MaxPoints = 1024;
    std::vector<Vec3> Points;
    bool UseWorldSpace = false;
    float StartWidth = 0.05f;  ///< Metres.
    float EndWidth = 0.05f;
    Vec4 StartColor{1};  ///< Linear, alpha blends.
    Vec4 EndColor{1};
    void SetPositions(std::span<const Vec3> points);
    int PositionCount() const { return static_cast<int>(Points.size()); }

    /// The ribbon for a camera at `eye`; empty below two points.
    void BuildFacing(Vec3 eye, Vec3 up, MeshData& out) const override;
};

/// Builds a camera-facing ribbon through world points, u running 0..1 along it (lines and trails).
void BuildRibbon(std::span<const Vec3> points, Vec3 eye, float startWidth, float endWidth, Vec4 startColor,
                 Vec4 endColor, MeshData& out);

}  // namespace engine
