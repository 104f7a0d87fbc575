// Rays, sweeps and overlaps. Every collider gives at most one hit, naming the collider itself.

#include <algorithm>
#include <glm/gtx/quaternion.hpp>

#include "engine/physics/bullet_private.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

namespace {

constexpr float LongestQuery = 100000;  // m: what "unlimited" means

// Shared by the ray, sweep and overlap callbacks. Passes turns down a null collider first, so
// ColliderOf's result can be handed over unchecked.
struct Filter {
    LayerMask mask;
    bool triggers;
    bool Passes(const Collider* c) const {
        return c && Layers::Contains(mask, c->Owner().Layer()) && (triggers || !c->IsTrigger());
    }
};

// The child index Bullet reports for compounds sits in the local shape info.
int ChildOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : 0; }

// Turns a direction of whatever length into a unit vector plus a reach in metres: (0, 0, 2) with
// maxDistance 5 gives (0, 0, 1) and 5, not 10. On false, unit and length stay unwritten, so
// callers must return at once.
bool PrepareDirection(Vec3 direction, float maxDistance, Vec3& unit, float& length) {
    // NaN needs its own test, because NaN <= 0 is false and would slip through.
    if (!detail::Finite(direction) || std::isnan(maxDistance) || maxDistance <= 0) return false;
    const float d = glm::length(direction);
    if (!(d > 0)) return false;
    unit = direction / d;
    // An infinite maxDistance ends up as 100000 here, which keeps the end point and the
    // fraction-to-distance products finite.
    length = std::min(maxDistance, LongestQuery);
    return true;
}

RaycastHit MakeHit(Collider* c, Vec3 point, Vec3 normal, float distance) {
    RaycastHit hit;
    hit.Collider = c;
    hit.Body = c->AttachedRigidbody();
    hit.Object = &c->Owner();
    hit.Point = point;
    // A zero normal stays zero instead of becoming NaN through the division.
    const float n = glm::length(normal);
    hit.Normal = n > 0 ? normal / n : Vec3(0);
    hit.Distance = distance;
    hit.IsTrigger = c->IsTrigger();
    return hit;
}

// Keeps the nearest hit of each collider; stops growing at `capacity`.
struct HitList {
    RaycastHit* out;
    int capacity;
    int count = 0;
    bool nearestOnly;
    // The search for a known collider comes before the capacity test, so a full list can still
    // improve its entries. With capacity 2, the reports A at 5, B at 3, A at 2, C at 1 leave A at
    // 2 and B at 3; C is dropped, so what a full list holds depends on the order of reports.
    void Add(const RaycastHit& hit) {
        for (int i = 0; i < count; ++i)
            if (out[i].Collider == hit.Collider) {
                if (hit.Distance < out[i].Distance) out[i] = hit;
                return;
            }
        if (nearestOnly) {
            if (count == 0 || hit.Distance < out[0].Distance) out[0] = hit;
            count = 1;
            return;
        }
        if (count < capacity) out[count++] = hit;
    }
};

