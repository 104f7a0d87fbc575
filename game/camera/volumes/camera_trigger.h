#pragma once
// CameraTrigger: marks the collider that camera event volumes answer to (the player's probe). Only
// a collider whose object carries it fires a volume; others only prolong a running time-out.

#include "engine/scene/component.h"

namespace game::camera {

class CameraTrigger final : public engine::Component {};

}  // namespace game::camera
