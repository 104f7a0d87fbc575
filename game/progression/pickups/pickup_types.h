#pragma once
// The sizes of health pack and the three collections.

#include "engine/base/enum_names.h"

namespace game::progression::pickups {

enum class HealthPackType : int { Random = -1, Small = 0, Medium = 1, Large = 2 };
BOOST_DESCRIBE_ENUM(HealthPackType, Random, Small, Medium, Large)

enum class CollectionTypes : int { Pictures = 0, Mask = 1, Balloon = 2 };
BOOST_DESCRIBE_ENUM(CollectionTypes, Pictures, Mask, Balloon)
constexpr int CollectionTypeCount = 3;

}  // namespace game::progression::pickups
