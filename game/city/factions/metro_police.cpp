/*
 * Lets a metro ride wipe out a low wanted level.
 */
#include "game/city/factions/metro_police.h"

#include "game/city/factions/factions_manager.h"

namespace game::city::factions {

void ChangePoliceRelationOnEnter(FactionsManager& factions) {
    const int stars = FactionsManager::WantedStars(factions.GetPlayerRelationsValue(Faction::Police));
    if (stars < 1 || stars > MaxCopStarsToLostAttention) return;
    // Four points always clear two stars: -5 rises to -1, while -3 ends at 1, above zero.
    for (int i = 0; i < 2; ++i) factions.ChangePlayerRelations(Faction::Police, PlayerRelations::OneStarWeight);
}

}  // namespace game::city::factions
