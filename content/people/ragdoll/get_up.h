#pragma once
// Getting up from lying: the controller that a ragdoll's animator takes for the get-up, with the
// bools "GetUpFromBack" and "GetUpFromChest" and a clip for each. Each clip starts in the lying
// pose (reached at once), pushes up through sitting or kneeling and a crouch, and ends standing.

#include "engine/animation/animator_controller.h"

namespace content::people::ragdoll {

inline constexpr float GetUpFromBackLength = 2.3f;   ///< s
inline constexpr float GetUpFromChestLength = 2.4f;  ///< s

engine::ControllerHandle GetUpController();

}  // namespace content::people::ragdoll
