/*
 * Turns the plugin's texts into seconds by one strict rule: after trimming, the whole text must
 * parse and the value must lie above zero.
 */
#include "game/publisher/placements/plugin_numbers.h"

#include <charconv>
#include <cmath>

namespace game::publisher {
namespace {
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}
}  // namespace

std::optional<float> ParseSeconds(std::string_view text) {
    text = Trim(text);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12s" parses as 12 but stops at the "s", so the end check refuses it.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // from_chars accepts "inf" and "nan", and nan would pass the test against zero.
    if (!std::isfinite(value) || value <= 0) return std::nullopt;
    return value;
}

std::optional<int> ParseWholeSeconds(std::string_view text) {
    text = Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12.5" stops at the point and is refused; a number too large for int sets the error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

}  // namespace game::publisher
