#pragma once
// PlayerInitializer: sets a player body up in a fixed order: the motor, the weapon holder, the
// player's control (at full health) and the surface sensor. It sits on each body the player's owner
// can make the active one; with it the body carries what the owner needs to know of it: the camera
// mode and the camera collision preset it plays with.

#include <string>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/camera/modes/modes_type.h"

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
    /// The camera mode the body plays in; another than the start mode's becomes the start mode.
    camera::Modes::Type CameraModeType = camera::Modes::Type::ThirdPerson;
    /// The camera collision preset for this body ("Default", "Transformer").
    std::string CollisionConfigName = "Default";

    /// Looks up what is unset on its own object (the sensor in children), then sets it up.
    void Initialaize();
};

}  // namespace game::character::owner
