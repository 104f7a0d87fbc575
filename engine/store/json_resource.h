#pragma once
// JSON resource files (tables, presets, quest lists) read into described types. Errors name the
// file, then the entry and field: "resources/Weapons.json: [3].Damage: expected a number, ...".

#include <optional>
#include <string>
#include <string_view>

#include "engine/store/json_serializer.h"
#include "engine/store/resources.h"

namespace engine::json {

/// The resource at `path` (".json" added when absent); none when there is no such file.
template <class T>
std::optional<T> LoadResource(std::string_view path) {
    const std::string* text = resources::Text(path);
    if (!text) return std::nullopt;
    return Deserialize<T>(*text, fmt::format("resources/{}", path));
}

/// Overlays the resource onto `into`; false (and `into` unchanged) when there is no such file.
template <class T>
bool OverlayResource(std::string_view path, T& into) {
    const std::string* text = resources::Text(path);
    if (!text) return false;
    DeserializeInto(*text, into, fmt::format("resources/{}", path));
    return true;
}

}  // namespace engine::json
