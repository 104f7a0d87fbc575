#pragma once
// PlayerInitializer: sets a player body up in a fixed order: the motor, the weapon holder, the
// player's control (at full health) and the surface sensor. It sits on each body the player's owner
// can make the active one; the body's set-up record (PlayerSetuperHelper) names it and carries the
// camera mode and the camera collision preset the body plays with.

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace game::character::motor {
class AnimationController;
}
namespace game::character::player {
class Player;
}
namespace game::character::sensors {
class SurfaceSensor;
}

namespace game::character::owner {

class PlayerInitializer final : public engine::Component {
public:
    engine::Ref<motor::AnimationController> PlayerAm;
    engine::Ref<player::Player> PlayerStatus;
    engine::Ref<sensors::SurfaceSensor> WaterSensor;

    /// Looks up what is unset on its own object (the sensor in children), then sets it up.
    void Initialaize();
};

}  // namespace game::character::owner
