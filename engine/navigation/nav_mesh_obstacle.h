#pragma once
// NavMeshObstacle: a box (in its object's space) that carves the world's NavMesh while enabled,
// and carves again where it is once it has moved or turned past the thresholds, or changed size.
// Changes reach the mesh at the start of the next frame.

#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

class NavMeshObstacle final : public Component {
public:
    Vec3 Center{0};
    Vec3 Size{1};
    /// Metres and degrees of movement before the carving follows.
    float MoveThreshold = 0.2f;
    float TurnThreshold = 5;

    bool IsCarving() const { return id >= 0; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Carve();
    void Uncarve();

    int id = -1;
    Vec3 carvedAt{0};
    float carvedYaw = 0;
    Vec3 carvedSize{0};
};

}  // namespace engine
