// Contacts with triangle-mesh ground, adjusted as Bullet adds them.

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/physics/bullet_private.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {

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
    // Which side the shape belongs on: for a limb, the side its ragdoll's root bone is on (a
    // forearm swung through the ground in one step, or hung from a shoulder that lies below the
    // surface, must come back up to its body, not settle underneath pulling at its joint);
    // otherwise where its centre was a step earlier.
    btVector3 earlier;
    const BodyNative* root = &body;
    for (int depth = 0; root->limb && root->limb->b && depth < 32; ++depth) root = root->limb->b->Native();
    if (root != &body && root->inWorld) {
        earlier = root->body->getWorldTransform().getOrigin();
    } else {
        const btTransform now = otherWrap->getCollisionObject()->getWorldTransform();
        const btTransform before = detail::ToBt(body.previousPosition, body.previousRotation);
        earlier = before * (now.inverse() * centre);
    }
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
}  // namespace

bool AdjustGroundContact(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int part0, int index0,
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

}  // namespace engine::detail
