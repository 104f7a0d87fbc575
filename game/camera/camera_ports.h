#pragma once
// The few things the camera reads of folders above it (the player's body). The owner fills its
// port when its scene starts; an empty port falls back as each entry says.
//
// Process state: a fresh game starts with empty ports.

#include <functional>
#include <optional>

#include "engine/math/types.h"

namespace game::camera {

struct CameraPorts {
    /// The velocity in m/s of the active player's body, none while there is no body or its object
    /// is inactive (filled by game/character; until the hero exists, by the stand-in walker's
    /// content). Empty: no body. The speed lines read it.
    std::function<std::optional<engine::Vec3>()> PlayerBodyVelocity;
};

CameraPorts& GameCameraPorts();

}  // namespace game::camera
