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
// Runs one fixed physics step and carries poses between scene objects and Bullet. Resolve first
// settles which collider belongs to which body, then changed poses go in, queued forces become
// velocities, Bullet steps, and the results are written back. Pose versions link the two sides: a
// version that differs from the recorded one means that somebody else moved the object, so
// RecordVersions must run after the poses are written. SyncTransforms uses the same intake without
// stepping.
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
    // With zero substeps Bullet advances by exactly dt in one go and keeps no time account of its
    // own; the fixed rate comes from the caller.
    s.dynamics.stepSimulation(dt, 0);
    ++steps;
    s.CheckBrokenJoints();
    // Runs before WriteBack so that the objects receive the corrected positions.
    s.ProjectLimbs();
    s.WriteBack(1);
    s.RecordVersions();
    // Cleared before the events go out, so handlers run with the flag off.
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
        // Cleared before attaching, so a collider marked again meanwhile is appended and handled
        // later in this same loop.
        n.inDirtyList = false;
        if (!n.registered) continue;
        Detach(*c);
        Attach(*c);
    }
    dirty.clear();
    // Sorted only after the attaching, and before the rebuilds, so that bodies are rebuilt parents
    // first. A body that gained ten colliders above is still rebuilt just once.
    SortBodies();
    for (auto* body : bodies)
        if (body->Native()->shapeDirty) RebuildBody(*body);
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
            // A collider on the body's own object moves with it and cannot shift relative to it,
            // whatever its version says.
            if (&c->Owner() == &self || c->Owner().PoseVersion() == cn.poseVersion) continue;
            cn.poseVersion = c->Owner().PoseVersion();
            // The collider's frame as seen from the body. If both were carried 3 m along together
            // this comes out the same, and no rebuild is asked for.
            const btTransform relative =
                ToBt(self.Position(), self.Rotation()).inverse() * detail::ColliderWorldFrame(*c);
            // The squared distance of 1e-10 lets shifts up to 0.01 mm pass as rounding. The dot
            // product is taken without its sign because a quaternion and its negative are the same
            // rotation.
            if ((relative.getOrigin() - cn.relative.getOrigin()).length2() > 1e-10 ||
                std::abs(relative.getRotation().dot(cn.relative.getRotation())) < 1 - 1e-9)
                n.shapeDirty = true;
        }
        if (n.shapeDirty) {
            RebuildBody(*body);
            continue;
        }
        // An unchanged version means that nobody has moved the object since the last record, so
        // Bullet's own pose stands.
        if (self.PoseVersion() == n.poseVersion) continue;
        n.poseVersion = self.PoseVersion();
        const Vec3 position = self.Position();
        const Quat rotation = self.Rotation();
        if (!detail::Finite(position) || !detail::Finite(rotation)) {
            log::Warn("Rigidbody on '{}': refused a non-finite pose", self.Name());
            // Puts the object back at its last good pose. The version is read again afterwards, or
            // the repair itself would count as a new move.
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
            // Distance over the step: a platform moved 0.1 m since the last solve gets 5 m/s at a
            // step of 0.02 s.
            n.body->setLinearVelocity((frame.getOrigin() - old.getOrigin()) / Time::FixedStep);
            btVector3 axis;
            btScalar angle;
            btTransformUtil::calculateDiffAxisAngleQuaternion(old.getRotation(), frame.getRotation(), axis, angle);
            n.body->setAngularVelocity(axis * angle / Time::FixedStep);
            // old refers to this same transform, so both velocities must be worked out before it
            // is overwritten.
            n.body->setWorldTransform(frame);
            n.body->setInterpolationWorldTransform(frame);
        } else {
            n.body->setWorldTransform(frame);
            n.body->setInterpolationWorldTransform(frame);
            // A teleport sets both ends of the interpolation to the new pose, so there is no path
            // between the old and new places to draw along.
            n.previousPosition = n.currentPosition = FromBt(frame.getOrigin());
            n.previousRotation = n.currentRotation = rotation;
            n.body->activate(true);
        }
        dynamics.updateSingleAabb(n.body.get());
    }
}

