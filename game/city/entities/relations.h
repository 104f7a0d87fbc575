#pragma once
// How one side stands to another.

#include <cstdint>

namespace game::city::entities {

enum class Relations : std::int32_t { Friendly = 0, Neutral = 1, Hostile = 2 };

}  // namespace game::city::entities
