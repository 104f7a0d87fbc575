#pragma once
// Burstable: a part of a scene-wide effect that starts again each time the effect is placed (a
// light's flash, a tracer's streak). Particle systems play again without it.

namespace game::weapons::effects {

class Burstable {
public:
    virtual ~Burstable() = default;
    virtual void Burst() = 0;
};

}  // namespace game::weapons::effects