// Returns true only when a new pose reached Bullet; a change of layer alone returns false and so
// does not make the collider a mover.
bool PhysicsWorld::Impl::SyncStatic(Collider& c) {
    auto& n = *c.Native();
    const SceneObject& object = c.Owner();
    if (object.Layer() != n.layer && n.standalone) {
        n.layer = object.Layer();
        broadphase.getOverlappingPairCache()->cleanProxyFromPairs(n.standalone->getBroadphaseHandle(), &dispatcher);
    }
    if (object.PoseVersion() == n.poseVersion || !n.standalone) return false;
    // Stored before the check below, so a bad pose is reported once and not at each visit. The
    // Bullet object then stays where it was.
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
    // With 40 statics all are visited, with 300 it is 64, and with 1000 it is 125. The cursor is
    // kept between calls, so each round goes on where the last one stopped.
    for (std::size_t k = 0; k < count; ++k) {
        // Checked before each read, because Detach may have shortened the list since the last
        // call.
        if (staticCursor >= statics.size()) staticCursor = 0;
        auto& watch = staticWatch[staticCursor];
        Collider* c = statics[staticCursor++];
        if (watch.object->PoseVersion() == watch.poseVersion && watch.object->Layer() == watch.layer) continue;
        auto& n = *c->Native();
        const bool moved = SyncStatic(*c);
        watch.poseVersion = n.poseVersion;
        watch.layer = n.layer;
        // The collider stays in statics and is also followed in movers, so its later moves are
        // seen at each sync. The index test keeps it from being listed twice; Detach takes it out
        // again.
        if (moved && n.moverIndex < 0) {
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
            // For a mass of 2 and a step of 0.02 s, a value of 10 adds 0.1 m/s as Force, 0.2 as
            // Acceleration, 5 as Impulse and 10 as VelocityChange.
            const btVector3 dv =
                ToBt(n.linear[int(ForceMode::Force)] * (invMass * dt) + n.linear[int(ForceMode::Acceleration)] * dt +
                     n.linear[int(ForceMode::Impulse)] * invMass + n.linear[int(ForceMode::VelocityChange)]);
            // Force and impulse turn into spin through the inverse inertia tensor; the other two
            // modes are added below without regard to mass or shape.
            const btVector3 angularImpulse =
                ToBt(n.angular[int(ForceMode::Force)] * dt + n.angular[int(ForceMode::Impulse)]);
            const btVector3 dw =
                rb.getInvInertiaTensorWorld() * angularImpulse +
                ToBt(n.angular[int(ForceMode::Acceleration)] * dt + n.angular[int(ForceMode::VelocityChange)]);
            v += dv * rb.getLinearFactor();
            w += dw;
            // Emptied once used, or the same push would be applied again at the next step.
            for (int i = 0; i < 4; ++i) n.linear[i] = n.angular[i] = Vec3(0);
            n.queued = false;
        }
        if (!rb.isActive()) continue;
        // Drag as a rate per second; Bullet's own damping would stop a body dead at drag 1.
        v /= 1 + std::max(0.0f, body->Drag) * dt;
        // At drag 1 and a step of 0.02 s the speed is divided by 1.02, which leaves about 37%
        // after 50 steps. Dividing can never reverse the motion, however large the drag, and
        // negative drag counts as none.
        w /= 1 + std::max(0.0f, body->AngularDrag) * dt;
        // Frozen rotation axes are the body's own.
        const std::uint8_t freeze = body->Constraints();
        if (freeze & Freeze::Rotation) {
            // The transpose of a rotation matrix is its inverse, so this turns the spin into the
            // body's axes, clears the frozen ones and turns it back.
            const btMatrix3x3& basis = rb.getWorldTransform().getBasis();
            btVector3 local = basis.transpose() * w;
            if (freeze & Freeze::RotationX) local.setX(0);
            if (freeze & Freeze::RotationY) local.setY(0);
            if (freeze & Freeze::RotationZ) local.setZ(0);
            w = basis * local;
        }
        const btScalar cap = std::max(0.0f, body->MaxAngularVelocity);
        // With a cap of 7, a spin of 14 is halved. A body at rest never gets to the division, even
        // with a cap of 0, because the comparison is strict.
        if (w.length2() > cap * cap) w *= cap / w.length();
        // Jointed bodies (ragdolls) trade small pushes between their parts for ever; near rest
        // they lose a tenth of their speed each step so that they do come to rest.
        if (n.joints > 0 && v.length2() < RestSpeed * RestSpeed && w.length2() < RestSpin * RestSpin) {
            v *= 0.9;
            w *= 0.9;
        }
        rb.setLinearVelocity(v);
        rb.setAngularVelocity(w);
        // The state in which the body enters the step, after drag and caps but before contacts
        // change it.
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
        // The object leads a kinematic body, so its pose is only noted for interpolation and never
        // written back.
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
        // Done before the sleep test, so a sleeping body ends up with both poses equal and is
        // drawn at rest.
        n.previousPosition = n.currentPosition;
        n.previousRotation = n.currentRotation;
        if (!rb.isActive()) continue;
        const btTransform& t = rb.getWorldTransform();
        const Quat rotation = glm::normalize(FromBt(t.getRotation()));
        const Vec3 com = FromBt(t.getOrigin());
        n.currentPosition = com;
        n.currentRotation = rotation;
        // Bullet's origin is the centre of mass. With a centre 1 m above the object's origin and
        // no rotation, a Bullet height of 5 gives an object height of 4.
        const Vec3 position = com - rotation * n.com;
        // Parents are written first, so a child's own pose always wins.
        body->Owner().SetPose(position, rotation);
        n.lastFinitePosition = position;
        n.lastFiniteRotation = rotation;
    }
}

// Marks the poses just written as known. Without it SyncBodiesIn would take the solver's own
// results for teleports, waking each body and resetting its interpolation at the next solve.
void PhysicsWorld::Impl::RecordVersions() {
    for (auto* body : bodies) {
        auto& n = *body->Native();
        n.poseVersion = body->Owner().PoseVersion();
        for (auto* c : n.solids) c->Native()->poseVersion = c->Owner().PoseVersion();
    }
}

}  // namespace engine
