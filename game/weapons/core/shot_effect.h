#pragma once
// ShotEffect: a scene-wide effect that a shot re-places at each use: the muzzle flashes and the
// bullet and laser traces. The combat effects implement it; the weapon manager emits them.

#include "engine/math/types.h"

namespace game::weapons {

class ShotEffect {
public:
    virtual ~ShotEffect() = default;
    /// Moves to `pos` and turns its forward axis to `direction`.
    virtual void Emit(engine::Vec3 pos, engine::Vec3 direction) = 0;
};

}  // namespace game::weapons
