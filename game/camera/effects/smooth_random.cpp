/*
 * Turns game time into a position in one shared fractal noise and samples the noise there. Both
 * getters reach the generator through Noise(), which builds it on the first call and keeps it
 * until the process-state reset drops it; the next call then builds another.
 */
#include "game/camera/effects/smooth_random.h"

#include <memory>

#include "engine/base/process_state.h"
#include "engine/math/random_source.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera/effects/fractal_noise.h"
#include "game/camera/effects/perlin.h"

namespace game::camera {
namespace {
std::unique_ptr<FractalNoise>& Shared() {
    static std::unique_ptr<FractalNoise> noise;
    // The initialiser of this static runs once, so the reset hook is registered a single time
    // however often the noise is rebuilt.
    static const bool registered = [] {
        engine::RegisterProcessState([] { noise.reset(); });
        return true;
    }();
    (void)registered;
    return noise;
}

// 10 s of game time at speed 10 give position 1.0.
float Position(float speed) { return static_cast<float>(engine::Time::GameTime()) * 0.01f * speed; }
}  // namespace

FractalNoise& SmoothRandom::Noise() {
    std::unique_ptr<FractalNoise>& s_Noise = Shared();
    if (!s_Noise) {
        engine::World* world = engine::World::CurrentOrNull();
        engine::RandomSource random(world ? world->Randomness().NextBits() : 0u);
        s_Noise = std::make_unique<FractalNoise>(1.27f, 2.04f, 8.36f, std::make_unique<Perlin>(random));
    }
    return *s_Noise;
}

engine::Vec3 SmoothRandom::GetVector3(float speed) {
    const float t = Position(speed);
    const FractalNoise& noise = Noise();
    return {noise.HybridMultifractal(t, 15.73f, 0), noise.HybridMultifractal(t, 63.94f, 0),
            noise.HybridMultifractal(t, 0.2f, 0)};
}

float SmoothRandom::Get(float speed) { return Noise().HybridMultifractal(Position(speed) * 0.01f, 15.7f, 0.65f); }

}  // namespace game::camera
