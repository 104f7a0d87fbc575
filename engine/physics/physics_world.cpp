// The physics world's life, its pair filter and the registration of bodies, colliders and joints.

#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/physics/bullet_private.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

using detail::Proxy;

namespace {

// Sets up a Bullet world for one scene world, decides which pairs of objects may meet, and takes
// everything apart at the end. Bullet asks the pair filter about new overlaps; it finds collider
// and body through the user pointer, and IgnoreLayerCollision puts the existing pairs to the same
// test. The constructor hooks the solve and the shifting of drawn poses into the scene world's
// phases. The destructor clears the native records, since bodies and colliders may live longer
// than the simulation.
const Proxy* ProxyOf(const btBroadphaseProxy* proxy) {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return static_cast<const Proxy*>(object->getUserPointer());
}

int LayerOf(const Proxy& p) {
    // The collider's own layer comes first, so a trigger below a body is filtered by its own
    // object's layer and not by the body's. With neither set, layer 0 is used.
    if (p.collider) return p.collider->Owner().Layer();
    return p.body ? p.body->Owner().Layer() : 0;
}

}  // namespace

// Installed at start-up, before any world makes a Bullet object; a block from before is plain
// malloc and is told apart when freed.
struct PoolLibraryAllocations {
    PoolLibraryAllocations() { btAlignedAllocSetCustom(detail::LibraryAlloc, detail::LibraryFree); }
};
const PoolLibraryAllocations poolLibraryAllocations;

std::uint64_t PhysicsWorld::LibraryAllocations() { return detail::LibraryBlocksFromSystem(); }

PhysicsWorld::Impl::Impl(PhysicsWorld& ownerWorld, World& theWorld) : owner(&ownerWorld), world(&theWorld) {
    dynamics.setGravity(btVector3(0, -9.81, 0));
    dynamics.getPairCache()->setOverlapFilterCallback(this);
    // Resting scenery keeps its bounds; whatever we move gets updateSingleAabb.
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.getSolverInfo().m_numIterations = 10;
    // This callback is one global for the whole process, so several physics worlds share it.
    gContactAddedCallback = detail::AdjustGroundContact;

    // These are starting capacities, not limits; they spare the first steps from growing the lists
    // bit by bit.
    pairs.reserve(256);
    previous.reserve(256);
    manifoldKeys.reserve(256);
    limbs.reserve(64);
    events.reserve(256);
}

PhysicsWorld::Impl::~Impl() = default;

// Works the same whichever way round the two proxies come. An object without a record is let
// through, and a body never meets its own triggers.
bool PhysicsWorld::Impl::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const Proxy* a = ProxyOf(proxy0);
    const Proxy* b = ProxyOf(proxy1);
    if (!a || !b) return true;
    if (!owner->matrix.Collides(LayerOf(*a), LayerOf(*b))) return false;
    if (a->body && a->body == b->body) return false;
    // Two pieces of scenery never meet; triggers see them.
    if (!a->body && !b->body && !a->trigger && !b->trigger) return false;
    // A kinematic hand below a moving character is skipped, while two nested bodies that are both
    // non-kinematic go on to collide.
    if (a->body && b->body && a->body != b->body) {
        // A kinematic body nested under another follows it without touching it.
        const bool nested =
            a->body->Owner().IsDescendantOf(b->body->Owner()) || b->body->Owner().IsDescendantOf(a->body->Owner());
        if (nested && (a->body->IsKinematic() || b->body->IsKinematic())) return false;
    }
    return true;
}

// Both phase callbacks hold this pointer, and the destructor calls back into the scene world,
// which must therefore still exist at that time.
PhysicsWorld::PhysicsWorld(World& theWorld) : world(&theWorld), impl(std::make_unique<Impl>(*this, theWorld)) {
    theWorld.Provide<PhysicsWorld>(*this);
    theWorld.AddPhase(Phase::Solve, *this, [this] { Solve(); });
    theWorld.AddPhase(Phase::AfterSteps, *this, [this] { impl->ShiftDrawnPoses(); });
}

