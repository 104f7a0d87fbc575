/*
 * Answers free-spot queries by counting overlaps, and copies local poses down a hierarchy.
 * GetValidSpherePosition walks candidates outward ring by ring and asks IsValidPosition about
 * each, which counts through GetNumberOfObjectsInRadius. The hits land in one static buffer, so a
 * later query may overwrite what an earlier one left there.
 */
#include "game/core/objects/physics_utils.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace game::core {

std::array<engine::Collider*, PhysicsUtils::BufferSize>& PhysicsUtils::colliderHits() {
    static std::array<engine::Collider*, BufferSize> hits{};
    return hits;
}

int PhysicsUtils::GetNumberOfObjectsInRadius(engine::Vec3 position, float radius, engine::LayerMask layerMask) {
    auto* physics = engine::World::Current().Service<engine::PhysicsWorld>();
    if (!physics) return 0;
    auto& hits = colliderHits();
    return physics->OverlapSphere(position, radius, hits, layerMask, engine::QueryTriggers::Ignore);
}

bool PhysicsUtils::IsValidPosition(engine::Vec3 position, float radius, engine::LayerMask layerMask) {
    return GetNumberOfObjectsInRadius(position, radius, layerMask) == 0;
}

engine::Vec3 PhysicsUtils::RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot, engine::Vec3 angles) {
    return pivot + engine::Euler(angles) * (point - pivot);
}

engine::Vec3 PhysicsUtils::GetValidSpherePosition(engine::Vec3 pivot, engine::Vec3 forward, float sphereRadius,
                                                  float startDistance, float maxDistance, float scanAngle,
                                                  engine::LayerMask layerMask,
                                                  std::vector<engine::Vec3>* checkedPositions) {
    if (maxDistance <= 0) return pivot;
    const float end = std::max(maxDistance, startDistance);
    const float step = scanAngle > 0 ? scanAngle : 30.0F;
    // Whole counters, so that a huge distance or a tiny angle cannot stall the loops.
    const int turns = static_cast<int>(std::min(std::ceil(360.0F / step), 3600.0F));
    // With a unit forward, startDistance 3, maxDistance 5 and scanAngle 90, the rings lie at 3 and
    // 4 with four points each, so at most eight spots are tested.
    for (int ring = 0; ring == 0 || startDistance + static_cast<float>(ring) < end; ++ring) {
        engine::Vec3 candidate = pivot + forward * (startDistance + static_cast<float>(ring));
        for (int turn = 0; turn < turns; ++turn) {
            if (checkedPositions) checkedPositions->push_back(candidate);
            if (IsValidPosition(candidate, sphereRadius, layerMask)) return candidate;
            // Each point is turned from the previous one. A step that does not divide 360 just
            // leaves a smaller closing gap: 100 degrees gives points at 0, 100, 200 and 300.
            candidate = RotatePointAroundPivot(candidate, pivot, {0, step, 0});
        }
        // Once a float is so large that adding 1 no longer changes it, as at 16777216, further
        // rings would test the same spots again.
        if (startDistance + static_cast<float>(ring + 1) == startDistance + static_cast<float>(ring)) break;
    }
    return pivot;
}

void GlobalComponent::Utils::CopyTransforms(const engine::SceneObject& ethalon, engine::SceneObject& subject) {
    subject.SetLocalPose(ethalon.LocalPosition(), ethalon.LocalRotation());
    subject.SetLocalScale(ethalon.LocalScale());
    for (int i = 0; i < ethalon.ChildCount(); ++i) {
        const engine::SceneObject* from = ethalon.Child(i);
        engine::SceneObject* to = subject.Child(i);
        // The same index is tried first; the search by name steps in when the children's order
        // differs.
        if (!to || to->Name() != from->Name()) to = subject.FindChild(from->Name());
        if (to) CopyTransforms(*from, *to);
    }
}

}  // namespace game::core
