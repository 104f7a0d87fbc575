#include "engine/physics/joints.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/bullet_private.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

using detail::ToBt;

namespace {

constexpr float ToRadians = 3.14159265358979f / 180.0f;
// m: how far a limb may stand off its parent's pivot after a step before it is moved back.
constexpr btScalar LimbSlack = 0.02;

btTransform ObjectFrame(const SceneObject& object) { return ToBt(object.Position(), object.Rotation()); }

// A frame at the anchor whose x axis is `axis` and y axis `secondary`, both in the own object's axes.
btTransform AnchorFrame(const Joint& joint, Vec3 axis, Vec3 secondary) {
    const SceneObject& own = joint.Owner();
    Vec3 x = glm::length(axis) > 1e-6f ? glm::normalize(axis) : VecRight;
    Vec3 y = secondary - x * glm::dot(secondary, x);
    if (glm::length(y) < 1e-6f) y = std::abs(x.y) < 0.9f ? VecUp - x * x.y : VecForward - x * x.z;
    y = glm::normalize(y);
    const Vec3 z = glm::cross(x, y);
    btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    return ObjectFrame(own) * btTransform(basis, ToBt(joint.Anchor * own.LossyScale()));
}

btTransform ComOffset(const Rigidbody& body) {
    return btTransform(btQuaternion::getIdentity(), ToBt(body.Native()->com));
}

}  // namespace

Joint::Joint() : native(std::make_unique<detail::JointNative>()) {}

Joint::~Joint() {
    if (native->registered)
        if (auto* world = World::CurrentOrNull())
            if (auto* physics = world->Service<PhysicsWorld>()) physics->Internals().RemoveJoint(*this);
}

void Joint::OnEnable() {
    if (auto* physics = TheWorld().Service<PhysicsWorld>()) physics->Internals().AddJoint(*this);
}

void Joint::OnDisable() {
    if (!native->registered) return;
    if (auto* physics = TheWorld().Service<PhysicsWorld>()) physics->Internals().RemoveJoint(*this);
}

void Joint::Rebuild() {
    native->framesTaken = false;
    if (!native->registered) return;
    if (auto* physics = TheWorld().Service<PhysicsWorld>()) {
        physics->Internals().RemoveJoint(*this);
        physics->Internals().AddJoint(*this);
    }
}

void PhysicsWorld::Impl::ReleaseJoint(detail::JointNative& n) {
    if (!n.constraint) return;
    limbsChanged = true;
    dynamics.removeConstraint(n.constraint.get());
    if (n.a && n.a->Native()->limb == &n) n.a->Native()->limb = nullptr;
    if (n.a) --n.a->Native()->joints;
    if (n.b) --n.b->Native()->joints;
    n.a = n.b = nullptr;
}

