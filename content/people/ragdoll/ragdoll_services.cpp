/*
 * Ties the ragdoll templates to a scene through one component. On creation it registers the
 * templates with the pool manager, if there is one, and sets the body port that answers whether
 * the player sees a point. On destruction it clears the port again.
 */
#include "content/people/ragdoll/ragdoll_services.h"

#include "content/people/ragdoll/ragdoll_templates.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/body/body_ports.h"
#include "game/core/objects/pool_manager.h"

namespace content::people::ragdoll {
namespace {

using game::character::damage::DamageType;

class RagdollServices final : public engine::Component {
    void OnCreate() override {
        if (auto* pool = game::core::PoolManager::InstanceOrNull()) {
            pool->InitPoolingPrefab(WakeUpObject(), 2);
            pool->InitPoolingPrefab(BoneSource(), 2);
            pool->InitPoolingPrefab(NpcRagdoll(), 2);
            // Relies on the kinds being numbered from 0 up to Energy without gaps.
            for (int kind = 0; kind <= static_cast<int>(DamageType::Energy); ++kind)
                pool->InitPoolingPrefab(DeathRagdoll(static_cast<DamageType>(kind)), 1);
        }
        // The player's owner makes the player's ragdoll and hands out the death ragdolls.
        auto& ports = game::character::body::Ports();
        ports.PlayerSeesPoint = [world = &TheWorld()](engine::Vec3 point) {
            auto* camera = engine::Camera::Main();
            auto* physics = world->Service<engine::PhysicsWorld>();
            // With no camera or physics to ask, the point counts as seen.
            if (!camera || !physics) return true;
            engine::RaycastHit hit;
            return !physics->Linecast(camera->Owner().Position(), point, hit, engine::Layers::LineOfSight(),
                                      engine::QueryTriggers::Ignore);
        };
    }
    // The port's function holds a plain pointer to this world, so it must not outlive the scene.
    void OnDestroy() override { game::character::body::Ports().PlayerSeesPoint = nullptr; }
};

}  // namespace

void InstallRagdolls(engine::SceneObject& services) { services.Add<RagdollServices>(); }

}  // namespace content::people::ragdoll
