#pragma once
// PlayerSurfaceSensor: the player's surface sensor. It has a trigger of its own, so it keeps
// working while the player is seated: a sinking vehicle drowns its driver, and the underwater fog
// follows the surface around the player.

#include "engine/base/ref.h"
#include "game/character/sensors/surface_sensor.h"

namespace game::character::damage {
class HitEntity;
}

namespace game::character::sensors {

class PlayerSurfaceSensor final : public SurfaceSensor {
public:
    /// The player's body (set in the template).
    engine::Ref<damage::HitEntity> player;

    void Init() override;
    /// Called by the death manager at a respawn. Nothing to do: the volumes report themselves.
    void OnResurrect(float resurrectionTime) {}

private:
    void OnCreate() override;
    void OnStep() override;
};

}  // namespace game::character::sensors
