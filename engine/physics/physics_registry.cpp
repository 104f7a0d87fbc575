// Bodies, colliders, joints and wheels joining and leaving the world. Attachment of colliders to
// bodies happens at the next solve or query, so that a whole object tree can be built first.

#include <algorithm>

#include "engine/physics/bullet_private.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"

namespace engine {

using detail::Proxy;

// Keeps the lists of colliders, bodies and joints, and moves colliders into and out of Bullet. A
// new collider is only numbered and queued in the dirty list; Resolve later runs Detach and Attach
// on it, which makes it either a part of a body's compound or a collision object of its own.
// Adding or removing a body detaches the colliders concerned and queues them again, so that
// FindBodyFor picks their owner afresh. The native records hold each collider's slots in the
// shared arrays, so arrays and records must change together.
void PhysicsWorld::Impl::AddCollider(Collider& collider) {
    auto& n = *collider.Native();
    if (n.registered) return;
    n.registered = true;
    n.serial = nextSerial++;
    n.attachDirty = true;
    ++colliderCount;
    MarkDirty(collider);
}

// The flag keeps a collider in the list at most once however often it changes, which is why
// RemoveCollider can erase a single entry.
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
    // Resolve dereferences what it finds in the list, so the pointer has to leave before the
    // collider may go away.
    if (n.inDirtyList) {
        dirty.erase(std::find(dirty.begin(), dirty.end(), &collider));
        n.inDirtyList = false;
    }
    n.registered = false;
    --colliderCount;
}

// Climbs from the collider's own object, so the nearest registered body wins. With bodies on the
// parent and on the root, the parent's is returned; once that one is unregistered, the same call
// returns the root's.
Rigidbody* PhysicsWorld::Impl::FindBodyFor(const Collider& collider) const {
    for (const SceneObject* at = &collider.Owner(); at; at = at->Parent())
        for (auto& component : at->Components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()))
                if (!body->IsDestroyed() && body->Native()->registered) return body;
    return nullptr;
}

// Undoes whichever form Attach gave the collider. Each block has its own marker, so a call on a
// collider that is not attached changes nothing but the flags, and Resolve can call it before each
// Attach.
void PhysicsWorld::Impl::Detach(Collider& collider) {
    auto& n = *collider.Native();
    if (n.standalone) {
        RemoveObject(*n.standalone);
        objectPool.Release(n.standalone);
        n.standalone = nullptr;
    }
    // Swap and pop: with five statics and index 1, the entry in slot 4 moves to slot 1 and has its
    // index set to 1. staticWatch moves in step because SyncStaticsIn reads both arrays with one
    // cursor. The -1 is written last, since the collider may itself be the last entry.
    if (n.staticIndex >= 0) {
        Collider* last = statics.back();
        statics[static_cast<std::size_t>(n.staticIndex)] = last;
        staticWatch[static_cast<std::size_t>(n.staticIndex)] = staticWatch.back();
        last->Native()->staticIndex = n.staticIndex;
        statics.pop_back();
        staticWatch.pop_back();
        n.staticIndex = -1;
    }
    if (n.moverIndex >= 0) {
        Collider* last = movers.back();
        movers[static_cast<std::size_t>(n.moverIndex)] = last;
        last->Native()->moverIndex = n.moverIndex;
        movers.pop_back();
        n.moverIndex = -1;
    }
    // inCompound tells which list holds the collider, so it is read before the reset below. Only a
    // leaving solid changes the compound; a trigger has its own object.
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

// Expects a detached collider. Solids under a body join its compound; triggers and solids without
// a body get an object from the pool.
void PhysicsWorld::Impl::Attach(Collider& collider) {
    auto& n = *collider.Native();
    Rigidbody* body = FindBodyFor(collider);
    const bool dynamicBody = body && !body->IsKinematic();
    // Without a shape the collider stays registered but has no object and no body. The cleared
    // flags and the emptied dirty list mean that it is not tried again until something marks it
    // dirty.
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
    // Nothing enters Bullet here. The body is flagged, and Resolve rebuilds it once after the
    // whole dirty list is attached.
    if (body && !collider.IsTrigger()) {
        n.inCompound = true;
        body->Native()->solids.push_back(&collider);
        body->Native()->shapeDirty = true;
        return;
    }
    // The pair filter reads this record through the user pointer, so it must be filled in before
    // the object reaches the broadphase. It lives in the collider's native record, which therefore
    // has to outlast the object.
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
        // Bullet calls the global contact-added callback only for objects with this flag, so
        // meshes need it for AdjustGroundContact to run.
        if (n.shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE)
            flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        object->setActivationState(ISLAND_SLEEPING);
    }
    object->setCollisionFlags(flags);
    if (body || collider.IsTrigger())
        dynamics.addCollisionObject(object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    else
        AddScenery(*object);
    n.standalone = object;
    // A body's triggers are followed through the body's own list at each sync. Everything else,
    // free triggers included, goes into statics and is watched in turns.
    if (body) {
        body->Native()->triggers.push_back(&collider);
    } else {
        n.staticIndex = static_cast<int>(statics.size());
        statics.push_back(&collider);
        staticWatch.push_back({&collider.Owner(), n.poseVersion, n.layer});
    }
}

// Static scenery goes into the broadphase only. Bullet walks its list of collision objects several
// times a step (bounds, islands, kinematic state) and would visit every post and wall each time;
// pairs, contacts, rays, sweeps and overlaps all reach objects through the broadphase instead.
void PhysicsWorld::Impl::AddScenery(btCollisionObject& object) {
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    object.setBroadphaseHandle(broadphase.createProxy(lo, hi, object.getCollisionShape()->getShapeType(), &object,
                                                      btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter,
                                                      &dispatcher));
}

// A world array index of zero or more means that the object was added through the dynamics world.
// Scenery from AddScenery has none and must be taken out of the broadphase by hand.
void PhysicsWorld::Impl::RemoveObject(btCollisionObject& object) {
    if (object.getWorldArrayIndex() >= 0) {
        dynamics.removeCollisionObject(&object);
        return;
    }
    if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
        // The collision data cached for the proxy's pairs is freed while the proxy still exists.
        // Clearing the handle afterwards makes a second call do nothing.
        broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &dispatcher);
        broadphase.destroyProxy(proxy, &dispatcher);
        object.setBroadphaseHandle(nullptr);
    }
}

