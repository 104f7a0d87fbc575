#pragma once
// RagdollMark: left on a ragdoll's hips when an episode ends, so that later code can tell a
// skeleton that has been a ragdoll. It carries nothing.

#include "engine/scene/component.h"

namespace game::character::ragdoll {

class RagdollMark final : public engine::Component {};

}  // namespace game::character::ragdoll
