// The physics world's life, its pair filter and the registration of bodies, colliders and joints.

#include "engine/physics/physics_world.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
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

// Seams between separate meshes are outer edges to each mesh, so the edge map cannot help there:
// a contact on such an edge whose normal leans only a little off the face comes from a shape
// crossing onto a neighbouring, level tile. Real steps lean the normal much further.
constexpr btScalar SeamCosine = 0.9;  // about 25 degrees

void FlattenSeamContact(btManifoldPoint& point, const btCollisionObjectWrapper* triangleWrap, bool triangleIsB) {
    const auto* triangle = static_cast<const btTriangleShape*>(triangleWrap->getCollisionShape());
    btVector3 face;
    triangle->calcNormal(face);
    face = triangleWrap->getWorldTransform().getBasis() * face;
    // The manifold's normal points from B to A; we want it out of the triangle.
    btVector3 out = triangleIsB ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
    if (face.dot(out) < 0) face = -face;
    const btScalar cosine = face.dot(out);
    if (cosine >= 1 - 1e-6 || cosine < SeamCosine) return;
    point.m_normalWorldOnB = triangleIsB ? face : -face;
    point.m_positionWorldOnA = point.m_positionWorldOnB + point.m_normalWorldOnB * point.m_distance1;
}

// A thin mesh has no inside: a shape pressed deeper than its own radius would be pushed out of
// the back. When the shape's centre was in front of the face a step ago, the contact keeps
// pushing it out through the front.
void KeepOnFrontSide(btManifoldPoint& point, const btCollisionObjectWrapper* triangleWrap,
                     const btCollisionObjectWrapper* otherWrap, bool triangleIsB) {
    const auto* proxy = static_cast<const Proxy*>(otherWrap->getCollisionObject()->getUserPointer());
    if (!proxy || !proxy->body || proxy->collider) return;
    const auto& body = *proxy->body->Native();
    const auto* triangle = static_cast<const btTriangleShape*>(triangleWrap->getCollisionShape());
    btVector3 face;
    triangle->calcNormal(face);
    face = triangleWrap->getWorldTransform().getBasis() * face;
    const btVector3 onTriangle = triangleWrap->getWorldTransform() * triangle->m_vertices1[0];
    const btVector3 out = triangleIsB ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
    const btVector3 centre = otherWrap->getWorldTransform().getOrigin();
    // Where the shape's centre was a step earlier, carried back by the body's own motion.
    const btTransform now = otherWrap->getCollisionObject()->getWorldTransform();
    const btTransform before = detail::ToBt(body.previousPosition, body.previousRotation);
    const btVector3 earlier = before * (now.inverse() * centre);
    btScalar frontNow = (centre - onTriangle).dot(face);
    if ((earlier - onTriangle).dot(face) < 0) {
        face = -face;  // it came from the back: that is its front
        frontNow = -frontNow;
    }
    if (frontNow >= 0 || out.dot(face) >= 0) return;
    point.m_normalWorldOnB = triangleIsB ? face : -face;
    point.m_distance1 = -(-frontNow + otherWrap->getCollisionShape()->getMargin());
    point.m_positionWorldOnA = point.m_positionWorldOnB + point.m_normalWorldOnB * point.m_distance1;
}

// Bends contact normals on internal triangle edges back to the face (triangle's wrapper first).
bool AdjustEdgeContact(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int part0, int index0,
                       const btCollisionObjectWrapper* wrap1, int part1, int index1) {
    auto isMesh = [](const btCollisionObjectWrapper* w) {
        return w->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE &&
               w->getCollisionObject()->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
    };
    // Only what slides catches on inner edges; a box resting on a vertex would jitter awake.
    auto isRound = [](const btCollisionObjectWrapper* w) {
        const int type = w->getCollisionShape()->getShapeType();
        if (type == CAPSULE_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE) return true;
        const auto* body = btRigidBody::upcast(w->getCollisionObject());
        return body && body->getLinearVelocity().length2() > 0.04;
    };
    if (isMesh(wrap1)) {
        if (isRound(wrap0)) btAdjustInternalEdgeContacts(point, wrap1, wrap0, part1, index1);
        FlattenSeamContact(point, wrap1, true);
        KeepOnFrontSide(point, wrap1, wrap0, true);
    } else if (isMesh(wrap0)) {
        if (isRound(wrap1)) btAdjustInternalEdgeContacts(point, wrap0, wrap1, part0, index0);
        FlattenSeamContact(point, wrap0, false);
        KeepOnFrontSide(point, wrap0, wrap1, false);
    }
    return false;
}

