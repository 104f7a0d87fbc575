#pragma once

namespace game::character::ragdoll {

/// Where a ragdoll episode is: lying in physics, blending into the get-up, or playing it.
enum class RagdollState { Animated = 0, Ragdolled = 1, BlendToAnim = 2 };

}  // namespace game::character::ragdoll
