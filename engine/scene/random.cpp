/*
 * Forwards to the current world, looked up on each call; no generator is kept here.
 */
#include "engine/scene/random.h"

#include "engine/scene/world.h"

namespace engine {

RandomSource& Random::Source() { return World::Current().Randomness(); }

void Random::Seed(std::uint64_t seed) { World::Current().SetSeed(seed); }

}  // namespace engine