// Bullet calls addSingleResult for each candidate and goes on with the fraction it returns as the
// ray's remaining reach. The HitList is held by reference and must outlive the cast.
struct RayCallback final : btCollisionWorld::RayResultCallback {
    const PhysicsWorld::Impl& world;
    Filter filter;
    Vec3 origin, unit;
    float length;
    HitList& hits;
    RayCallback(const PhysicsWorld::Impl& w, Filter f, Vec3 o, Vec3 u, float l, HitList& h)
        : world(w), filter(f), origin(o), unit(u), length(l), hits(h) {}
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = world.ColliderOf(r.m_collisionObject, ChildOf(r.m_localShapeInfo));
        // Returning the fraction unchanged keeps a filtered collider from shortening the ray and
        // hiding what lies behind it.
        if (!filter.Passes(c)) return m_closestHitFraction;
        // Fractions run from 0 to 1 along the ray: 0.25 of a 20 m ray is 5 m.
        const float distance = static_cast<float>(r.m_hitFraction) * length;
        // A collider holding the origin is not hit.
        if (distance <= 1e-6f && glm::distance(c->ClosestPoint(origin), origin) < 1e-5f) return m_closestHitFraction;
        Vec3 normal = FromBt(r.m_hitNormalLocal);
        if (!normalInWorldSpace)
            normal = FromBt(r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        hits.Add(MakeHit(c, origin + unit * distance, normal, distance));
        m_collisionObject = r.m_collisionObject;
        // Only a nearest-hit query shortens the ray. When collecting all colliders the fraction
        // stays at its start value, so farther ones are still reported.
        if (hits.nearestOnly) m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
};

// Keeps a single hit. Each accepted one pulls in m_closestHitFraction, so Bullet reports nothing
// farther afterwards and best can be overwritten without comparing distances.
struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorld::Impl& world;
    Filter filter;
    Vec3 origin, unit;
    float length;
    RaycastHit best;
    bool found = false;
    SweepCallback(const PhysicsWorld::Impl& w, Filter f, Vec3 o, Vec3 u, float l)
        : world(w), filter(f), origin(o), unit(u), length(l) {}
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        Collider* c = world.ColliderOf(r.m_hitCollisionObject, ChildOf(r.m_localShapeInfo));
        // A fraction of zero means the shape already touches this collider at its start; it is
        // passed over and the sweep can still find one further on.
        if (!filter.Passes(c) || r.m_hitFraction <= 0) return m_closestHitFraction;
        const float distance = static_cast<float>(r.m_hitFraction) * length;
        Vec3 normal = FromBt(r.m_hitNormalLocal);
        if (!normalInWorldSpace)
            normal = FromBt(r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        // Despite its name, m_hitPointLocal holds a world-space point. The distance is the travel
        // of the sphere's centre: a 0.5 m sphere sent straight at a wall 5 m away reports 4.5.
        best = MakeHit(c, FromBt(r.m_hitPointLocal), normal, distance);
        found = true;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld::Impl& world;
    const btCollisionObject* probe;
    Filter filter;
    std::span<Collider*> out;
    int count = 0;
    OverlapCallback(const PhysicsWorld::Impl& w, const btCollisionObject* p, Filter f, std::span<Collider*> o)
        : world(w), probe(p), filter(f), out(o) {}
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also reports points that are close but still apart, with a positive distance.
        // Exactly zero counts as overlapping.
        if (cp.getDistance() > 0) return 0;
        // The probe can arrive on either side of the pair, and the child index must come from the
        // same side as the other object.
        const bool firstIsProbe = w0->getCollisionObject() == probe;
        const btCollisionObject* other = firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = world.ColliderOf(other, firstIsProbe ? index1 : index0);
        if (!filter.Passes(c)) return 0;
        // One collider can give many contact points, a mesh for instance one per triangle, yet
        // takes one slot.
        for (int i = 0; i < count; ++i)
            if (out[static_cast<std::size_t>(i)] == c) return 0;
        if (count < int(out.size())) out[static_cast<std::size_t>(count++)] = c;
        return 0;
    }
};

}  // namespace

// The one-element span selects the nearest-hit mode of RaycastNonAlloc. On a miss, hit keeps its
// old contents.
bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                           QueryTriggers triggers) {
    return RaycastNonAlloc(origin, direction, std::span<RaycastHit>(&hit, 1), maxDistance, mask, triggers) > 0 && true;
}

int PhysicsWorld::RaycastNonAlloc(Vec3 origin, Vec3 direction, std::span<RaycastHit> out, float maxDistance,
                                  LayerMask mask, QueryTriggers triggers) {
    Vec3 unit;
    float length;
    if (out.empty() || !detail::Finite(origin) || !PrepareDirection(direction, maxDistance, unit, length)) return 0;
    // Reached only with valid input, and before the world is tested; the sweep and the overlaps
    // keep the same order.
    impl->Resolve();
    impl->SyncBodiesIn();
    // A single slot means the nearest hit; more slots mean every collider once, unsorted.
    HitList hits{out.data(), int(out.size()), 0, out.size() == 1};
    RayCallback callback(*impl, Filter{mask, triggers == QueryTriggers::Hit}, origin, unit, length, hits);
    impl->dynamics.rayTest(ToBt(origin), ToBt(origin + unit * length), callback);
    return hits.count;
}

// A full buffer can't be told from a cut-off one, so the cast is repeated with four times the room
// until a slot stays free: exactly 64 hits cost a second cast with 256. Starting above one slot
// also keeps it out of nearest-hit mode. The result is unsorted.
std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                                 QueryTriggers triggers) {
    std::vector<RaycastHit> out(64);
    for (;;) {
        const int n = RaycastNonAlloc(origin, direction, out, maxDistance, mask, triggers);
        if (n < int(out.size())) {
            out.resize(static_cast<std::size_t>(n));
            return out;
        }
        out.resize(out.size() * 4);
    }
}

