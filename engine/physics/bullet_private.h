#pragma once
// What the physics folder keeps inside Bullet's objects. Included by this folder's sources only.

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_world.h"

namespace engine {
class Collider;
class Rigidbody;
class Joint;
class WheelCollider;
}  // namespace engine

namespace engine::detail {

inline btVector3 ToBt(Vec3 v) { return btVector3(v.x, v.y, v.z); }
inline Vec3 FromBt(const btVector3& v) {
    return Vec3(static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z()));
}
inline btQuaternion ToBt(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quat FromBt(const btQuaternion& q) {
    return Quat(static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()),
                static_cast<float>(q.z()));
}
inline btTransform ToBt(Vec3 position, Quat rotation) { return btTransform(ToBt(rotation), ToBt(position)); }
inline bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool Finite(Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

/// The user pointer of every Bullet collision object we make.
struct Proxy {
    Collider* collider = nullptr;  // standalone collider; none for a body's compound
    Rigidbody* body = nullptr;     // the body it moves with
    bool trigger = false;
};

struct ColliderNative {
    std::uint64_t serial = 0;
    bool registered = false;
    bool shapeDirty = true;
    bool attachDirty = true;
    bool inDirtyList = false;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::unique_ptr<btTriangleInfoMap> edgeInfo;
    btCollisionObject* standalone = nullptr;  // static scenery and every trigger; from the pool
    Proxy proxy;
    Rigidbody* body = nullptr;  // attached body
    bool inCompound = false;
    int staticIndex = -1;  // slot in the world's list of free standalone colliders
    int moverIndex = -1;   // slot in its list of those that have moved by transform
    std::uint32_t poseVersion = 0xffffffffu;
    int layer = 0;
    btTransform relative = btTransform::getIdentity();  // collider frame in the body's object frame
    float volume = 0;
    Vec3 localCentre{0};  // in the body's object frame
};

struct JointNative;

struct BodyNative {
    std::uint64_t serial = 0;
    bool registered = false;
    bool inWorld = false;
    bool shapeDirty = true;
    bool sleepRequest = false;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    Proxy proxy;
    std::vector<Collider*> solids;    // compound children, in child order
    std::vector<Collider*> triggers;  // standalone triggers that ride along
    std::vector<WheelCollider*> wheels;
    std::unique_ptr<btActionInterface> vehicle;
    Vec3 com{0};  // object axes, metres
    int depth = 0;
    int layer = 0;
    int joints = 0;                     // constraints holding this body
    btScalar ccdThreshold = 0;          // swept collision once a step moves it further (m), 0 for none
    const JointNative* limb = nullptr;  // the limb joint that hangs it from a parent bone, if any
    std::uint32_t poseVersion = 0xffffffffu;
    // Queued forces: linear and angular per mode.
    Vec3 linear[4]{};
    Vec3 angular[4]{};
    bool queued = false;
    // Interpolation and pre-solve state.
    Vec3 previousPosition{0}, currentPosition{0};
    Quat previousRotation = IdentityQuat(), currentRotation = IdentityQuat();
    Vec3 preVelocity{0}, preAngular{0}, preCom{0};
    Vec3 lastFinitePosition{0};
    Quat lastFiniteRotation = IdentityQuat();
};

struct JointNative {
    bool registered = false;
    bool framesTaken = false;
    bool broken = false;
    btTransform frameA = btTransform::getIdentity();  // in the own object's frame
    btTransform frameB = btTransform::getIdentity();  // in the connected object's frame, or world
    std::unique_ptr<btTypedConstraint> constraint;
    Rigidbody* a = nullptr;
    Rigidbody* b = nullptr;
    btVector3 pivotA{0, 0, 0}, pivotB{0, 0, 0};  // in each body's centre-of-mass frame
};

/// Collision objects of static scenery side by side in memory: Bullet walks every object several
/// times a step, and thousands of scattered ones cost a cache miss each.
class CollisionObjectPool {
public:
    btCollisionObject* Make() {
        if (free.empty()) Grow();
        void* slot = free.back();
        free.pop_back();
        return new (slot) btCollisionObject();
    }
    void Release(btCollisionObject* object) {
        object->~btCollisionObject();
        free.push_back(object);
    }

private:
    struct alignas(16) Slot {
        unsigned char bytes[sizeof(btCollisionObject)];
    };
    static constexpr int BlockSize = 256;
    void Grow() {
        blocks.push_back(std::make_unique<Slot[]>(BlockSize));
        // Handed out in address order.
        for (int i = BlockSize - 1; i >= 0; --i) free.push_back(&blocks.back()[static_cast<std::size_t>(i)]);
    }
    std::vector<std::unique_ptr<Slot[]>> blocks;
    std::vector<void*> free;
};

/// Bullet's world with one change to its integration: jointed bodies (ragdoll bones) are not
/// clamped by swept collision. The clamp stops a fast limb where its swept sphere first touches
/// anything, the parent bone moves on, and the joint is pulled apart by up to a step's travel;
/// the predictive contacts Bullet makes for the same bodies before the solve already keep them
/// out of the ground.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

private:
    void integrateTransforms(btScalar timeStep) override;
};

