#pragma once
// What a respawner keeps in the world.

#include "engine/base/enum_names.h"

namespace game::city::stash {

enum class RespawnedObjectType : int { None = -1, Entity = 0, Pickup = 1, CollectionItem = 2 };
BOOST_DESCRIBE_ENUM(RespawnedObjectType, None, Entity, Pickup, CollectionItem)

}  // namespace game::city::stash
