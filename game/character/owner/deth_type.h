#pragma once
// How the player died, as the quests and the achievements count it.

namespace game::character::owner {

enum class DethType { None = 0, Drowing = 1, Falling = 2, Explosion = 3, CarAccident = 4, Shooting = 5 };

}  // namespace game::character::owner