std::uint64_t libraryAllocations = 0;
void* CountedAlloc(std::size_t size) {
    ++libraryAllocations;
    return std::malloc(size);
}
void CountedFree(void* block) { std::free(block); }

const Proxy* ProxyOf(const btBroadphaseProxy* proxy) {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return static_cast<const Proxy*>(object->getUserPointer());
}

int LayerOf(const Proxy& p) {
    if (p.collider) return p.collider->Owner().Layer();
    return p.body ? p.body->Owner().Layer() : 0;
}

}  // namespace

// Installed at start-up, before any world makes a Bullet object; both ends are plain malloc and
// free, so a block from before would stay valid anyway.
struct CountLibraryAllocations {
    CountLibraryAllocations() { btAlignedAllocSetCustom(CountedAlloc, CountedFree); }
};
const CountLibraryAllocations countLibraryAllocations;

std::uint64_t PhysicsWorld::LibraryAllocations() { return libraryAllocations; }

PhysicsWorld::Impl::Impl(PhysicsWorld& ownerWorld, World& theWorld) : owner(&ownerWorld), world(&theWorld) {
    dynamics.setGravity(btVector3(0, -9.81, 0));
    dynamics.getPairCache()->setOverlapFilterCallback(this);
    // Resting scenery keeps its bounds; whatever we move gets updateSingleAabb.
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.getSolverInfo().m_numIterations = 10;
    gContactAddedCallback = AdjustEdgeContact;

    pairs.reserve(256);
    previous.reserve(256);
    events.reserve(256);
}

PhysicsWorld::Impl::~Impl() = default;

bool PhysicsWorld::Impl::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const Proxy* a = ProxyOf(proxy0);
    const Proxy* b = ProxyOf(proxy1);
    if (!a || !b) return true;
    if (!owner->matrix.Collides(LayerOf(*a), LayerOf(*b))) return false;
    if (a->body && a->body == b->body) return false;
    // Two pieces of scenery never meet; triggers see them.
    if (!a->body && !b->body && !a->trigger && !b->trigger) return false;
    if (a->body && b->body && a->body != b->body) {
        // A kinematic body nested under another follows it without touching it.
        const bool nested =
            a->body->Owner().IsDescendantOf(b->body->Owner()) || b->body->Owner().IsDescendantOf(a->body->Owner());
        if (nested && (a->body->IsKinematic() || b->body->IsKinematic())) return false;
    }
    return true;
}

PhysicsWorld::PhysicsWorld(World& theWorld) : world(&theWorld), impl(std::make_unique<Impl>(*this, theWorld)) {
    theWorld.Provide<PhysicsWorld>(*this);
    theWorld.AddPhase(Phase::Solve, *this, [this] { Solve(); });
}

PhysicsWorld::~PhysicsWorld() {
    world->Withdraw<PhysicsWorld>(*this);
    // Objects outlive us: cut them loose so that their later OnDisable has nothing to undo.
    for (auto* joint : impl->joints) {
        auto& n = *joint->Native();
        if (n.constraint) impl->ReleaseJoint(n);
        n.constraint.reset();
        n.registered = false;
    }
    auto cut = [this](Collider* c) {
        auto& n = *c->Native();
        if (n.standalone) {
            impl->dynamics.removeCollisionObject(n.standalone);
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
        n.solids.clear();
        n.triggers.clear();
        n.wheels.clear();
    }
    for (auto* c : impl->statics) cut(c);
    for (auto* c : impl->dirty) cut(c);
    for (int i = impl->dynamics.getNumCollisionObjects() - 1; i >= 0; --i)
        impl->dynamics.removeCollisionObject(impl->dynamics.getCollisionObjectArray()[i]);
    MarkDestroyed();
}

Vec3 PhysicsWorld::Gravity() const { return detail::FromBt(impl->dynamics.getGravity()); }
void PhysicsWorld::SetGravity(Vec3 gravity) {
    if (!detail::Finite(gravity)) {
        log::Warn("PhysicsWorld: refused a non-finite gravity");
        return;
    }
    impl->dynamics.setGravity(detail::ToBt(gravity));
    for (auto* body : impl->bodies)
        if (body->Native()->inWorld) body->Native()->body->activate(true);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    matrix.Set(a, b, !ignore);
    // Drop pairs that the new matrix forbids; new pairs come with the next broadphase pass.
    auto* cache = impl->dynamics.getPairCache();
    auto& array = cache->getOverlappingPairArray();
    for (int i = array.size() - 1; i >= 0; --i) {
        btBroadphasePair& pair = array[i];
        if (!impl->needBroadphaseCollision(pair.m_pProxy0, pair.m_pProxy1))
            cache->removeOverlappingPair(pair.m_pProxy0, pair.m_pProxy1, &impl->dispatcher);
    }
}

float PhysicsWorld::InterpolationAlpha() const {
    const auto& clocks = world->Clocks();
    if (clocks.InStep) return 1;
    const double alpha = (clocks.GameTime - clocks.FixedTime) / Time::FixedStep;
    return static_cast<float>(std::clamp(alpha, 0.0, 1.0));
}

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
        mix(&t.getOrigin(), sizeof(btScalar) * 3);
        const btQuaternion q = t.getRotation();
        mix(&q, sizeof(btScalar) * 4);
        mix(&n.body->getLinearVelocity(), sizeof(btScalar) * 3);
        mix(&n.body->getAngularVelocity(), sizeof(btScalar) * 3);
    }
    return hash;
}

