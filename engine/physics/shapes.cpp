// Bullet shapes of the four collider kinds, at the object's current scale.

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <cmath>
#include <numbers>

#include "engine/base/log.h"
#include "engine/physics/bullet_private.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine::detail {

namespace {

// Mirrored axes become positive and flat ones get a small floor, so (-2, 0, 1) gives (2, 0.0001,
// 1) and no shape collapses to zero thickness.
Vec3 AbsScale(const SceneObject& object) {
    Vec3 s = glm::abs(object.LossyScale());
    return Vec3(std::max(s.x, 1e-4f), std::max(s.y, 1e-4f), std::max(s.z, 1e-4f));
}

// Bullet keeps a margin inside boxes; a thin box would otherwise round off.
void FitMargin(btCollisionShape& shape, float smallestHalf) {
    // Takes a fifth of the smallest half extent, kept within 0.001 to 0.04: a half of 0.05 gives
    // 0.01, while 0.5 hits the cap.
    shape.setMargin(std::min<btScalar>(0.04, std::max<btScalar>(0.001, smallestHalf * 0.2)));
}

bool BuildMesh(MeshCollider& collider, ColliderNative& native, Vec3 scale, bool forDynamicBody) {
    const auto& mesh = collider.Mesh();
    if (!mesh || mesh->Empty() || mesh->Positions.empty()) return false;
    const Vec3 centre = collider.Center();
    // Bullet's triangle mesh shape is not meant for dynamic bodies, so those get a convex hull
    // even if the collider is not marked convex; hollows are filled in.
    if (collider.Convex() || forDynamicBody) {
        auto hull = std::make_unique<btConvexHullShape>();
        // The centre is baked into the points before scaling, which is why ColliderWorldFrame
        // leaves it out for meshes. Passing false puts off the bounds update until all points are
        // in.
        for (const Vec3& p : mesh->Positions) hull->addPoint(ToBt((p + centre) * scale), false);
        hull->recalcLocalAabb();
        hull->setMargin(0.01);
        native.shape = std::move(hull);
        return true;
    }
    native.vertices.clear();
    native.vertices.reserve(mesh->Positions.size() * 3);
    for (const Vec3& p : mesh->Positions) {
        const Vec3 q = (p + centre) * scale;
        native.vertices.insert(native.vertices.end(), {q.x, q.y, q.z});
    }
    native.indices.clear();
    const std::size_t vertexCount = mesh->Positions.size();
    // Leftover indices that do not form a triangle are dropped: 8 indices give 2 triangles.
    for (std::size_t i = 0; i + 2 < mesh->Indices.size(); i += 3) {
        const auto a = mesh->Indices[i], b = mesh->Indices[i + 1], c = mesh->Indices[i + 2];
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        native.indices.insert(native.indices.end(), {int(a), int(b), int(c)});
    }
    if (native.indices.empty()) return false;
    // Bullet keeps pointers into these vectors and does not copy them, so they must not be resized
    // or freed while the shape is in use.
    native.meshArray = std::make_unique<btTriangleIndexVertexArray>(
        int(native.indices.size() / 3), native.indices.data(), int(3 * sizeof(int)), int(vertexCount),
        native.vertices.data(), int(3 * sizeof(btScalar)));
    auto shape = std::make_unique<btBvhTriangleMeshShape>(native.meshArray.get(), true);
    // Seams between triangles would catch sliding capsules; the edge map lets the contact callback
    // bend such normals back to the face.
    native.edgeInfo = std::make_unique<btTriangleInfoMap>();
    // The shape keeps a pointer to the edge map, so native has to own the map for as long as the
    // shape lives.
    btGenerateInternalEdgeInfo(shape.get(), native.edgeInfo.get());
    native.shape = std::move(shape);
    return true;
}

}  // namespace

bool BuildShape(Collider& collider, ColliderNative& native, bool forDynamicBody) {
    // The shape goes first because it points at the edge map and the mesh array.
    native.shape.reset();
    native.edgeInfo.reset();
    native.meshArray.reset();
    const Vec3 scale = AbsScale(collider.Owner());
    if (auto* box = dynamic_cast<BoxCollider*>(&collider)) {
        const Vec3 half = glm::abs(box->Size()) * scale * 0.5f;
        const Vec3 h = glm::max(half, Vec3(1e-3f));
        native.shape = std::make_unique<btBoxShape>(ToBt(h));
        FitMargin(*native.shape, std::min({h.x, h.y, h.z}));
        // Half extents of 0.5, 1 and 2 give 8, the same as 1 × 2 × 4.
        native.volume = 8 * h.x * h.y * h.z;
    } else if (auto* sphere = dynamic_cast<SphereCollider*>(&collider)) {
        // A sphere cannot stretch, so the largest axis scale wins: radius 0.5 at scale (1, 2, 3)
        // becomes 1.5.
        const float r = std::max(1e-3f, std::abs(sphere->Radius()) * std::max({scale.x, scale.y, scale.z}));
        native.shape = std::make_unique<btSphereShape>(r);
        native.volume = 4.0f / 3.0f * std::numbers::pi_v<float> * r * r * r;
    } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(&collider)) {
        const int axis = std::clamp(capsule->Axis(), 0, 2);
        const float along = scale[axis];
        // The modulo picks the two axes across the capsule; for axis 1 they are 2 and 0.
        const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
        const float r = std::max(1e-3f, std::abs(capsule->Radius()) * across);
        // Height includes both caps, but Bullet wants the straight part: height 2 with radius 0.5
        // leaves 1. A height below the diameter leaves 0, which is a sphere.
        const float cylinder = std::max(0.0f, std::abs(capsule->Height()) * along - 2 * r);
        if (axis == 0)
            native.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
        else if (axis == 2)
            native.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
        else
            native.shape = std::make_unique<btCapsuleShape>(r, cylinder);
        native.volume = std::numbers::pi_v<float> * r * r * (cylinder + 4.0f / 3.0f * r);
    } else if (auto* mesh = dynamic_cast<MeshCollider*>(&collider)) {
        if (!BuildMesh(*mesh, native, scale, forDynamicBody)) return false;
        btVector3 lo, hi;
        native.shape->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 e = hi - lo;
        // An estimate, not the mesh's true volume: half its bounding box, so a 2 × 2 × 2 box
        // counts as 4.
        native.volume = static_cast<float>(0.5 * e.x() * e.y() * e.z());
    }
    if (!native.shape) return false;
    native.shape->setUserPointer(&collider);
    return true;
}

btTransform ColliderWorldFrame(const Collider& collider) {
    const SceneObject& object = collider.Owner();
    Vec3 centre(0);
    // The signed scale is used here, so a mirrored object also mirrors its collider's offset,
    // although AbsScale keeps the sizes positive.
    if (!dynamic_cast<const MeshCollider*>(&collider)) centre = collider.Center() * object.LossyScale();
    const Quat rotation = object.Rotation();
    return ToBt(object.Position() + rotation * centre, rotation);
}

// Bullet takes a body's origin as its centre of mass, so the frame is the object's pose shifted by
// native's com. DrawPosition undoes the same shift.
btTransform BodyFrame(const Rigidbody& body) {
    const SceneObject& object = body.Owner();
    const Quat rotation = object.Rotation();
    const Vec3 com = body.Native() ? body.Native()->com : Vec3(0);
    return ToBt(object.Position() + rotation * com, rotation);
}

}  // namespace engine::detail
