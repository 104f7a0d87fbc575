/*
 * Grades the obstacle ahead of a body from physics rays whose hits are sorted nearest first.
 * FindObstacle() settles on a steep face, then on the top behind it, and GetType() turns that top
 * into a kind by headroom and height. Nothing is kept between calls, and a stage that finds
 * nothing yields ObstacleType::None.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "game/character/motor/obstacle.h"

namespace game::character::motor {

using engine::RaycastHit;
using engine::Vec3;

namespace {
/// Faces whose normal points up less than this are walls; the rest are ramps and tops.
constexpr float SteepFace = 0.2f;

std::vector<RaycastHit> SortedHits(engine::World& world, Vec3 from, Vec3 dir, float length, engine::LayerMask mask) {
    auto* physics = world.Service<engine::PhysicsWorld>();
    // Without a physics service the list is empty, which FindObstacle() reads as no obstacle.
    if (!physics) return {};
    auto hits = physics->RaycastAll(from, dir, length, mask, engine::QueryTriggers::Ignore);
    std::sort(hits.begin(), hits.end(), ObstacleHelper::RayHitComparer{});
    return hits;
}
}  // namespace

bool ObstacleHelper::RayHitComparer::operator()(const RaycastHit& a, const RaycastHit& b) const {
    return a.Distance < b.Distance;
}

Obstacle ObstacleHelper::FindObstacle(engine::World& world, Vec3 pos, Vec3 dir, float maxDistance, float maxHeight,
                                      engine::LayerMask layerMask) {
    std::optional<RaycastHit> face;
    for (const auto& hit : SortedHits(world, pos + Vec3(0, 0.5f, 0), dir, maxDistance, layerMask)) {
        // A unit normal with y 0.2 belongs to a face about 11.5 degrees off upright. Flatter hits
        // are passed over, so a wall behind a ramp can still be found.
        if (hit.IsTrigger || hit.Normal.y >= SteepFace) continue;
        face = hit;
        break;
    }
    if (!face) return {};
    // The 0.25 along dir carries the ray past the face. With a level dir and maxHeight 3 it runs
    // from 3.5 down to 0.5 above pos, so a top at 1.2 gives Height 2.3.
    const Vec3 above = face->Point + dir * 0.25f + Vec3(0, maxHeight, 0);
    const auto tops = SortedHits(world, above, -engine::VecUp, maxHeight, engine::Layers::All);
    const auto top = std::find_if(tops.begin(), tops.end(), [](const RaycastHit& hit) { return !hit.IsTrigger; });
    if (top == tops.end()) return {};
    return {GetType(world, pos, top->Point), top->Point, face->Normal, top->Distance, face->Distance};
}

ObstacleType ObstacleHelper::GetType(engine::World& world, Vec3 ground, Vec3 wall) {
    // Started a hair above the top so that the top itself is not the ceiling.
    const auto above = SortedHits(world, wall + Vec3(0, 0.01f, 0), engine::VecUp, engine::PhysicsWorld::Unlimited,
                                  engine::Layers::All);
    if (!above.empty() && above.front().Distance < HeightCharacter) return ObstacleType::None;
    const float h = wall.y - ground.y;
    // Upper bounds are exclusive: a top 1.2 above the ground is medium, exactly 1.5 is high, and 3
    // or more is None.
    if (h < HeightObstacleLow) return ObstacleType::ObstacleLow;
    if (h < HeightObstacleMid) return ObstacleType::ObstacleMedium;
    if (h < HeightObstacleHigh) return ObstacleType::ObstacleHigh;
    return ObstacleType::None;
}

}  // namespace game::character::motor