/// The physics world's write access to a Contact's points.
struct ContactWriter {
    static void Add(Contact& c, const ContactPoint& point) {
        if (c.count < Contact::MaxPoints) c.points[static_cast<std::size_t>(c.count++)] = point;
    }
    static void Clear(Contact& c) { c.count = 0; }
    static void FlipNormals(Contact& c) {
        for (int i = 0; i < c.count; ++i) c.points[static_cast<std::size_t>(i)].Normal *= -1.0f;
    }
};

/// Bullet's heap (bullet_allocator.cpp), installed before any world is made: freed blocks are
/// kept by size and handed out again. Counts the blocks it had to take from the system.
void* LibraryAlloc(std::size_t size);
void LibraryFree(void* block);
std::uint64_t LibraryBlocksFromSystem();

/// Bullet's contact-added callback for meshes: inner edges, seams between meshes, and shapes
/// pressed through thin ground.
bool AdjustGroundContact(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int part0, int index0,
                         const btCollisionObjectWrapper* wrap1, int part1, int index1);

/// Builds the shape of a collider at its object's current scale; false when it has none.
bool BuildShape(Collider& collider, ColliderNative& native, bool forDynamicBody);
/// World frame of a collider's shape (centre included, scale excluded).
btTransform ColliderWorldFrame(const Collider& collider);
/// Body frame (at the centre of mass) from the object pose.
btTransform BodyFrame(const Rigidbody& body);

}  // namespace engine::detail

namespace engine {

struct PhysicsWorld::Impl final : public btOverlapFilterCallback {
    struct PairRecord {
        std::uint64_t keyA = 0, keyB = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        bool frozen = false;  // a sleeper against scenery or another sleeper
        Contact contact;      // as seen by a
    };
    // One manifold with touching points, before its points are read.
    struct ManifoldKey {
        std::uint64_t keyA = 0, keyB = 0;
        btPersistentManifold* manifold = nullptr;
        int order = 0;  // Bullet's manifold index
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool flipped = false;  // a is the manifold's second object
        bool trigger = false;
        bool resting = false;  // neither object moved this step: Bullet left the manifold alone
    };
    struct Event {
        enum Kind : std::uint8_t { Begin, Stay, End, Enter, StayTrigger, Exit } kind;
        Ref<Collider> a, b;
        Contact contact;
    };

    Impl(PhysicsWorld& owner, World& world);
    ~Impl() override;
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

    // Structure (physics_world.cpp)
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void MarkDirty(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void AddJoint(Joint& joint);
    void ReleaseJoint(detail::JointNative& joint);
    void RemoveJoint(Joint& joint);
    void AddWheel(WheelCollider& wheel);
    void RemoveWheel(WheelCollider& wheel);
    void AddBodyToWorld(Rigidbody& body);
    void RemoveBodyFromWorld(Rigidbody& body);
    void Detach(Collider& collider);
    void Attach(Collider& collider);
    Rigidbody* FindBodyFor(const Collider& collider) const;
    void AddScenery(btCollisionObject& object);
    void RemoveObject(btCollisionObject& object);
    void SortBodies();

    // The solve (physics_sync.cpp)
    void Resolve();
    void RebuildBody(Rigidbody& body);
    void ApplyMassProperties(Rigidbody& body);
    void SyncBodiesIn();
    void SyncStaticsIn(bool all);
    bool SyncStatic(Collider& collider);
    void ApplyQueuedForces(float dt);
    void BuildJoints();
    void WriteBack(float alpha);
    void RecordVersions();
    void CheckBrokenJoints();
    void ProjectLimbs();

    /// Gives every dynamic body's object its drawing shift for the frame (physics_drawing.cpp).
    void ShiftDrawnPoses();

    // Events (physics_events.cpp)
    void CollectPairs();
    void ReadManifold(const ManifoldKey& key, PairRecord& into) const;
    void DeliverEvents();
    void PurgePairs(const Collider& collider);
    Collider* ColliderOf(const btCollisionObject* object, int childIndex) const;

    PhysicsWorld* owner;
    World* world;
    detail::CollisionObjectPool objectPool;  // outlives the Bullet world below
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    detail::DynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<Collider*> dirty;
    // Standalone colliders with no body. Most never move, so each step looks at a slice of them;
    // one seen moving joins `movers`, which are looked at every step.
    std::vector<Collider*> statics;
    // Beside each of them, what its last look saw, so that a look at a resting one reads only its
    // object and not the collider and its Bullet side as well (three cache misses of 3,000 a step).
    struct StaticWatch {
        const SceneObject* object = nullptr;
        std::uint32_t poseVersion = 0;
        int layer = 0;
    };
    std::vector<StaticWatch> staticWatch;
    std::vector<Collider*> movers;
    std::size_t staticCursor = 0;

    std::vector<Rigidbody*> bodies;  // parents before children
    bool bodiesUnsorted = false;
    std::vector<Joint*> joints;
    std::vector<Joint*> limbs;  // built limb joints between two bodies, parent bones first
    bool limbsChanged = false;
    std::vector<PairRecord> pairs, previous;
    std::vector<ManifoldKey> manifoldKeys;
    std::vector<Event> events;
    std::uint64_t nextSerial = 1;
    int colliderCount = 0;
    bool inSolve = false;
};

}  // namespace engine
