/*
 * Turns physics casts into two answers for a camera: how far it may stand from its look point, and
 * how much of the way from the head to that point is free. Each distance solver gathers hits its
 * own way and passes them to WalkHits, which sorts them, classifies the colliders, takes the first
 * solid one and hands see-through ones to the fader; Clamp then bounds the result. TargetCollision
 * does its own walk with the same classification but fades nothing. Without a physics service
 * there are no hits and the way counts as clear.
 */
#include "game/camera/collision/view_collision.h"

#include <algorithm>
#include <cmath>

#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/camera/collision/collision_markers.h"
#include "game/camera/collision/transparency_manager.h"
#include "game/camera/config/config.h"

namespace game::camera {
using engine::RaycastHit;
using engine::Vec3;

namespace {
/// Orders the hits of a cast by their distance along it, nearest first (equal ones in no order).
struct RayHitComparer {
    bool operator()(const RaycastHit& a, const RaycastHit& b) const { return a.Distance < b.Distance; }
};
/// Sweeps of one spherical cast: enough for every wall, pane and hedge on a camera's few metres.
constexpr int MaxSweeps = 16;
/// The lower bound wins when the bounds cross (a wanted distance below "MinDistance").
float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
bool TagMatches(const engine::SceneObject& object, const std::string& tag) {
    return !tag.empty() && object.CompareTag(tag);
}
}  // namespace

// The order decides for an object with several marks: with both markers and no tag it is passed
// through unfaded while its IgnoreCollision works for the running mode, and is faded in the other
// modes.
ViewCollision::CollisionClass ViewCollision::GetCollisionClass(const engine::Collider& collider,
                                                               const std::string& ignoreTag,
                                                               const std::string& transparentTag) {
    if (collider.IsTrigger()) return CollisionClass::Trigger;
    const engine::SceneObject& object = collider.Owner();
    const auto* ignore = object.Get<IgnoreCollision>();
    if ((ignore && ignore->IsWorkingForCurrentCamera()) || TagMatches(object, ignoreTag)) return CollisionClass::Ignore;
    if (object.Get<TransparentCollision>() || TagMatches(object, transparentTag))
        return CollisionClass::IgnoreTransparent;
    return CollisionClass::Collision;
}

void ViewCollision::UpdateTransparency(const engine::Collider& collider) {
    TransparencyManager::Instance().UpdateObject(collider.Owner());
}

engine::PhysicsWorld* ViewCollision::Physics() const {
    return engine::World::Current().Service<engine::PhysicsWorld>();
}
std::string ViewCollision::IgnoreTag() const { return config->GetString("IgnoreCollisionTag").value_or(""); }
std::string ViewCollision::TransparentTag() const { return config->GetString("TransparentCollisionTag").value_or(""); }

// Sorts the caller's list in place. The walk goes on past the first solid hit so that see-through
// objects behind it are marked too.
float ViewCollision::WalkHits(std::vector<RaycastHit>& hits, float distance, float tolerance, float extra) const {
    std::sort(hits.begin(), hits.end(), RayHitComparer{});
    const std::string ignoreTag = IgnoreTag();
    const std::string transparentTag = TransparentTag();
    float result = distance;
    bool solidMet = false;
    for (const RaycastHit& hit : hits) {
        if (!hit.Collider) continue;
        switch (GetCollisionClass(*hit.Collider, ignoreTag, transparentTag)) {
            case CollisionClass::Collision:
                // A wall at 3.0 with a tolerance of 0.2 gives 2.8; with the cone solver's extra of
                // -0.5 it gives 2.3.
                if (!solidMet) result = hit.Distance - tolerance + extra;
                solidMet = true;
                break;
            case CollisionClass::IgnoreTransparent:
                UpdateTransparency(*hit.Collider);
                break;
            default:
                break;
        }
    }
    return result;
}

float SimpleCollision::Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) {
    const float tol = config->GetFloat("RaycastTolerance");
    const float min = config->GetFloat("MinDistance");
    // Emptied first, so that a world without physics does not answer from the hits of the last
    // call.
    hits.clear();
    // The ray runs past the camera by the tolerance so that a wall just behind it counts: for a
    // distance of 4 and a tolerance of 0.2, one at 4.1 gives 3.9.
    if (auto* physics = Physics()) hits = physics->RaycastAll(cameraTarget, -cameraDir, tol + distance);
    // With that tolerance a wall at 0.3 gives 0.1, which a minimum of 0.5 raises to 0.5.
    return Clamp(WalkHits(hits, distance, tol), min, distance);
}

