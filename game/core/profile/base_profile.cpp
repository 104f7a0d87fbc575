/*
 * Builds the keys, moves the JSON text in and out of the save for the header's templates, and
 * carries out the two resets. The prefix is added at the last step before the store, so the array
 * key helpers return keys without it, ready for StoreValue and ResolveValue. Each operation looks
 * the store up again and throws when no save is open.
 */
#include "game/core/profile/base_profile.h"

#include "engine/base/enum_names.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "game/core/ports.h"
#include "game/core/profile/player_info_manager.h"

namespace game::core {

engine::KeyValueStore& BaseProfile::Store() {
    auto* store = engine::World::Current().Service<engine::KeyValueStore>();
    if (!store) throw engine::Error("the save is not open");
    return *store;
}

std::string BaseProfile::PrefixedKey(std::string_view key) {
    std::string full(SerializationPrefix);
    full += key;
    return full;
}

std::string BaseProfile::LengthKey(std::string_view key) {
    std::string full(key);
    full += ArrayLengthInteline;
    return full;
}

// Element 2 of "CarsList" is "CarsList2" here and "v1_3_CarsList2" in the save.
std::string BaseProfile::ElementKey(std::string_view key, std::size_t index) { return fmt::format("{}{}", key, index); }

std::string BaseProfile::ReadText(std::string_view key) { return Store().GetString(PrefixedKey(key)); }

void BaseProfile::StoreText(std::string_view key, const std::string& text) {
    auto& store = Store();
    store.SetString(PrefixedKey(key), text);
    store.Save();
}

bool BaseProfile::IsNullText(std::string_view text) {
    // Empty or blank text counts as null, which is how GetValue recognises a missing entry.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return true;
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1) == "null";
}

void BaseProfile::ClearArray(std::string_view key) {
    const int count = ResolveValue<int>(LengthKey(key), 0);
    if (count == 0) return;
    auto& store = Store();
    for (int i = 0; i < count; ++i) store.DeleteKey(PrefixedKey(ElementKey(key, static_cast<std::size_t>(i))));
    // Storing the zero count last also asks for the commit that carries the deletions above.
    StoreValue(0, LengthKey(key));
}

bool BaseProfile::HasKey(std::string_view key) { return Store().HasKey(PrefixedKey(key)); }

void BaseProfile::ClearValue(std::string_view key) { Store().DeleteKey(PrefixedKey(key)); }

void BaseProfile::ClearProfile() {
    engine::log::Info("清除所有数据");
    Store().DeleteAll();
}

void BaseProfile::ClearBaseProfileWithoutSystemSettings() {
    auto& ports = GamePorts();
    // These names must be gathered while their owners' ports are filled; an empty port is skipped
    // and its entries stay.
    for (const auto& names : ports.ProgressKeys)
        if (names)
            for (const auto& name : names()) ClearValue(name);
    ClearValue("SkipTraining");
    const auto& reset = ports.ProgressReset;
    for (const auto* step :
         {&reset.ClearCompletedTrainingsInfo, &reset.ClearBI, &reset.ClearLoadout, &reset.ClearPlayerRelations})
        if (*step) (*step)();
    // Runs last and stores a counter as it goes, which commits the deletions made above. It also
    // reloads the live counters if a manager exists.
    PlayerInfoManager::ClearPlayerInfo();
}

float BaseProfile::SoundVolume() {
    return static_cast<float>(ResolveValue<double>(engine::EnumName(SystemSettingsList::SoundVolume), 1.0));
}
void BaseProfile::SetSoundVolume(float value) {
    StoreValue(static_cast<double>(value), engine::EnumName(SystemSettingsList::SoundVolume));
}
float BaseProfile::MusicVolume() {
    return ResolveValue<float>(engine::EnumName(SystemSettingsList::MusicVolume), 1.0F);
}
void BaseProfile::SetMusicVolume(float value) { StoreValue(value, engine::EnumName(SystemSettingsList::MusicVolume)); }
bool BaseProfile::SkipTraining() { return ResolveValue<bool>("SkipTraining", false); }
void BaseProfile::SetSkipTraining(bool value) { StoreValue(value, "SkipTraining"); }

}  // namespace game::core
