#pragma once
// How a camera event volume of the Effect kind starts a camera effect: the effect registry fills
// it while it exists, with the effect kinds' numbers (Explosion 0, Stomp 1, Earthquake 2, Yes 3,
// No 4, FireKick 5, SprintShake 6). Empty, such a volume plays nothing.

#include <functional>

namespace game::camera {

struct CameraEffectPort {
    /// Creates (or reuses) the effect of that kind and plays it from its start.
    std::function<void(int kind)> Play;
};

/// Process state: a fresh game starts empty.
CameraEffectPort& CameraEventEffects();

}  // namespace game::camera
