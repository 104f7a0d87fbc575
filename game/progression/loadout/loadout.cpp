/*
 * Maps wearable slots to their save keys and keeps one loadout in memory for the whole process.
 * CurrentLoadout hands out that single object by reference and reads the save on first use, so
 * callers edit it in place and then call SaveLoadout to store it whole. One ordered key table
 * drives the fresh loadout, the repair of a stored one and the listing of worn ids, so these agree
 * on slots and order.
 */
#include "game/progression/loadout/loadout.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "game/core/profile/base_profile.h"

namespace game::progression::loadout {

namespace {

// The strings are the keys of Loadout::Skin and so part of the save, and some differ from the
// enumerator names (Thighs is UpperLegsID). After a rename an existing save would read 0 for that
// slot, because LoadLoadout adds an absent key as empty.
const std::vector<std::pair<SkinSlot, std::string>>& SkinKeys() {
    static const std::vector<std::pair<SkinSlot, std::string>> keys = {
        {SkinSlot::Head, "HeadID"},
        {SkinSlot::Face, "FaceID"},
        {SkinSlot::Body, "BodyID"},
        {SkinSlot::Arms, "ArmsID"},
        {SkinSlot::Forearms, "ForearmsID"},
        {SkinSlot::Hands, "HandsID"},
        {SkinSlot::Thighs, "UpperLegsID"},
        {SkinSlot::Shins, "LowerLegsID"},
        {SkinSlot::Foots, "FootsID"},
        {SkinSlot::Hat, "HatID"},
        {SkinSlot::Glass, "GlassID"},
        {SkinSlot::Mask, "MaskID"},
        {SkinSlot::Tie, "TieID"},
        {SkinSlot::Back, "BackPlaceID"},
        {SkinSlot::Chest, "ChestPlaceID"},
        {SkinSlot::LeftBracelet, "LeftBraceletID"},
        {SkinSlot::RightBracelet, "RightBraceletID"},
        {SkinSlot::LeftHuckle, "LeftHuckleID"},
        {SkinSlot::RightHuckle, "RightHuckleID"},
        {SkinSlot::LeftPalm, "LeftPalmID"},
        {SkinSlot::RightPalm, "RightPalmID"},
        {SkinSlot::LeftToe, "LeftToeID"},
        {SkinSlot::RightToe, "RightToeID"},
        {SkinSlot::ExternalBody, "ExternalBodyID"},
        {SkinSlot::ExternalForearms, "ExternalForearmsID"},
        {SkinSlot::ExternalFoots, "ExternalFootsID"},
    };
    return keys;
}

struct State {
    Loadout Current;
    bool Loaded = false;
};

// The registered reset assigns into the same static object, so a reference from CurrentLoadout
// stays valid but then sees an empty, unloaded state.
State& TheState() {
    static State state;
    static const bool registered = [] {
        engine::RegisterProcessState([] { state = State{}; });
        return true;
    }();
    (void)registered;
    return state;
}

}  // namespace

Loadout Loadout::New() {
    Loadout fresh;
    for (const auto& [slot, key] : SkinKeys()) fresh.Skin[key] = 0;
    return fresh;
}

const std::string& Loadout::KeyFromSkinSlot(SkinSlot slot) {
    static const std::string none;
    for (const auto& [known, key] : SkinKeys())
        if (known == slot) return key;
    return none;
}

const std::vector<SkinSlot>& Loadout::SkinSlots() {
    static const std::vector<SkinSlot> slots = [] {
        std::vector<SkinSlot> all;
        for (const auto& entry : SkinKeys()) all.push_back(entry.first);
        return all;
    }();
    return slots;
}

// Walks the key table and not the map, so ids come in slot order instead of alphabetical key
// order. An item filling several slots is listed once: Body 12, Arms 12 and Hat 30 give {12, 30}.
std::vector<int> Loadout::GetEquipedSkinIDs() const {
    std::vector<int> ids;
    for (const auto& [slot, key] : SkinKeys()) {
        const auto found = Skin.find(key);
        if (found == Skin.end() || found->second == 0) continue;
        if (std::ranges::find(ids, found->second) == ids.end()) ids.push_back(found->second);
    }
    return ids;
}

int Loadout::IdInSkinSlot(SkinSlot slot) const {
    const auto found = Skin.find(KeyFromSkinSlot(slot));
    return found == Skin.end() ? 0 : found->second;
}

Loadout& PlayerStoreProfile::CurrentLoadout() {
    auto& state = TheState();
    if (!state.Loaded) LoadLoadout();
    return state.Current;
}

void PlayerStoreProfile::LoadLoadout() {
    auto& state = TheState();
    state.Loaded = true;
    std::optional<Loadout> stored;
    if (core::BaseProfile::HasKey(Loadout::loadoutSavingKey))
        stored = core::BaseProfile::ResolveValueWitoutDefault<Loadout>(Loadout::loadoutSavingKey);
    if (stored) {
        state.Current = std::move(*stored);
        // A damaged save may have lost slots: every key reads again, and the superpower rows keep
        // their lengths.
        for (const auto& [slot, key] : SkinKeys()) state.Current.Skin.try_emplace(key, 0);
        // A stored row {7, 9} becomes {7, 9, 0}, and a longer row is cut to its length.
        state.Current.ActiveSuperpowers.resize(3, 0);
        state.Current.PasiveSuperpowers.resize(5, 0);
        return;
    }
    engine::log::Warn("Cant find saved loadout. Creating new one.");
    state.Current = Loadout::New();
}

void PlayerStoreProfile::SaveLoadout() { core::BaseProfile::StoreValue(CurrentLoadout(), Loadout::loadoutSavingKey); }

// Resetting Loaded together with the contents sends the next CurrentLoadout call back to the save.
void PlayerStoreProfile::ClearLoadout() {
    core::BaseProfile::ClearValue(Loadout::loadoutSavingKey);
    TheState() = State{};
}

}  // namespace game::progression::loadout
