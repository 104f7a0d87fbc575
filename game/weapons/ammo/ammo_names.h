#pragma once
// The names of the ammunition kinds as tables and the store's reserve objects write them ("mm9").

#include <optional>
#include <string_view>

#include "game/weapons/core/weapon_enums.h"

namespace game::weapons::ammo {

std::string_view AmmoTypeName(AmmoTypes type);
/// The kind of that name; none for an unknown name.
std::optional<AmmoTypes> AmmoTypeFromName(std::string_view name);

}  // namespace game::weapons::ammo
