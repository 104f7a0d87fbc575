/*
 * Throws the wreck's wheels outward and puts them back for the next loan. Init records the wheels'
 * local poses, detaches them and pushes them; DeInit waits, undoes this and returns the wreck to
 * the pool. The poses in startedTranforms tie the two together.
 */
#include "game/vehicles/damage/destroyed_car.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/core/objects/pool_manager.h"

namespace game::vehicles {

void DestroyedCar::Init() {
    // Recorded once, on the first Init, and before the push: a detached wheel's local pose would
    // be its world pose.
    if (startedTranforms.empty())
        for (auto* list : {&LeftWheels, &RightWheels})
            for (auto& wheel : *list)
                if (wheel) {
                    auto& o = wheel->Owner();
                    startedTranforms.push_back({&o, o.LocalPosition(), o.LocalRotation()});
                }
    const engine::Vec3 right = Owner().Right();
    auto push = [&](std::vector<engine::Ref<engine::Rigidbody>>& wheels, engine::Vec3 direction) {
        for (auto& wheel : wheels) {
            if (!wheel) continue;
            wheel->Owner().SetParent(nullptr, true);
            // VelocityChange ignores mass: at the default strength of 10 a wheel gains 10 units of
            // speed.
            wheel->AddForce(direction * WheelPushStrength, engine::ForceMode::VelocityChange);
        }
    };
    push(LeftWheels, -right);
    push(RightWheels, right);
}

engine::Routine DestroyedCar::DeInit(float delay) {
    co_await engine::Seconds{delay};
    for (auto& started : startedTranforms)
        if (started.Object) {
            started.Object->SetParent(&Owner(), false);
            started.Object->SetLocalPose(started.LocalPosition, started.LocalRotation);
            if (auto* body = started.Object->Get<engine::Rigidbody>()) {
                // Leftover speed would otherwise carry into the next loan.
                body->SetVelocity(engine::Vec3(0));
                body->SetAngularVelocity(engine::Vec3(0));
            }
        }
    if (auto* pool = core::PoolManager::InstanceOrNull()) pool->ReturnToPool(&Owner());
}

void DestroyedCar::DeInitWithDelay(float delay) { StartRoutine(DeInit(delay)); }

}  // namespace game::vehicles
