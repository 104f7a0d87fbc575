/*
 * Keeps a collider's settings and its Bullet record in step with the physics world. Enabling
 * registers it and disabling removes it; setters that alter the shape go through ShapeChanged,
 * which flags the record and queues the collider instead of rebuilding on the spot. Material
 * changes skip that queue and are written straight to the live Bullet object. Closest points on
 * boxes, spheres and capsules are worked out from the settings and the object's pose, not from the
 * built shape.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/bullet_private.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
PhysicsWorld* PhysicsOf(const Component& component) { return component.TheWorld().Service<PhysicsWorld>(); }
}  // namespace

Collider::Collider() : native(std::make_unique<detail::ColliderNative>()) {}

Collider::~Collider() {
    if (native->registered)
        if (auto* world = World::CurrentOrNull())
            if (auto* physics = world->Service<PhysicsWorld>()) physics->Internals().RemoveCollider(*this);
}

void Collider::OnEnable() {
    if (auto* physics = PhysicsOf(*this)) physics->Internals().AddCollider(*this);
}

void Collider::OnDisable() {
    if (!native->registered) return;
    if (auto* physics = PhysicsOf(*this)) physics->Internals().RemoveCollider(*this);
}

void Collider::ShapeChanged() {
    // Flagged before the registration check, so that a change made while disabled is not lost.
    native->shapeDirty = true;
    if (!native->registered) return;
    if (auto* physics = PhysicsOf(*this)) physics->Internals().MarkDirty(*this);
}

void Collider::SetTrigger(bool on) {
    if (trigger == on) return;
    trigger = on;
    // Solids are children of the body's compound while triggers are standalone objects, so a
    // switch needs a new attachment as well as a new shape.
    native->attachDirty = true;
    ShapeChanged();
}

void Collider::SetMaterial(const PhysicMaterial& newMaterial) {
    // The character motor sets a material every step: only a change does any work, and it never
    // rebuilds the body.
    if (newMaterial.Friction == material.Friction && newMaterial.Bounciness == material.Bounciness) return;
    material = newMaterial;
    if (!native->registered) return;
    if (native->standalone) {
        native->standalone->setFriction(material.Friction);
        native->standalone->setRestitution(material.Bounciness);
    } else if (native->body && native->body->Native()->body) {
        auto& body = *native->body->Native();
        // A body has one friction and one bounciness for its whole compound, and here its first
        // solid supplies them. A change to another solid is stored but does not reach the body.
        if (!body.solids.empty() && body.solids.front() == this) {
            body.body->setFriction(material.Friction);
            body.body->setRestitution(material.Bounciness);
        }
    }
}

void Collider::SetCenter(Vec3 newCenter) {
    if (newCenter == center) return;
    center = newCenter;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const { return native->registered ? native->body : nullptr; }

void Collider::Bounds(Vec3& min, Vec3& max) const {
    btVector3 lo(0, 0, 0), hi(0, 0, 0);
    // Until a shape has been built, both corners stay at the world origin.
    if (native->shape) native->shape->getAabb(detail::ColliderWorldFrame(*this), lo, hi);
    min = detail::FromBt(lo);
    max = detail::FromBt(hi);
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const SceneObject& object = Owner();
    const Quat rotation = object.Rotation();
    const Vec3 scale = glm::abs(object.LossyScale());
    // The centre takes the signed scale, so mirroring moves it to the other side; sizes use the
    // absolute scale, as an extent cannot be negative.
    const Vec3 centre = object.Position() + rotation * (center * object.LossyScale());
    const Vec3 local = glm::inverse(rotation) * (point - centre);
    if (auto* box = dynamic_cast<const BoxCollider*>(this)) {
        const Vec3 half = glm::abs(box->Size()) * scale * 0.5f;
        return centre + rotation * glm::clamp(local, -half, half);
    }
    if (auto* sphere = dynamic_cast<const SphereCollider*>(this)) {
        const float r = sphere->Radius() * std::max({scale.x, scale.y, scale.z});
        const float d = glm::length(local);
        // With r = 2 and local (4, 0, 0), d is 4 and the offset shrinks by 0.5 to (2, 0, 0). A
        // point inside is returned unchanged, which also keeps a zero d out of the division.
        return d <= r ? point : centre + rotation * (local * (r / d));
    }
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(this)) {
        const int axis = std::clamp(capsule->Axis(), 0, 2);
        const float r = capsule->Radius() * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
        // Height includes both round caps: height 2 and radius 0.5 at scale 1 leave a half line of
        // 0.5. A height below twice the radius gives 0, and the capsule acts as a sphere.
        const float halfLine = std::max(0.0f, capsule->Height() * scale[axis] * 0.5f - r);
        Vec3 onLine(0);
        onLine[axis] = std::clamp(local[axis], -halfLine, halfLine);
        const Vec3 off = local - onLine;
        const float d = glm::length(off);
        return d <= r ? point : centre + rotation * (onLine + off * (r / d));
    }
    // Other shapes fall back to their world-aligned bounds, so the result may lie off the real
    // surface.
    Vec3 lo, hi;
    Bounds(lo, hi);
    return glm::clamp(point, lo, hi);
}

void BoxCollider::SetSize(Vec3 newSize) {
    if (newSize == size) return;
    size = newSize;
    ShapeChanged();
}
void SphereCollider::SetRadius(float newRadius) {
    if (newRadius == radius) return;
    radius = newRadius;
    ShapeChanged();
}
void CapsuleCollider::SetRadius(float newRadius) {
    if (newRadius == radius) return;
    radius = newRadius;
    ShapeChanged();
}
void CapsuleCollider::SetHeight(float newHeight) {
    if (newHeight == height) return;
    height = newHeight;
    ShapeChanged();
}
void CapsuleCollider::SetAxis(int newAxis) {
    // Compares the clamped value, so asking for 5 when the axis is already 2 does no work.
    if (std::clamp(newAxis, 0, 2) == axis) return;
    axis = std::clamp(newAxis, 0, 2);
    ShapeChanged();
}
void MeshCollider::SetMesh(std::shared_ptr<const MeshData> newMesh) {
    // There is no equality check here: setting the same mesh again still marks the shape dirty.
    mesh = std::move(newMesh);
    ShapeChanged();
}
void MeshCollider::SetConvex(bool on) {
    if (on == convex) return;
    convex = on;
    ShapeChanged();
}

}  // namespace engine