PhysicsWorld::~PhysicsWorld() {
    world->Withdraw<PhysicsWorld>(*this);
    // Objects outlive us: cut them loose so that their later OnDisable has nothing to undo.
    for (auto* joint : impl->joints) {
        // Joints go first, because their constraints refer to bodies that are removed further
        // down.
        auto& n = *joint->Native();
        if (n.constraint) impl->ReleaseJoint(n);
        n.constraint.reset();
        n.registered = false;
    }
    // May run twice on one collider, as an attached one can also be waiting in the dirty list; the
    // second time there is no object left to release.
    auto cut = [this](Collider* c) {
        auto& n = *c->Native();
        if (n.standalone) {
            impl->RemoveObject(*n.standalone);
            impl->objectPool.Release(n.standalone);
        }
        n.standalone = nullptr;
        n.registered = false;
        n.body = nullptr;
        n.inCompound = false;
    };
    for (auto* body : impl->bodies) {
        auto& n = *body->Native();
        if (n.vehicle) impl->dynamics.removeAction(n.vehicle.get());
        n.vehicle.reset();
        if (n.inWorld) impl->dynamics.removeRigidBody(n.body.get());
        n.inWorld = false;
        n.registered = false;
        for (auto* c : n.solids) cut(c);
        for (auto* c : n.triggers) cut(c);
        for (auto* w : n.wheels) w->body = nullptr;
        body->Owner().ClearDrawShift();
        n.solids.clear();
        n.triggers.clear();
        n.wheels.clear();
    }
    for (auto* c : impl->statics) cut(c);
    for (auto* c : impl->dirty) cut(c);
    // Walks backwards, because each removal shortens the array.
    for (int i = impl->dynamics.getNumCollisionObjects() - 1; i >= 0; --i)
        impl->dynamics.removeCollisionObject(impl->dynamics.getCollisionObjectArray()[i]);
    MarkDestroyed();
}

Vec3 PhysicsWorld::Gravity() const { return detail::FromBt(impl->dynamics.getGravity()); }
void PhysicsWorld::SetGravity(Vec3 gravity) {
    // Refused before it reaches Bullet, where it would spread into the velocities; the old gravity
    // stays in force.
    if (!detail::Finite(gravity)) {
        log::Warn("PhysicsWorld: refused a non-finite gravity");
        return;
    }
    impl->dynamics.setGravity(detail::ToBt(gravity));
    for (auto* body : impl->bodies)
        if (body->Native()->inWorld) body->Native()->body->activate(true);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    // The matrix stores what may collide, hence the negation: ignore set to true stores false.
    matrix.Set(a, b, !ignore);
    // Drop pairs that the new matrix forbids; new pairs come with the next broadphase pass.
    auto* cache = impl->dynamics.getPairCache();
    auto& array = cache->getOverlappingPairArray();
    // Removing a pair moves the last one into its slot. Going from the end, that pair has already
    // been tested, so none is passed over.
    for (int i = array.size() - 1; i >= 0; --i) {
        btBroadphasePair& pair = array[i];
        if (!impl->needBroadphaseCollision(pair.m_pProxy0, pair.m_pProxy1))
            cache->removeOverlappingPair(pair.m_pProxy0, pair.m_pProxy1, &impl->dispatcher);
    }
}

float PhysicsWorld::InterpolationAlpha() const {
    const auto& clocks = world->Clocks();
    if (clocks.InStep) return 1;
    // With game time at 1.03 s, the last step at 1.02 s and a step of 0.02 s this gives 0.5. The
    // clamp covers a clock that is behind or more than one step ahead.
    const double alpha = (clocks.GameTime - clocks.FixedTime) / Time::FixedStep;
    return static_cast<float>(std::clamp(alpha, 0.0, 1.0));
}

// Mixes raw bytes in list order, so a difference in the last bit, or in the order of the bodies,
// changes the result. Bodies outside the Bullet world are left out.
std::uint64_t PhysicsWorld::StateHash() const {
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](const void* data, std::size_t size) {
        auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    for (auto* body : impl->bodies) {
        const auto& n = *body->Native();
        if (!n.inWorld) continue;
        const btTransform& t = n.body->getWorldTransform();
        // Three components only: a Bullet vector has a fourth one that is not part of the position
        // and could upset the comparison.
        mix(&t.getOrigin(), sizeof(btScalar) * 3);
        const btQuaternion q = t.getRotation();
        mix(&q, sizeof(btScalar) * 4);
        mix(&n.body->getLinearVelocity(), sizeof(btScalar) * 3);
        mix(&n.body->getAngularVelocity(), sizeof(btScalar) * 3);
    }
    return hash;
}

int PhysicsWorld::BodyCount() const { return static_cast<int>(impl->bodies.size()); }
// Counts registered colliders, including those still waiting to be attached.
int PhysicsWorld::ColliderCount() const { return impl->colliderCount; }

}  // namespace engine
