// Bullet's world with jointed bodies left out of swept-collision clamping (see bullet_private.h).

#include "engine/physics/bullet_private.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void detail::DynamicsWorld::integrateTransforms(btScalar timeStep) {
    // Off for the jointed bodies during this call only; their predictive contacts are made.
    auto jointed = [](btRigidBody* body) { return body->getNumConstraintRefs() > 0 && body->getUserPointer(); };
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
        if (jointed(m_nonStaticRigidBodies[i])) m_nonStaticRigidBodies[i]->setCcdMotionThreshold(0);
    btDiscreteDynamicsWorld::integrateTransforms(timeStep);
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (!jointed(body)) continue;
        const auto* proxy = static_cast<const Proxy*>(body->getUserPointer());
        body->setCcdMotionThreshold(proxy->body ? proxy->body->Native()->ccdThreshold : 0);
    }
}

}  // namespace engine
