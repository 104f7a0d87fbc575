#pragma once
// LineRenderer: a flat ribbon through its points that always faces the camera (a rope, a laser,
// a route). Points are in the object's local space unless UseWorldSpace. The texture's u runs 0..1
// along the line, which is what "_Progress" of the "Line" shader cuts at.

#include <memory>
#include <span>
#include <vector>

#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

class Material;
struct MeshData;

class LineRenderer final : public Component {
public:
    static constexpr int MaxPoints = 1024;
    std::vector<Vec3> Points;
    bool UseWorldSpace = false;
    float StartWidth = 0.05f;  ///< Metres.
    float EndWidth = 0.05f;
    Vec4 StartColor{1};  ///< Linear, alpha blends.
    Vec4 EndColor{1};
    /// "Line" by default; its "_Progress" shows part of the line.
    std::shared_ptr<Material> LineMaterial;

    void SetPositions(std::span<const Vec3> points);
    int PositionCount() const { return static_cast<int>(Points.size()); }

    /// The ribbon for a camera at `eye`, in world space. Renderer use; empty below two points.
    void BuildRibbon(Vec3 eye, MeshData& out) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