float SphericalCollision::Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) {
    const float min = config->GetFloat("MinDistance");
    const float tol = config->GetFloat("SphereCastTolerance");
    const float r = config->GetFloat("SphereCastRadius");
    hits.clear();
    // `cameraDir` points away from the camera, so the sphere starts one radius beyond the look
    // point, with its surface touching it.
    Vec3 origin = cameraTarget + cameraDir * r;
    auto* physics = Physics();
    if (physics) {
        std::array<engine::Collider*, 16> inside{};
        const int count = physics->OverlapSphere(origin, r, inside);
        const std::string ignoreTag = IgnoreTag();
        const std::string transparentTag = TransparentTag();
        bool startsInSolid = false;
        // Triggers, ignored and see-through objects around the start do not matter; only a solid
        // one forces the ray, because the sweep would skip a solid it starts in.
        for (int i = 0; i < count; ++i)
            if (inside[static_cast<std::size_t>(i)] &&
                GetCollisionClass(*inside[static_cast<std::size_t>(i)], ignoreTag, transparentTag) ==
                    CollisionClass::Collision)
                startsInSolid = true;
        if (startsInSolid) {
            origin += cameraDir * r;
            hits = physics->RaycastAll(origin, -cameraDir, tol + (distance - r));
        } else {
            // The engine's sweep answers the nearest hit; sweeping on past each one collects them all
            // (a sweep skips what it starts in), solid ones included: a see-through object behind the
            // first wall still fades, as with the plain ray.
            const float reach = r + distance;
            float travelled = 0;
            for (int i = 0; i < MaxSweeps && travelled < reach; ++i) {
                RaycastHit hit;
                if (!physics->SphereCast(origin - cameraDir * travelled, r, -cameraDir, hit, reach - travelled)) break;
                // Each sweep measures from its own start, so the way already travelled is added to
                // keep all hits on one scale for the sort. A hit at 1.5 moves the next start to
                // 1.51; one found 0.7 further on is stored as 2.21.
                hit.Distance += travelled;
                hits.push_back(hit);
                travelled = hit.Distance + 0.01f;
            }
        }
    }
    return Clamp(WalkHits(hits, distance, tol), min, distance);
}

float VolumetricCollision::Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) {
    const float tol = config->GetFloat("RaycastTolerance");
    const float min = config->GetFloat("MinDistance");
    const engine::Vec2 cone = config->GetVector2("ConeRadius");
    const float n = config->GetFloat("ConeSegments");
    const Vec3 camPos = cameraTarget - cameraDir * distance;
    const Vec3 side = glm::cross(cameraDir, engine::VecUp);
    // Added to the first four rays as the solver has always done: world left, forward, right, back.
    static constexpr Vec3 Skew[4] = {{-1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, -1}};
    Vec3 last(0);
    // There are only ten rays, whatever the preset asks.
    for (int i = 0; i < maxRays && static_cast<float>(i) < n; ++i) {
        // Turns the ray's offset around the view axis: with 8 segments, ray 2 lies at 90 degrees.
        // `cone.x` scales the ring of starts and `cone.y` the ring of ends.
        const engine::Quat rot = engine::AngleAxis(static_cast<float>(i) / n * 360.0f, cameraDir);
        const Vec3 start = cameraTarget + rot * (side * cone.x);
        const Vec3 end = camPos + rot * (side * cone.y);
        last = end - start;
        rays[static_cast<std::size_t>(i)].Origin = start;
        if (i < 4) {
            const Vec3 skewed = (end - start) + Skew[i];
            const float length = glm::length(skewed);
            rays[static_cast<std::size_t>(i)].Direction = length > 0 ? skewed / length : Vec3(0);
        }
    }
    // Before the skew the rays are one vector turned about the view axis, so they are equally long
    // and the last one's length serves for all.
    const float length = n > 0 ? glm::length(last) : 0;
    hits.clear();
    if (auto* physics = Physics()) {
        for (const Ray& ray : rays) {
            const int count = physics->RaycastNonAlloc(ray.Origin, ray.Direction, currentHits, tol + length);
            hits.insert(hits.end(), currentHits.begin(), currentHits.begin() + count);
        }
    }
    return Clamp(WalkHits(hits, distance, tol, offset), min, distance);
}

float TargetCollision::CalculateTarget(Vec3 targetHead, Vec3 cameraTarget) {
    const std::string ignoreTag = config->GetString(Ignorecollisiontag).value_or("");
    const std::string transparentTag = config->GetString(Transparentcollisiontag).value_or("");
    const float r = config->GetFloat(Targetsphereradius);
    const Vec3 way = cameraTarget - targetHead;
    const float span = glm::length(way);
    const Vec3 u = span > 0 ? way / span : Vec3(0);
    hits.clear();
    auto* physics = engine::World::Current().Service<engine::PhysicsWorld>();
    if (!physics) return 1;
    // The reach is the radius + 1 whatever the distance between the points, as it has always been.
    const int count = physics->RaycastNonAlloc(targetHead, u, currentHits, r + glm::length(u));
    hits.assign(currentHits.begin(), currentHits.begin() + count);
    std::sort(hits.begin(), hits.end(), RayHitComparer{});
    for (const RaycastHit& hit : hits) {
        if (!hit.Collider || ViewCollision::GetCollisionClass(*hit.Collider, ignoreTag, transparentTag) !=
                                 ViewCollision::CollisionClass::Collision)
            continue;
        // With 1 m between the points and a radius of 0.2, a hit at 0.7 gives 0.5. A hit closer
        // than the radius gives 0, and one far enough beyond the look point gives 1.
        return std::clamp((hit.Distance - r) / span, 0.0f, 1.0f);
    }
    return 1;
}

}  // namespace game::camera
