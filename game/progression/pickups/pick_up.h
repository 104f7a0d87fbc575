#pragma once
// PickUp: a pooled world object the player takes by touching it, on foot or in a car of the
// player's faction. Its visible part spins a degree a frame; every 2 s a pickup standing outside
// the active sectors goes back to its pool. Each kind overrides TakePickUp with its effect and ends
// with the base step: the manager hears of the take and the pickup goes back to its pool.

#include <optional>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/core/timing/slow_update_proc.h"

namespace engine {
class SceneObject;
class Collider;
}  // namespace engine

namespace game::progression::pickups {

class PickUp : public engine::Component {
public:
    /// The visible part that spins.
    engine::Ref<engine::SceneObject> RotateCenter;

    /// The kind's effect; the base reports the take and returns the pickup.
    virtual void TakePickUp();
    /// Back to the pool; destroyed when the pool refuses it.
    void ReturnPickup();
    /// Whether the collider belongs to the player: the player's sensor, or a vehicle of the
    /// player's faction.
    static bool TakenBy(engine::Collider& other);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void CheckSector();

    std::optional<core::SlowUpdateProc> slowUpdateProc;
};

}  // namespace game::progression::pickups
