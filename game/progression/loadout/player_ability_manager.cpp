/*
 * Keeps the process-wide active and passive ability slots and mirrors them into the loadout as
 * item ids. LoadAbilities turns ids into references without enabling them; EnableEbilities does
 * that as a separate step. AddAbility and RemoveAbility switch abilities on or off and then save
 * both rows. LoadAbilities has to run before either of them, since saving from unfilled slots
 * would overwrite the loadout's superpower ids with zeros.
 */
#include "game/progression/loadout/player_ability_manager.h"

#include <algorithm>
#include <span>

#include "engine/base/process_state.h"
#include "engine/scene/scene_object.h"
#include "game/progression/catalogue/game_item_ability.h"
#include "game/progression/catalogue/game_item_skin.h"
#include "game/progression/catalogue/items_manager.h"
#include "game/progression/loadout/loadout.h"

namespace game::progression::loadout {

namespace {

struct Slots {
    std::array<engine::Ref<GameItemAbility>, PlayerAbilityManager::ActiveSlots> Active;
    std::array<engine::Ref<GameItemAbility>, PlayerAbilityManager::PassiveSlots> Passive;
};

Slots& TheSlots() {
    static Slots slots;
    static const bool registered = [] {
        engine::RegisterProcessState([] { slots = Slots{}; });
        return true;
    }();
    (void)registered;
    return slots;
}

// The span views the static array, so writing through it changes the real slots. Its size is the
// row's limit: 3 for active abilities, 5 for passive ones.
std::span<engine::Ref<GameItemAbility>> RowOf(const GameItemAbility& ability) {
    if (ability.IsActive) return TheSlots().Active;
    return TheSlots().Passive;
}

template <std::size_t N>
void Fill(std::array<engine::Ref<GameItemAbility>, N>& row, const std::vector<int>& ids) {
    auto* catalogue = catalogue::ItemsManager::Instance();
    for (std::size_t i = 0; i < N; ++i) {
        // Emptied first, so a reload leaves no earlier ability behind when the id is 0, absent or
        // not an ability.
        row[i].Reset();
        if (i >= ids.size() || ids[i] == 0 || !catalogue) continue;
        if (auto* ability = dynamic_cast<GameItemAbility*>(catalogue->GetItem(ids[i])))
            row[i] = engine::Ref<GameItemAbility>(*ability);
    }
}

// Rebuilds the whole id row by position: an empty slot, id 41 and an empty slot give {0, 41, 0}.
template <std::size_t N>
void Write(const std::array<engine::Ref<GameItemAbility>, N>& row, std::vector<int>& ids) {
    ids.assign(N, 0);
    for (std::size_t i = 0; i < N; ++i)
        if (row[i]) ids[i] = row[i]->ID;
}

}  // namespace

std::array<engine::Ref<GameItemAbility>, PlayerAbilityManager::ActiveSlots>& PlayerAbilityManager::ActiveAbilities() {
    return TheSlots().Active;
}

std::array<engine::Ref<GameItemAbility>, PlayerAbilityManager::PassiveSlots>& PlayerAbilityManager::PasiveAbilities() {
    return TheSlots().Passive;
}

void PlayerAbilityManager::LoadAbilities() {
    const auto& current = PlayerStoreProfile::CurrentLoadout();
    Fill(TheSlots().Active, current.ActiveSuperpowers);
    Fill(TheSlots().Passive, current.PasiveSuperpowers);
}

void PlayerAbilityManager::SaveAbilities() {
    auto& current = PlayerStoreProfile::CurrentLoadout();
    Write(TheSlots().Active, current.ActiveSuperpowers);
    Write(TheSlots().Passive, current.PasiveSuperpowers);
    PlayerStoreProfile::SaveLoadout();
}

void PlayerAbilityManager::EnableEbilities() {
    for (auto& ability : TheSlots().Active)
        if (ability) ability->Enable();
    for (auto& ability : TheSlots().Passive)
        if (ability) ability->Enable();
}

void PlayerAbilityManager::AddAbility(GameItemAbility& ability, int slotNumber) {
    auto row = RowOf(ability);
    // An index outside the ability's own row changes and stores nothing; 3 is refused for an
    // active ability but fits a passive one.
    if (slotNumber < 0 || slotNumber >= static_cast<int>(row.size())) return;
    auto& slot = row[static_cast<std::size_t>(slotNumber)];
    // Putting an ability back into the slot it already holds must not switch it off first.
    if (slot && slot.Get() != &ability) slot->Disable();
    slot = engine::Ref<GameItemAbility>(ability);
    ability.Enable();
    SaveAbilities();
}

// Matches by ID and clears the first hit only. The rows are saved even when nothing matched.
void PlayerAbilityManager::RemoveAbility(const GameItemAbility& ability) {
    for (auto& slot : RowOf(ability)) {
        if (!slot || slot->ID != ability.ID) continue;
        slot->Disable();
        slot.Reset();
        break;
    }
    SaveAbilities();
}

int PlayerAbilityManager::GetSlotIndex(const GameItemAbility& ability) {
    const auto row = RowOf(ability);
    for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i] && row[i]->ID == ability.ID) return static_cast<int>(i);
    return -1;
}

bool PlayerAbilityManager::IsAbilityAdded(const GameItemAbility& ability) { return GetSlotIndex(ability) >= 0; }

// The ability being taken out is skipped by ID, so the answer is the same before and after it
// leaves its slot.
bool PlayerAbilityManager::SkinCanBeRemoved(const GameItemSkin& skin, const GameItemAbility& ability) {
    const auto needs = [&](const engine::Ref<GameItemAbility>& other) {
        return other && other->ID != ability.ID &&
               std::ranges::find(other->RelatedSkins, skin.ID) != other->RelatedSkins.end();
    };
    return std::ranges::none_of(TheSlots().Active, needs) && std::ranges::none_of(TheSlots().Passive, needs);
}

}  // namespace game::progression::loadout
