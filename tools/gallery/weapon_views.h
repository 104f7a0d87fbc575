#pragma once
// Sheets of the weapons: "weapons-held", the hero holding each of the 26 weapons in its aim (ranged)
// or guard (melee) pose, in the table's order, left to right and top to bottom; "weapons-models",
// the models alone from the side, larger.

#include <string>
#include <vector>

#include "people_views.h"

namespace gallery {

std::vector<PeopleSheet> WeaponSheets();

/// "weapons-icons": the 26 weapon icons as the HUD shows them, on the HUD's panel colour, in the
/// table's order, seven a row. Returns 0 on success.
int DrawWeaponIcons(const std::string& path);

}  // namespace gallery
