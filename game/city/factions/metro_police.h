#pragma once
// What a metro ride does to the wanted level: the police lose a wanted player of one or two stars
// in the tunnels (the relation rises by 2 twice); three stars and more, or none, change nothing.

namespace game::city::factions {

class FactionsManager;

/// Stars up to which a ride shakes the police off.
inline constexpr int MaxCopStarsToLostAttention = 2;

/// Called by the metro at the normal end of its entry ride.
void ChangePoliceRelationOnEnter(FactionsManager& factions);

}  // namespace game::city::factions