int PhysicsWorld::BodyCount() const { return static_cast<int>(impl->bodies.size()); }
int PhysicsWorld::ColliderCount() const { return impl->colliderCount; }

// ---- registration ----

void PhysicsWorld::Impl::AddCollider(Collider& collider) {
    auto& n = *collider.Native();
    if (n.registered) return;
    n.registered = true;
    n.serial = nextSerial++;
    n.attachDirty = true;
    ++colliderCount;
    MarkDirty(collider);
}

void PhysicsWorld::Impl::MarkDirty(Collider& collider) {
    auto& n = *collider.Native();
    if (!n.registered || n.inDirtyList) return;
    n.inDirtyList = true;
    dirty.push_back(&collider);
}

void PhysicsWorld::Impl::RemoveCollider(Collider& collider) {
    auto& n = *collider.Native();
    if (!n.registered) return;
    Detach(collider);
    PurgePairs(collider);
    if (n.inDirtyList) {
        dirty.erase(std::find(dirty.begin(), dirty.end(), &collider));
        n.inDirtyList = false;
    }
    n.registered = false;
    --colliderCount;
}

Rigidbody* PhysicsWorld::Impl::FindBodyFor(const Collider& collider) const {
    for (const SceneObject* at = &collider.Owner(); at; at = at->Parent())
        for (auto& component : at->Components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()))
                if (!body->IsDestroyed() && body->Native()->registered) return body;
    return nullptr;
}

void PhysicsWorld::Impl::Detach(Collider& collider) {
    auto& n = *collider.Native();
    if (n.standalone) {
        dynamics.removeCollisionObject(n.standalone);
        objectPool.Release(n.standalone);
        n.standalone = nullptr;
    }
    if (n.staticIndex >= 0) {
        Collider* last = statics.back();
        statics[static_cast<std::size_t>(n.staticIndex)] = last;
        last->Native()->staticIndex = n.staticIndex;
        statics.pop_back();
        n.staticIndex = -1;
    }
    if (n.moverIndex >= 0) {
        Collider* last = movers.back();
        movers[static_cast<std::size_t>(n.moverIndex)] = last;
        last->Native()->moverIndex = n.moverIndex;
        movers.pop_back();
        n.moverIndex = -1;
    }
    if (n.body) {
        auto& b = *n.body->Native();
        auto& list = n.inCompound ? b.solids : b.triggers;
        list.erase(std::remove(list.begin(), list.end(), &collider), list.end());
        if (n.inCompound) b.shapeDirty = true;
    }
    n.body = nullptr;
    n.inCompound = false;
    n.attachDirty = true;
}

