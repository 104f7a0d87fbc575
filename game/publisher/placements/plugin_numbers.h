#pragma once
// Numbers in the plugin's answers are outside input: a missing field, an empty text, words, a
// negative or endless value are all possible. These read them and say plainly when they could not.

#include <optional>
#include <string_view>

namespace game::publisher {

/// A positive, finite number of seconds written as decimal text ("30", "12.5"); nullopt otherwise.
std::optional<float> ParseSeconds(std::string_view text);
/// A positive whole number of seconds ("20"); nullopt otherwise.
std::optional<int> ParseWholeSeconds(std::string_view text);

}  // namespace game::publisher
