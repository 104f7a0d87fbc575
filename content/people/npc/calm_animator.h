#pragma once
// The calm animator of the city's people: standing, and walking at a stroll while the bool "Walk"
// is set. The walk's root motion carries the body.

#include "engine/animation/animator_controller.h"

namespace content::people::npc {

/// m/s of a stroll (the walking clip played slower than the hero's walk).
inline constexpr float StrollSpeed = 1.4f;

engine::ControllerHandle BuildCalmAnimator();

}  // namespace content::people::npc
