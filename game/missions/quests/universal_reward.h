#pragma once
// UniversalReward: what a finished quest or achievement pays: money or gems, experience, a
// catalogue item and changes of the player's relations with factions.

#include <string>
#include <vector>

#include "game/character/damage/faction.h"

namespace game::missions::quests {

struct FactionRelationReward {
    character::damage::Faction Faction = character::damage::Faction::NoneFaction;
    float ChangeRelationValue = 0;
};

struct UniversalReward {
    int ExperienceReward = 0;
    int MoneyReward = 0;  ///< Gems when RewardInGems.
    bool RewardInGems = false;
    int ItemRewardID = -1;  ///< A catalogue id; one that names no item gives nothing.
    std::vector<FactionRelationReward> RelationRewards;

    /// Pays it all, each part with its log line.
    void GiveReward() const;
    bool IsHaveReward() const;
    bool HasItem() const;
};

/// Grants money (with the VIP bonus) or gems (the plain amount) with the log line of a money
/// reward; a quest's purchase task pays its start money the same way.
void GiveMoneyWithLogLine(int amount, bool inGems);
/// The log text of an amount: the amount, and at VIP level 1 or more " + " and the VIP bonus.
std::string AmountWithVipBonus(int amount, bool experience);

}  // namespace game::missions::quests