void PhysicsWorld::Impl::AddBody(Rigidbody& body) {
    auto& n = *body.Native();
    if (n.registered) return;
    n.registered = true;
    n.serial = nextSerial++;
    n.shapeDirty = true;
    n.poseVersion = 0xffffffffu;
    // A body on a root object gets depth 0, one on its child 1, and so on. SortBodies uses this to
    // put parents before children.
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
            // Detaching takes effect now, attaching at the next Resolve. A collider with a nearer
            // body simply gets that body back.
            Detach(*c);
            MarkDirty(*c);
        }
    for (auto* w : body.Owner().GetAllInChildren<WheelCollider>(true))
        if (w->IsActiveAndEnabled()) {
            RemoveWheel(*w);
            AddWheel(*w);
        }
}

// Takes things apart from the outside in: constraints, vehicle and wheels refer to the Bullet
// body, so they go before it leaves the world. Joints stay registered, only without a constraint.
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
    // The world keeps a plain pointer to the action, so it is removed before the vehicle is
    // destroyed.
    if (n.vehicle) dynamics.removeAction(n.vehicle.get());
    n.vehicle.reset();
    auto wheels = n.wheels;
    for (auto* w : wheels) {
        RemoveWheel(*w);
    }
    RemoveBodyFromWorld(body);
    body.Owner().ClearDrawShift();
    // From here FindBodyFor passes this body over, so its colliders go to a body further up or
    // become scenery.
    n.registered = false;
    bodies.erase(std::find(bodies.begin(), bodies.end(), &body));
    // Copies, because Detach erases from the very lists being walked.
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
    // The velocities are saved in the public fields before the body leaves the world. The Bullet
    // body itself is not destroyed here.
    body.velocity = detail::FromBt(n.body->getLinearVelocity());
    body.angularVelocity = detail::FromBt(n.body->getAngularVelocity());
    dynamics.removeRigidBody(n.body.get());
    n.inWorld = false;
}

void PhysicsWorld::Impl::SortBodies() {
    if (!bodiesUnsorted) return;
    // Depth first, then order of registration: depth 0 with serial 9 comes before depth 1 with
    // serial 2. Serials come from one rising counter, so the order does not depend on addresses.
    std::stable_sort(bodies.begin(), bodies.end(), [](Rigidbody* a, Rigidbody* b) {
        const auto& x = *a->Native();
        const auto& y = *b->Native();
        return x.depth != y.depth ? x.depth < y.depth : x.serial < y.serial;
    });
    bodiesUnsorted = false;
}

// Makes no constraint yet; Solve calls BuildJoints once bodies and poses are up to date.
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