void PhysicsWorld::Impl::Attach(Collider& collider) {
    auto& n = *collider.Native();
    Rigidbody* body = FindBodyFor(collider);
    const bool dynamicBody = body && !body->IsKinematic();
    if (!detail::BuildShape(collider, n, dynamicBody && !collider.IsTrigger())) {
        n.shapeDirty = false;
        n.attachDirty = false;
        return;
    }
    n.shapeDirty = false;
    n.attachDirty = false;
    n.body = body;
    n.layer = collider.Owner().Layer();
    n.poseVersion = collider.Owner().PoseVersion();
    if (body && !collider.IsTrigger()) {
        n.inCompound = true;
        body->Native()->solids.push_back(&collider);
        body->Native()->shapeDirty = true;
        return;
    }
    n.proxy = Proxy{&collider, body, collider.IsTrigger()};
    btCollisionObject* object = objectPool.Make();
    object->setCollisionShape(n.shape.get());
    object->setUserPointer(&n.proxy);
    object->setWorldTransform(detail::ColliderWorldFrame(collider));
    object->setFriction(collider.Material().Friction);
    object->setRestitution(collider.Material().Bounciness);
    int flags = object->getCollisionFlags();
    if (collider.IsTrigger()) {
        // Triggers keep looking while everything around them sleeps.
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT;
        object->setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        if (n.shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE)
            flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        object->setActivationState(ISLAND_SLEEPING);
    }
    object->setCollisionFlags(flags);
    dynamics.addCollisionObject(object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    n.standalone = object;
    if (body) {
        body->Native()->triggers.push_back(&collider);
    } else {
        n.staticIndex = static_cast<int>(statics.size());
        statics.push_back(&collider);
    }
}

void PhysicsWorld::Impl::AddBody(Rigidbody& body) {
    auto& n = *body.Native();
    if (n.registered) return;
    n.registered = true;
    n.serial = nextSerial++;
    n.shapeDirty = true;
    n.poseVersion = 0xffffffffu;
    int depth = 0;
    for (const SceneObject* at = body.Owner().Parent(); at; at = at->Parent()) ++depth;
    n.depth = depth;
    bodies.push_back(&body);
    bodiesUnsorted = true;
    // Colliders at and below it may now belong to it.
    std::vector<Collider*> below;
    body.Owner().GetAllInChildren(below, true);
    for (auto* c : below)
        if (c->Native()->registered) {
            Detach(*c);
            MarkDirty(*c);
        }
    for (auto* w : body.Owner().GetAllInChildren<WheelCollider>(true))
        if (w->IsActiveAndEnabled()) {
            RemoveWheel(*w);
            AddWheel(*w);
        }
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody& body) {
    auto& n = *body.Native();
    if (!n.registered) return;
    for (auto* joint : joints) {
        auto& j = *joint->Native();
        if (j.constraint && (j.a == &body || j.b == &body)) {
            ReleaseJoint(j);
            j.constraint.reset();
        }
    }
    if (n.vehicle) dynamics.removeAction(n.vehicle.get());
    n.vehicle.reset();
    auto wheels = n.wheels;
    for (auto* w : wheels) {
        RemoveWheel(*w);
    }
    RemoveBodyFromWorld(body);
    n.registered = false;
    bodies.erase(std::find(bodies.begin(), bodies.end(), &body));
    auto solids = n.solids, triggers = n.triggers;
    for (auto* c : solids) {
        Detach(*c);
        MarkDirty(*c);
    }
    for (auto* c : triggers) {
        Detach(*c);
        MarkDirty(*c);
    }
    // Wheels below may now belong to a body further up.
    for (auto* w : wheels) AddWheel(*w);
}

void PhysicsWorld::Impl::RemoveBodyFromWorld(Rigidbody& body) {
    auto& n = *body.Native();
    if (!n.inWorld) return;
    body.velocity = detail::FromBt(n.body->getLinearVelocity());
    body.angularVelocity = detail::FromBt(n.body->getAngularVelocity());
    dynamics.removeRigidBody(n.body.get());
    n.inWorld = false;
}

void PhysicsWorld::Impl::SortBodies() {
    if (!bodiesUnsorted) return;
    std::stable_sort(bodies.begin(), bodies.end(), [](Rigidbody* a, Rigidbody* b) {
        const auto& x = *a->Native();
        const auto& y = *b->Native();
        return x.depth != y.depth ? x.depth < y.depth : x.serial < y.serial;
    });
    bodiesUnsorted = false;
}

void PhysicsWorld::Impl::AddJoint(Joint& joint) {
    auto& n = *joint.Native();
    if (n.registered) return;
    n.registered = true;
    joints.push_back(&joint);
}

void PhysicsWorld::Impl::RemoveJoint(Joint& joint) {
    auto& n = *joint.Native();
    if (!n.registered) return;
    if (n.constraint) ReleaseJoint(n);
    n.constraint.reset();
    n.registered = false;
    joints.erase(std::find(joints.begin(), joints.end(), &joint));
}

}  // namespace engine
