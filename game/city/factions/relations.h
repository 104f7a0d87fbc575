#pragma once
// How one side stands to another.

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace game::city::factions {

enum class Relations : std::int32_t { Friendly = 0, Neutral = 1, Hostile = 2 };
BOOST_DESCRIBE_ENUM(Relations, Friendly, Neutral, Hostile)

}  // namespace game::city::factions
