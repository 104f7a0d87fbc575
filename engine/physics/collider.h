#pragma once
// Colliders: box, sphere, capsule and triangle-mesh shapes on scene objects. A collider joins the
// nearest enabled Rigidbody on its object or above it and moves with that body, keeping its own
// identity in contacts and query hits; it never touches its own body. Without a body it is static
// scenery that moves only when its object is moved.
//
// Sizes are in the object's local units and are scaled by its world scale. Every setter may be
// called at run time, also while the collider is disabled; changes show at the next solve or query.
// A trigger (IsTrigger) has no response: it reports OnTriggerEnter/Stay/Exit to its own object and
// to the other collider's object. Deactivation raises no exit.

#include <cstdint>
#include <memory>

#include "engine/math/mesh_data.h"
#include "engine/math/types.h"
#include "engine/physics/physic_material.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
namespace detail {
struct ColliderNative;
}

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool on);
    const PhysicMaterial& Material() const { return material; }
    void SetMaterial(const PhysicMaterial& newMaterial);
    /// Local offset of the shape's centre from the object's origin.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 newCenter);

    /// The body this collider moves with, or none for static scenery.
    Rigidbody* AttachedRigidbody() const;
    /// World bounds as of the last solve or query.
    void Bounds(Vec3& min, Vec3& max) const;
    /// The point of this collider nearest to `point` (the point itself when inside). Meshes answer
    /// with their nearest bounding-box point.
    Vec3 ClosestPoint(Vec3 point) const;

    detail::ColliderNative* Native() const { return native.get(); }

protected:
    Collider();
    /// Call after any change of size or kind; the shape is rebuilt before its next use.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<detail::ColliderNative> native;
    PhysicMaterial material;
    Vec3 center{0};
    bool trigger = false;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1)) : size(size) {}
    Vec3 Size() const { return size; }  ///< Full edge lengths.
    void SetSize(Vec3 newSize);

private:
    Vec3 size;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : radius(radius) {}
    float Radius() const { return radius; }
    void SetRadius(float newRadius);

private:
    float radius;
};

/// A capsule along a local axis: 0 = x, 1 = y (default), 2 = z. Height counts the end caps and
/// never goes below twice the radius.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider(float radius = 0.5f, float height = 2.0f, int axis = 1)
        : radius(radius), height(height), axis(axis) {}
    float Radius() const { return radius; }
    float Height() const { return height; }
    int Axis() const { return axis; }
    void SetRadius(float newRadius);
    void SetHeight(float newHeight);
    void SetAxis(int newAxis);

private:
    float radius;
    float height;
    int axis;
};

/// Triangles from a MeshData. Non-convex meshes are static ground and carry edge information so
/// that sliding shapes do not catch on the seams between triangles; on a dynamic body a mesh is
/// always taken as its convex hull.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const MeshData> mesh = nullptr, bool convex = false)
        : mesh(std::move(mesh)), convex(convex) {}
    const std::shared_ptr<const MeshData>& Mesh() const { return mesh; }
    void SetMesh(std::shared_ptr<const MeshData> newMesh);
    bool Convex() const { return convex; }
    void SetConvex(bool on);

private:
    std::shared_ptr<const MeshData> mesh;
    bool convex;
};

}  // namespace engine