// Equal end points give a zero length, which PrepareDirection refuses, so the result is false.
bool PhysicsWorld::Linecast(Vec3 from, Vec3 to, RaycastHit& hit, LayerMask mask, QueryTriggers triggers) {
    return Raycast(from, to - from, hit, glm::length(to - from), mask, triggers);
}

bool PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                              LayerMask mask, QueryTriggers triggers) {
    Vec3 unit;
    float length;
    // Written as !(radius > 0) so that NaN fails too; isfinite then stops infinity.
    if (!detail::Finite(origin) || !(radius > 0) || !std::isfinite(radius) ||
        !PrepareDirection(direction, maxDistance, unit, length))
        return false;
    impl->Resolve();
    impl->SyncBodiesIn();
    btSphereShape sphere(radius);
    SweepCallback callback(*impl, Filter{mask, triggers == QueryTriggers::Hit}, origin, unit, length);
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + unit * length));
    impl->dynamics.convexSweepTest(&sphere, from, to, callback);
    if (callback.found) hit = callback.best;
    return callback.found;
}

namespace {

// The probe is never added to the world; contactTest takes it as a loose object, and the callback
// recognises it by its address. The shape belongs to the caller and must live through the call. A
// result equal to out.size() may mean that more colliders overlap.
int Overlap(PhysicsWorld::Impl& impl, btCollisionShape& shape, const btTransform& pose, std::span<Collider*> out,
            LayerMask mask, QueryTriggers triggers) {
    if (out.empty()) return 0;
    impl.Resolve();
    impl.SyncBodiesIn();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCallback callback(impl, &probe, Filter{mask, triggers == QueryTriggers::Hit}, out);
    impl.dynamics.contactTest(&probe, callback);
    return callback.count;
}

}  // namespace

int PhysicsWorld::OverlapSphere(Vec3 centre, float radius, std::span<Collider*> out, LayerMask mask,
                                QueryTriggers triggers) {
    if (!detail::Finite(centre) || !(radius > 0) || !std::isfinite(radius)) return 0;
    btSphereShape sphere(radius);
    return Overlap(*impl, sphere, btTransform(btQuaternion::getIdentity(), ToBt(centre)), out, mask, triggers);
}

int PhysicsWorld::OverlapBox(Vec3 centre, Vec3 halfExtents, Quat rotation, std::span<Collider*> out, LayerMask mask,
                             QueryTriggers triggers) {
    if (!detail::Finite(centre) || !detail::Finite(halfExtents) || !detail::Finite(rotation)) return 0;
    // Negative extents are mirrored and flat ones get a minimum thickness, so the margin below is
    // above zero.
    const Vec3 h = glm::max(glm::abs(halfExtents), Vec3(1e-4f));
    btBoxShape box(ToBt(h));
    // The margin lies inside the box and must stay smaller than its thinnest half extent: 0.1
    // gives 0.02, while 0.2 and more give 0.04.
    box.setMargin(std::min(0.04f, std::min({h.x, h.y, h.z}) * 0.2f));
    return Overlap(*impl, box, detail::ToBt(centre, glm::normalize(rotation)), out, mask, triggers);
}

int PhysicsWorld::OverlapCapsule(Vec3 point0, Vec3 point1, float radius, std::span<Collider*> out, LayerMask mask,
                                 QueryTriggers triggers) {
    if (!detail::Finite(point0) || !detail::Finite(point1) || !(radius > 0) || !std::isfinite(radius)) return 0;
    const Vec3 axis = point1 - point0;
    const float length = glm::length(axis);
    // Coinciding points have no axis to divide by, and the capsule is then just a sphere.
    if (length < 1e-6f) return OverlapSphere(point0, radius, out, mask, triggers);
    // Bullet's capsule height runs between the cap centres, so point0 and point1 are those
    // centres: 2 m apart with radius 0.5 makes 3 m overall.
    btCapsuleShape capsule(radius, length);
    const Quat rotation = glm::rotation(VecUp, axis / length);
    return Overlap(*impl, capsule, detail::ToBt((point0 + point1) * 0.5f, rotation), out, mask, triggers);
}

}  // namespace engine
