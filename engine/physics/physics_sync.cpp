// One solve: structure changes, poses in, forces, the Bullet step, poses out, then events.

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/bullet_private.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

namespace {
constexpr btScalar RestSpeed = 0.2;  // m/s
constexpr btScalar RestSpin = 0.5;   // rad/s
}  // namespace

void PhysicsWorld::Solve() {
    Impl& s = *impl;
    const float dt = Time::FixedStep;
    s.inSolve = true;
    s.Resolve();
    s.SyncBodiesIn();
    s.SyncStaticsIn(false);
    s.BuildJoints();
    s.ApplyQueuedForces(dt);
    s.dynamics.stepSimulation(dt, 0);
    ++steps;
    s.CheckBrokenJoints();
    s.WriteBack(1);
    s.RecordVersions();
    s.inSolve = false;
    s.CollectPairs();
    s.DeliverEvents();
}

void PhysicsWorld::SyncTransforms() {
    impl->Resolve();
    impl->SyncBodiesIn();
    impl->SyncStaticsIn(true);
}

void PhysicsWorld::Impl::Resolve() {
    // Attach whatever changed; a body may appear while we go, so walk by index.
    for (std::size_t i = 0; i < dirty.size(); ++i) {
        Collider* c = dirty[i];
        auto& n = *c->Native();
        n.inDirtyList = false;
        if (!n.registered) continue;
        Detach(*c);
        Attach(*c);
    }
    dirty.clear();
    SortBodies();
    for (auto* body : bodies)
        if (body->Native()->shapeDirty) RebuildBody(*body);
}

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
        rb.setCcdMotionThreshold(smallest * 0.5);
        rb.setCcdSweptSphereRadius(smallest * 0.4);
    } else {
        rb.setCcdMotionThreshold(0);
    }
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

void PhysicsWorld::Impl::SyncBodiesIn() {
    for (auto* body : bodies) {
        auto& n = *body->Native();
        if (!n.inWorld) continue;
        const SceneObject& self = body->Owner();
        if (self.Layer() != n.layer) {
            n.layer = self.Layer();
            broadphase.getOverlappingPairCache()->cleanProxyFromPairs(n.body->getBroadphaseHandle(), &dispatcher);
        }
        // A child collider moved on its own relative to the body: rebuild the compound.
        for (auto* c : n.solids) {
            auto& cn = *c->Native();
            if (&c->Owner() == &self || c->Owner().PoseVersion() == cn.poseVersion) continue;
            cn.poseVersion = c->Owner().PoseVersion();
            const btTransform relative =
                ToBt(self.Position(), self.Rotation()).inverse() * detail::ColliderWorldFrame(*c);
            if ((relative.getOrigin() - cn.relative.getOrigin()).length2() > 1e-10 ||
                std::abs(relative.getRotation().dot(cn.relative.getRotation())) < 1 - 1e-9)
                n.shapeDirty = true;
        }
        if (n.shapeDirty) {
            RebuildBody(*body);
            continue;
        }
        if (self.PoseVersion() == n.poseVersion) continue;
        n.poseVersion = self.PoseVersion();
        const Vec3 position = self.Position();
        const Quat rotation = self.Rotation();
        if (!detail::Finite(position) || !detail::Finite(rotation)) {
            log::Warn("Rigidbody on '{}': refused a non-finite pose", self.Name());
            const_cast<SceneObject&>(self).SetPose(n.lastFinitePosition, n.lastFiniteRotation);
            n.poseVersion = self.PoseVersion();
            continue;
        }
        n.lastFinitePosition = position;
        n.lastFiniteRotation = rotation;
        const btTransform frame = detail::BodyFrame(*body);
        if (body->IsKinematic()) {
            // Kinematic motion carries a velocity so that what it pushes moves along.
            const btTransform& old = n.body->getWorldTransform();
            n.body->setLinearVelocity((frame.getOrigin() - old.getOrigin()) / Time::FixedStep);
            btVector3 axis;
            btScalar angle;
            btTransformUtil::calculateDiffAxisAngleQuaternion(old.getRotation(), frame.getRotation(), axis, angle);
            n.body->setAngularVelocity(axis * angle / Time::FixedStep);
            n.body->setWorldTransform(frame);
            n.body->setInterpolationWorldTransform(frame);
        } else {
            n.body->setWorldTransform(frame);
            n.body->setInterpolationWorldTransform(frame);
            n.previousPosition = n.currentPosition = FromBt(frame.getOrigin());
            n.previousRotation = n.currentRotation = rotation;
            n.body->activate(true);
        }
        dynamics.updateSingleAabb(n.body.get());
    }
}

bool PhysicsWorld::Impl::SyncStatic(Collider& c) {
    auto& n = *c.Native();
    const SceneObject& object = c.Owner();
    if (object.Layer() != n.layer && n.standalone) {
        n.layer = object.Layer();
        broadphase.getOverlappingPairCache()->cleanProxyFromPairs(n.standalone->getBroadphaseHandle(), &dispatcher);
    }
    if (object.PoseVersion() == n.poseVersion || !n.standalone) return false;
    n.poseVersion = object.PoseVersion();
    const btTransform frame = detail::ColliderWorldFrame(c);
    if (!detail::Finite(FromBt(frame.getOrigin()))) {
        log::Warn("Collider on '{}': refused a non-finite pose", object.Name());
        return false;
    }
    n.standalone->setWorldTransform(frame);
    dynamics.updateSingleAabb(n.standalone);
    return true;
}

