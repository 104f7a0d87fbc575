#pragma once
// PhysicsUtils: is a spot free of colliders, and where is the nearest free spot on rings around a
// point (the garage places the player's cars beside the player with it). Utils::CopyTransforms puts
// one hierarchy into the local pose of another of the same shape (a car's parts back to the pose of
// its reference when the car returns to its pool).
//
// The overlap queries share one buffer of 40 colliders, so they allocate nothing and report at most
// 40. Main thread only. They ask the running world's PhysicsWorld; without one every spot is free.

#include <array>
#include <vector>

#include "engine/math/types.h"
#include "engine/physics/layers.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace game::core {

struct PhysicsUtils {
    static constexpr int BufferSize = 40;

    /// True when no collider of `layerMask` (triggers aside) overlaps the sphere.
    static bool IsValidPosition(engine::Vec3 position, float radius, engine::LayerMask layerMask);
    /// Colliders of `layerMask` overlapping the sphere, triggers ignored; at most 40.
    static int GetNumberOfObjectsInRadius(engine::Vec3 position, float radius, engine::LayerMask layerMask);
    /// From `startDistance` in 1 m rings up to (not including) `maxDistance`, each ring tested from
    /// straight ahead and turning by `scanAngle` degrees (30 when 0 or less) about the vertical: the
    /// first free spot, or `pivot` when none is. The first ring is always tested, even when
    /// `maxDistance` is below `startDistance`; `maxDistance` 0 or less tests nothing. A ring has at
    /// most 3600 points (angles under 0.1 degree).
    /// `checkedPositions`, when given, receives every tested point.
    static engine::Vec3 GetValidSpherePosition(engine::Vec3 pivot, engine::Vec3 forward, float sphereRadius,
                                               float startDistance, float maxDistance, float scanAngle,
                                               engine::LayerMask layerMask,
                                               std::vector<engine::Vec3>* checkedPositions = nullptr);
    /// pivot + R(angles) (point - pivot), angles in degrees in the engine's Euler order.
    static engine::Vec3 RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot, engine::Vec3 angles);

    static std::array<engine::Collider*, BufferSize>& colliderHits();
};

namespace GlobalComponent {

struct Utils {
    /// `subject` and its children by index (or, when the names differ, by name) take the local
    /// position, rotation and scale of `ethalon`'s; children without a counterpart are skipped.
    static void CopyTransforms(const engine::SceneObject& ethalon, engine::SceneObject& subject);
};

}  // namespace GlobalComponent

}  // namespace game::core