void PhysicsWorld::Impl::BuildJoints() {
    for (auto* joint : joints) {
        auto& n = *joint->Native();
        if (n.constraint || n.broken) continue;
        auto* own = joint->Owner().Get<Rigidbody>();
        if (!own || !own->Native()->inWorld) continue;
        Rigidbody* other = joint->ConnectedBody.Get();
        if (joint->ConnectedBody.RawHandle() && (!other || !other->Native()->inWorld)) continue;
        auto* hinge = dynamic_cast<HingeJoint*>(joint);
        auto* limb = dynamic_cast<CharacterJoint*>(joint);
        if (!n.framesTaken) {
            // Taken once, from the poses of the first solve: the bind pose for good.
            Vec3 axis = VecRight, secondary = VecUp;
            if (hinge) axis = hinge->Axis;
            if (limb) {
                axis = limb->Axis;
                secondary = limb->SwingAxis;
            }
            const btTransform anchor = AnchorFrame(*joint, axis, secondary);
            n.frameA = ObjectFrame(joint->Owner()).inverse() * anchor;
            n.frameB = other ? ObjectFrame(other->Owner()).inverse() * anchor : anchor;
            n.framesTaken = true;
        }
        btRigidBody& a = *own->Native()->body;
        const btTransform frameA = ComOffset(*own).inverse() * n.frameA;
        const btTransform frameB = other ? ComOffset(*other).inverse() * n.frameB : n.frameB;
        btRigidBody& b = other ? *other->Native()->body : btTypedConstraint::getFixedBody();
        if (hinge) {
            // Bullet turns hinges about the frame's z axis; ours is x.
            const btTransform toZ(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));
            auto c = std::make_unique<btHingeConstraint>(a, b, frameA * toZ, frameB * toZ);
            if (hinge->UseLimits)
                c->setLimit(hinge->Min * ToRadians, hinge->Max * ToRadians);
            else
                c->setLimit(1, -1);
            n.constraint = std::move(c);
        } else if (limb) {
            // Bullet's twist is symmetric: centre it between the two limits.
            const float mid = (limb->LowTwist + limb->HighTwist) * 0.5f * ToRadians;
            const float span = std::max(0.0f, (limb->HighTwist - limb->LowTwist) * 0.5f) * ToRadians;
            const btTransform centred(btQuaternion(btVector3(1, 0, 0), mid));
            auto c = std::make_unique<btConeTwistConstraint>(a, b, frameA * centred, frameB);
            c->setLimit(std::max(0.01f, limb->Swing1 * ToRadians), std::max(0.01f, limb->Swing2 * ToRadians), span, 0.9,
                        0.3, 1.0);
            n.constraint = std::move(c);
        } else {
            n.constraint = std::make_unique<btFixedConstraint>(a, b, frameA, frameB);
        }
        // Light limbs pull away from their pivots in a hard landing; a firmer pivot halves how
        // often (more solver passes for joints made ragdolls jitter on the ground instead).
        for (int axis = 0; axis < 3; ++axis) n.constraint->setParam(BT_CONSTRAINT_ERP, 0.4, axis);
        if (std::isfinite(joint->BreakImpulse)) n.constraint->setBreakingImpulseThreshold(joint->BreakImpulse);
        n.a = own;
        n.b = other;
        n.pivotA = frameA.getOrigin();
        n.pivotB = frameB.getOrigin();
        if (limb && other) {
            limbsChanged = true;
            own->Native()->limb = &n;
        }
        ++own->Native()->joints;
        if (other) ++other->Native()->joints;
        dynamics.addConstraint(n.constraint.get(), !joint->EnableCollision);
    }
}

// A heavy chest landing on a light forearm asks the solver for more than its passes give, and the
// limb is left standing off its pivot by up to a step's fall (about 10 cm seen). After the step,
// each limb that stands off by more than LimbSlack is moved back to it, parents first so that
// whole chains close up; velocities are kept, so the motion itself is the solver's.
void PhysicsWorld::Impl::ProjectLimbs() {
    if (limbsChanged) {
        limbs.clear();
        for (auto* joint : joints) {
            const auto& n = *joint->Native();
            if (n.constraint && n.a && n.b && dynamic_cast<CharacterJoint*>(joint)) limbs.push_back(joint);
        }
        std::sort(limbs.begin(), limbs.end(),
                  [](Joint* x, Joint* y) { return x->Native()->a->Native()->depth < y->Native()->a->Native()->depth; });
        limbsChanged = false;
    }
    for (auto* joint : limbs) {
        const auto& n = *joint->Native();
        btRigidBody& child = *n.a->Native()->body;
        const btRigidBody& parent = *n.b->Native()->body;
        if (!child.isActive() || n.a->IsKinematic()) continue;
        const btVector3 gap = parent.getWorldTransform() * n.pivotB - child.getWorldTransform() * n.pivotA;
        const btScalar length = gap.length();
        if (length <= LimbSlack) continue;
        const btVector3 shift = gap * (1 - LimbSlack / length);
        child.getWorldTransform().setOrigin(child.getWorldTransform().getOrigin() + shift);
        child.setInterpolationWorldTransform(child.getWorldTransform());
        dynamics.updateSingleAabb(&child);
    }
}

void PhysicsWorld::Impl::CheckBrokenJoints() {
    for (auto* joint : joints) {
        auto& n = *joint->Native();
        if (!n.constraint || n.constraint->isEnabled()) continue;
        log::Info("Joint on '{}' broke", joint->Owner().Name());
        ReleaseJoint(n);
        n.constraint.reset();
        n.broken = true;
        joint->Destroy();
    }
}

}  // namespace engine