void PhysicsWorld::Impl::SyncStaticsIn(bool all) {
    for (auto* body : bodies)
        for (auto* c : body->Native()->triggers) SyncStatic(*c);
    for (auto* c : movers) SyncStatic(*c);
    if (statics.empty()) return;
    // An eighth of the resting scenery per step: a first move shows within 8 steps, or at once
    // after SyncTransforms().
    const std::size_t count =
        all ? statics.size() : std::min(statics.size(), std::max<std::size_t>(64, statics.size() / 8));
    for (std::size_t k = 0; k < count; ++k) {
        if (staticCursor >= statics.size()) staticCursor = 0;
        Collider* c = statics[staticCursor++];
        auto& n = *c->Native();
        if (SyncStatic(*c) && n.moverIndex < 0) {
            n.moverIndex = static_cast<int>(movers.size());
            movers.push_back(c);
        }
    }
}

void PhysicsWorld::Impl::ApplyQueuedForces(float dt) {
    for (auto* body : bodies) {
        auto& n = *body->Native();
        if (!n.inWorld || body->IsKinematic()) continue;
        btRigidBody& rb = *n.body;
        btVector3 v = rb.getLinearVelocity();
        btVector3 w = rb.getAngularVelocity();
        if (n.queued) {
            const float invMass = 1 / body->mass;
            const btVector3 dv =
                ToBt(n.linear[int(ForceMode::Force)] * (invMass * dt) + n.linear[int(ForceMode::Acceleration)] * dt +
                     n.linear[int(ForceMode::Impulse)] * invMass + n.linear[int(ForceMode::VelocityChange)]);
            const btVector3 angularImpulse =
                ToBt(n.angular[int(ForceMode::Force)] * dt + n.angular[int(ForceMode::Impulse)]);
            const btVector3 dw =
                rb.getInvInertiaTensorWorld() * angularImpulse +
                ToBt(n.angular[int(ForceMode::Acceleration)] * dt + n.angular[int(ForceMode::VelocityChange)]);
            v += dv * rb.getLinearFactor();
            w += dw;
            for (int i = 0; i < 4; ++i) n.linear[i] = n.angular[i] = Vec3(0);
            n.queued = false;
        }
        if (!rb.isActive()) continue;
        // Drag as a rate per second; Bullet's own damping would stop a body dead at drag 1.
        v /= 1 + std::max(0.0f, body->Drag) * dt;
        w /= 1 + std::max(0.0f, body->AngularDrag) * dt;
        // Frozen rotation axes are the body's own.
        const std::uint8_t freeze = body->Constraints();
        if (freeze & Freeze::Rotation) {
            const btMatrix3x3& basis = rb.getWorldTransform().getBasis();
            btVector3 local = basis.transpose() * w;
            if (freeze & Freeze::RotationX) local.setX(0);
            if (freeze & Freeze::RotationY) local.setY(0);
            if (freeze & Freeze::RotationZ) local.setZ(0);
            w = basis * local;
        }
        const btScalar cap = std::max(0.0f, body->MaxAngularVelocity);
        if (w.length2() > cap * cap) w *= cap / w.length();
        // Jointed bodies (ragdolls) trade small pushes between their parts for ever; near rest
        // they lose a tenth of their speed each step so that they do come to rest.
        if (n.joints > 0 && v.length2() < RestSpeed * RestSpeed && w.length2() < RestSpin * RestSpin) {
            v *= 0.9;
            w *= 0.9;
        }
        rb.setLinearVelocity(v);
        rb.setAngularVelocity(w);
        n.preVelocity = FromBt(v);
        n.preAngular = FromBt(w);
        n.preCom = FromBt(rb.getWorldTransform().getOrigin());
    }
}

void PhysicsWorld::Impl::WriteBack(float) {
    for (auto* body : bodies) {
        auto& n = *body->Native();
        if (!n.inWorld) continue;
        btRigidBody& rb = *n.body;
        if (body->IsKinematic()) {
            n.previousPosition = n.currentPosition;
            n.previousRotation = n.currentRotation;
            n.currentPosition = FromBt(rb.getWorldTransform().getOrigin());
            n.currentRotation = FromBt(rb.getWorldTransform().getRotation());
            continue;
        }
        // Post-step caps: the angular speed limit and own-axis freezes hold after the solve too.
        btVector3 w = rb.getAngularVelocity();
        if (const std::uint8_t freeze = body->Constraints(); freeze & Freeze::Rotation) {
            const btMatrix3x3& basis = rb.getWorldTransform().getBasis();
            btVector3 local = basis.transpose() * w;
            if (freeze & Freeze::RotationX) local.setX(0);
            if (freeze & Freeze::RotationY) local.setY(0);
            if (freeze & Freeze::RotationZ) local.setZ(0);
            w = basis * local;
        }
        const btScalar cap = std::max(0.0f, body->MaxAngularVelocity);
        if (w.length2() > cap * cap) w *= cap / w.length();
        rb.setAngularVelocity(w);
        n.previousPosition = n.currentPosition;
        n.previousRotation = n.currentRotation;
        if (!rb.isActive()) continue;
        const btTransform& t = rb.getWorldTransform();
        const Quat rotation = glm::normalize(FromBt(t.getRotation()));
        const Vec3 com = FromBt(t.getOrigin());
        n.currentPosition = com;
        n.currentRotation = rotation;
        const Vec3 position = com - rotation * n.com;
        // Parents are written first, so a child's own pose always wins.
        body->Owner().SetPose(position, rotation);
        n.lastFinitePosition = position;
        n.lastFiniteRotation = rotation;
    }
}

void PhysicsWorld::Impl::RecordVersions() {
    for (auto* body : bodies) {
        auto& n = *body->Native();
        n.poseVersion = body->Owner().PoseVersion();
        for (auto* c : n.solids) c->Native()->poseVersion = c->Owner().PoseVersion();
    }
}

}  // namespace engine
