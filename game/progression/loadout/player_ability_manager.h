#pragma once
// PlayerAbilityManager: the hero's superpower slots, 3 active and 5 passive, filled from the
// loadout at start-up. A slotted ability is switched on; one taken out or pushed out of its slot
// is switched off. Every change is written back into the loadout and stored.

#include <array>

#include "engine/base/ref.h"

namespace game::progression::catalogue {
class GameItemAbility;
class GameItemSkin;
}  // namespace game::progression::catalogue

namespace game::progression::loadout {

using catalogue::GameItemAbility;
using catalogue::GameItemSkin;

class PlayerAbilityManager {
public:
    static constexpr int ActiveSlots = 3;
    static constexpr int PassiveSlots = 5;

    static std::array<engine::Ref<GameItemAbility>, ActiveSlots>& ActiveAbilities();
    static std::array<engine::Ref<GameItemAbility>, PassiveSlots>& PasiveAbilities();

    /// Fills the slots from the loadout; an id that is no ability leaves its slot empty.
    static void LoadAbilities();
    static void SaveAbilities();
    /// Switches on every slotted ability, active ones first.
    static void EnableEbilities();
    /// Puts the ability into `slotNumber` of its row; the one there before is switched off.
    static void AddAbility(GameItemAbility& ability, int slotNumber);
    static void RemoveAbility(const GameItemAbility& ability);
    static bool IsAbilityAdded(const GameItemAbility& ability);
    /// The first slot of its row holding it, -1 when it is not slotted.
    static int GetSlotIndex(const GameItemAbility& ability);
    /// False when another slotted ability needs the wearable.
    static bool SkinCanBeRemoved(const GameItemSkin& skin, const GameItemAbility& ability);
};

}  // namespace game::progression::loadout
