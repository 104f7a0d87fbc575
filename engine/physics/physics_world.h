#pragma once
// PhysicsWorld: the rigid-body simulation of one World. Make one after the World and keep it as
// long: it offers itself as world.Service<PhysicsWorld>() and steps in Phase::Solve, inside every
// 0.02 s physics step after the components' OnStep.
//
// Each solve: body poses written since the last one are taken as teleports, queued forces and drag
// are applied, Bullet steps once, wheels run, limbs standing off their joints by more than 2 cm
// are moved back, poses are written back to the objects (parents first), and then contacts and triggers are delivered
// to both sides, outside the solver, so that handlers may set velocities, deactivate objects or spawn new ones.
//
// Queries take a layer mask (Layers::DefaultQuery() by default) and hit triggers unless told not
// to. A ray skips colliders that contain its origin; a zero direction, a non-finite input or a
// negative length hits nothing; the direction need not be normalised. Every hit names the
// collider itself, whose object may be a child of the body's. Moved bodies show in queries at once;
// static colliders moved by transform show within a few steps, or at once after SyncTransforms().

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/object.h"
#include "engine/math/types.h"
#include "engine/physics/layers.h"

namespace engine {

class World;
class SceneObject;
class Collider;
class Rigidbody;
class Joint;
class WheelCollider;

struct RaycastHit {
    Collider* Collider = nullptr;
    Rigidbody* Body = nullptr;      ///< The body the collider moves with, if any.
    SceneObject* Object = nullptr;  ///< The collider's own object.
    Vec3 Point{0};
    Vec3 Normal{0};
    float Distance = 0;  ///< Metres from the origin along the normalised direction.
    bool IsTrigger = false;
};

enum class QueryTriggers : std::uint8_t { Hit, Ignore };

class PhysicsWorld final : public Object {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    Vec3 Gravity() const;
    void SetGravity(Vec3 gravity);
    CollisionMatrix& Matrix() { return matrix; }
    const CollisionMatrix& Matrix() const { return matrix; }
    /// Changes one pair of the matrix; pairs already touching are dropped at once.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);

    // Queries
    bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = Unlimited,
                 LayerMask mask = Layers::DefaultQuery(), QueryTriggers triggers = QueryTriggers::Hit);
    /// Every collider on the ray once, unsorted.
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = Unlimited,
                                       LayerMask mask = Layers::DefaultQuery(),
                                       QueryTriggers triggers = QueryTriggers::Hit);
    /// The same into the caller's buffer; returns how many were written (at most out.size()).
    int RaycastNonAlloc(Vec3 origin, Vec3 direction, std::span<RaycastHit> out, float maxDistance = Unlimited,
                        LayerMask mask = Layers::DefaultQuery(), QueryTriggers triggers = QueryTriggers::Hit);
    bool Linecast(Vec3 from, Vec3 to, RaycastHit& hit, LayerMask mask = Layers::DefaultQuery(),
                  QueryTriggers triggers = QueryTriggers::Hit);
    /// A sphere swept along the direction; colliders it starts in are skipped.
    bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance = Unlimited,
                    LayerMask mask = Layers::DefaultQuery(), QueryTriggers triggers = QueryTriggers::Hit);
    /// Overlaps write colliders into `out` and return how many (at most out.size()).
    int OverlapSphere(Vec3 centre, float radius, std::span<Collider*> out, LayerMask mask = Layers::DefaultQuery(),
                      QueryTriggers triggers = QueryTriggers::Hit);
    int OverlapBox(Vec3 centre, Vec3 halfExtents, Quat rotation, std::span<Collider*> out,
                   LayerMask mask = Layers::DefaultQuery(), QueryTriggers triggers = QueryTriggers::Hit);
    /// A capsule between the centres of its two end spheres.
    int OverlapCapsule(Vec3 point0, Vec3 point1, float radius, std::span<Collider*> out,
                       LayerMask mask = Layers::DefaultQuery(), QueryTriggers triggers = QueryTriggers::Hit);

    /// Makes static colliders moved by transform visible to queries now. Without it, a static
    /// collider's first move shows within 8 steps; later moves show at the next step.
    void SyncTransforms();
    /// Raises OnTriggerEnter on the trigger's object with `other`, as if it had just entered.
    void RaiseTriggerEnter(Collider& trigger, Collider& other);

    /// Where drawing is between the last step (0) and the next (1).
    float InterpolationAlpha() const;
    /// A hash of every body's pose and velocities, for determinism tests.
    std::uint64_t StateHash() const;
    int BodyCount() const;
    /// Blocks Bullet's pooled heap has taken from the system in this process so far; a steady
    /// step adds none, as Bullet's own frees are handed out again.
    static std::uint64_t LibraryAllocations();
    int ColliderCount() const;
    std::uint64_t StepCount() const { return steps; }

    struct Impl;
    Impl& Internals() { return *impl; }

private:
    friend class Collider;
    friend class Rigidbody;
    friend class Joint;
    friend class WheelCollider;

    void Solve();

    World* world;
    CollisionMatrix matrix;
    std::unique_ptr<Impl> impl;
    std::uint64_t steps = 0;
};

}  // namespace engine
