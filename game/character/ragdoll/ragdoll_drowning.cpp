/*
 * Holds a body's hips at a given water height by combining a depth-dependent force, speed limits
 * and a direct pull of the position. Init must supply the hips and the height before a step has
 * any effect, and disabling the component ends the floating until the next Init. Each step first
 * asks whether the player sees the hips.
 */
#include "game/character/ragdoll/ragdoll_drowning.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/character/body/body_ports.h"
#include "game/core/objects/pool_manager.h"

namespace game::character::ragdoll {

void RagdollDrowning::Init(engine::SceneObject& hipsBone, float waterHeight) {
    isInit = true;
    waterHight = waterHeight;
    hips = engine::Ref<engine::Rigidbody>(hipsBone.Get<engine::Rigidbody>());
    if (hips) {
        hips->SetVelocity(engine::Vec3(0));
        hips->SetAngularVelocity(engine::Vec3(0));
    }
}

void RagdollDrowning::OnStep() {
    if (!isInit || !hips) return;
    const engine::Vec3 at = hips->Owner().Position();
    const auto& sight = body::Ports().PlayerSeesPoint;
    if (sight && !sight(at)) {
        // Out of the player's sight the body is not worth floating: the lent ragdoll above goes
        // back to its pool (a ragdoll that was never lent stays).
        auto* pool = core::PoolManager::InstanceOrNull();
        if (!pool) return;
        for (engine::SceneObject* o = &Owner(); o; o = o->Parent())
            if (pool->PrefabOf(o)) {
                pool->ReturnToPool(o);
                return;
            }
        return;
    }
    // The force grows with depth: 0.5 m under gives 550 N upwards, and above the surface it turns
    // downwards.
    hips->AddForce(engine::VecUp * (FloatingForce * (waterHight - at.y)));
    engine::Vec3 velocity = hips->Velocity();
    velocity.x = std::clamp(velocity.x, -ClampVelocity, ClampVelocity);
    velocity.z = std::clamp(velocity.z, -ClampVelocity, ClampVelocity);
    hips->SetVelocity(velocity);
    engine::Vec3 spin = hips->AngularVelocity();
    spin.y = 0;
    hips->SetAngularVelocity(spin);
    // Closes a share of the height gap equal to the step's duration, so 0.02 s covers 2% of it;
    // the clamp prevents overshooting the surface.
    const float t = std::clamp(engine::Time::DeltaTime(), 0.0f, 1.0f);
    hips->Owner().SetPosition(glm::mix(at, engine::Vec3(at.x, waterHight, at.z), t));
}

}  // namespace game::character::ragdoll
