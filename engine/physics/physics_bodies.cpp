// A body's Bullet side: its compound of colliders, centre of mass, inertia, freezes and flags.

#include <algorithm>

#include "engine/physics/bullet_private.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

void PhysicsWorld::Impl::RebuildBody(Rigidbody& body) {
    auto& n = *body.Native();
    const bool wasInWorld = n.inWorld;
    if (wasInWorld) {
        body.velocity = FromBt(n.body->getLinearVelocity());
        body.angularVelocity = FromBt(n.body->getAngularVelocity());
        dynamics.removeRigidBody(n.body.get());
        n.inWorld = false;
    }
    if (!n.compound) n.compound = std::make_unique<btCompoundShape>(true, 4);
    while (n.compound->getNumChildShapes() > 0)
        n.compound->removeChildShapeByIndex(n.compound->getNumChildShapes() - 1);

    // Child frames relative to the body's object, then the centre of mass from their volumes.
    const SceneObject& self = body.Owner();
    const btTransform objectFrame = ToBt(self.Position(), self.Rotation());
    const btTransform toObject = objectFrame.inverse();
    float totalVolume = 0;
    Vec3 centroid(0);
    for (auto* c : n.solids) {
        auto& cn = *c->Native();
        if (cn.shapeDirty || !cn.shape) {
            detail::BuildShape(*c, cn, !body.IsKinematic());
            cn.shapeDirty = false;
        }
        cn.relative = toObject * detail::ColliderWorldFrame(*c);
        cn.poseVersion = c->Owner().PoseVersion();
        cn.localCentre = FromBt(cn.relative.getOrigin());
        totalVolume += cn.volume;
        centroid += cn.localCentre * cn.volume;
    }
    n.com = body.hasExplicitCom ? body.explicitCom : (totalVolume > 0 ? centroid / totalVolume : Vec3(0));
    const btTransform fromCom(btQuaternion::getIdentity(), ToBt(-n.com));
    for (auto* c : n.solids) {
        auto& cn = *c->Native();
        if (cn.shape) n.compound->addChildShape(fromCom * cn.relative, cn.shape.get());
    }
    n.compound->recalculateLocalAabb();

    if (!n.body) {
        btRigidBody::btRigidBodyConstructionInfo info(body.mass, nullptr, n.compound.get());
        n.body = std::make_unique<btRigidBody>(info);
        n.proxy = detail::Proxy{nullptr, &body, false};
        n.body->setUserPointer(&n.proxy);
        // Gyroscopic terms would leak spin into frozen axes.
        n.body->setFlags(n.body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    }
    // Velocities live in the component while the body is out of the world.
    n.body->setLinearVelocity(ToBt(body.velocity));
    n.body->setAngularVelocity(ToBt(body.angularVelocity));
    // One collider whose centre is the centre of mass needs no compound; a plain convex shape
    // also gets Bullet's swept collision, which compounds never do.
    btCollisionShape* shape = n.compound.get();
    if (n.solids.size() == 1) {
        const auto& only = *n.solids.front()->Native();
        const btQuaternion turn = only.relative.getRotation();
        if (only.shape && only.shape->isConvex() && glm::distance(only.localCentre, n.com) < 1e-6f &&
            std::abs(turn.w()) > 1 - 1e-9)
            shape = only.shape.get();
    }
    n.body->setCollisionShape(shape);
    n.body->setWorldTransform(detail::BodyFrame(body));
    n.body->setInterpolationWorldTransform(n.body->getWorldTransform());
    n.poseVersion = self.PoseVersion();
    n.layer = self.Layer();
    // Surface of the body: its first collider's material.
    if (!n.solids.empty()) {
        n.body->setFriction(n.solids.front()->Material().Friction);
        n.body->setRestitution(n.solids.front()->Material().Bounciness);
    }
    ApplyMassProperties(body);
    n.shapeDirty = false;

    n.currentPosition = n.previousPosition = FromBt(n.body->getWorldTransform().getOrigin());
    n.currentRotation = n.previousRotation = self.Rotation();
    n.lastFinitePosition = self.Position();
    n.lastFiniteRotation = self.Rotation();
    AddBodyToWorld(body);
}

void PhysicsWorld::Impl::ApplyMassProperties(Rigidbody& body) {
    auto& n = *body.Native();
    btRigidBody& rb = *n.body;
    int flags = rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.IsKinematic()) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        rb.setCollisionFlags(flags);
        rb.setMassProps(0, btVector3(0, 0, 0));
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
        return;
    }
    rb.setCollisionFlags(flags);
    Vec3 inertia = body.explicitInertia;
    if (!body.hasExplicitInertia) {
        // Each collider takes mass by volume; parallel axes about the centre of mass.
        float totalVolume = 0;
        for (auto* c : n.solids) totalVolume += c->Native()->volume;
        inertia = Vec3(0);
        for (auto* c : n.solids) {
            auto& cn = *c->Native();
            if (!cn.shape || totalVolume <= 0) continue;
            const float share = body.mass * cn.volume / totalVolume;
            btVector3 own;
            cn.shape->calculateLocalInertia(share, own);
            const btMatrix3x3 r = cn.relative.getBasis();
            const Vec3 d = cn.localCentre - n.com;
            for (int axis = 0; axis < 3; ++axis) {
                float rotated = 0;
                for (int k = 0; k < 3; ++k) rotated += float(r[axis][k] * r[axis][k] * own[k]);
                inertia[axis] += rotated + share * (glm::dot(d, d) - d[axis] * d[axis]);
            }
        }
        if (inertia.x <= 0 && inertia.y <= 0 && inertia.z <= 0) inertia = Vec3(body.mass * 0.1f);
    }
    // Rotation freezes about the body's own axes: infinite inertia about those axes.
    const std::uint8_t freeze = body.Constraints();
    if (freeze & Freeze::RotationX) inertia.x = 0;
    if (freeze & Freeze::RotationY) inertia.y = 0;
    if (freeze & Freeze::RotationZ) inertia.z = 0;
    rb.setMassProps(body.mass, ToBt(inertia));
    rb.setLinearFactor(btVector3((freeze & Freeze::PositionX) ? 0 : 1, (freeze & Freeze::PositionY) ? 0 : 1,
                                 (freeze & Freeze::PositionZ) ? 0 : 1));
    rb.setDamping(0, 0);
    rb.setSleepingThresholds(0.12, 0.12);
    // Swept motion once a body moves more than half its thinnest size in a step: limbs and
    // projectiles would otherwise pass through thin ground meshes. Slow bodies pay nothing.
    btVector3 lo, hi;
    rb.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 e = hi - lo;
    const btScalar smallest = n.solids.empty() ? 0 : std::min({e.x(), e.y(), e.z()});
    if (smallest > 0 && (body.Continuous || smallest < 0.5)) {
        n.ccdThreshold = smallest * 0.5;
        rb.setCcdSweptSphereRadius(smallest * 0.4);
    } else {
        n.ccdThreshold = 0;
    }
    rb.setCcdMotionThreshold(n.ccdThreshold);
    rb.updateInertiaTensor();
}

void PhysicsWorld::Impl::AddBodyToWorld(Rigidbody& body) {
    auto& n = *body.Native();
    if (n.inWorld) return;
    btRigidBody& rb = *n.body;
    int flags = rb.getFlags();
    if (body.UseGravity())
        flags &= ~BT_DISABLE_WORLD_GRAVITY;
    else
        flags |= BT_DISABLE_WORLD_GRAVITY;
    rb.setFlags(flags);
    dynamics.addRigidBody(&rb, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    if (!body.UseGravity()) rb.setGravity(btVector3(0, 0, 0));
    n.inWorld = true;
    if (body.IsKinematic() || body.NeverSleep)
        rb.forceActivationState(DISABLE_DEACTIVATION);
    else if (n.sleepRequest)
        rb.forceActivationState(ISLAND_SLEEPING);
    else
        rb.forceActivationState(ACTIVE_TAG);
    rb.setDeactivationTime(0);
}

}  // namespace engine
