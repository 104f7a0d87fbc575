#pragma once
// TrailRenderer: a ribbon behind its object's path over the last Time seconds (a rocket's smoke, a
// sword's swing). Clear forgets the path, so a pooled projectile starts without a streak.

#include <deque>

#include "engine/render/facing_renderer.h"

namespace engine {

class TrailRenderer final : public FacingRenderer {
public:
    float Time = 0.5f;               ///< Seconds a point lives.
    float MinVertexDistance = 0.1f;  ///< Metres moved before a new point is kept.
    float StartWidth = 0.2f;         ///< At the object; metres.
    float EndWidth = 0;              ///< At the oldest point.
    Vec4 StartColor{1};
    Vec4 EndColor{1, 1, 1, 0};
    bool Emitting = true;

    void Clear();
    int PointCount() const { return static_cast<int>(points.size()); }

    void BuildFacing(Vec3 eye, Vec3 up, MeshData& out) const override;

private:
    void OnAfterFrame() override;

    struct Point {
        Vec3 Position;
        double Born;
    };
    std::deque<Point> points;
};

}  // namespace engine
