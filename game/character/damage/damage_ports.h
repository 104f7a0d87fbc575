#pragma once
// The calls of the damage base to folders above it (the gifts of the shop, the hit effects of the
// weapons). The owner fills its entry when its scene starts; an empty entry does what it says.
//
// Process state: a fresh game starts with empty ports.

#include <functional>

#include "engine/math/types.h"

namespace game::character::damage {

struct DamagePorts {
    /// True while an invincibility gift runs. Empty: no gift runs.
    std::function<bool()> CheckInvincibleState;
    /// Shows one blood effect at the point. Empty: nothing is shown.
    std::function<void(engine::Vec3 position)> EmitBlood;
    /// Shows one spark effect at the point. Empty: nothing is shown.
    std::function<void(engine::Vec3 position)> EmitSparks;
};

DamagePorts& GameDamagePorts();

}  // namespace game::character::damage
