/*
 * Runs regular expressions over wide strings made from UTF-8 and turns the result back into UTF-8.
 */
#include <fmt/format.h>

#include <regex>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace engine {
namespace {
// Where wchar_t has 16 bits, as on Windows, the build stops here.
static_assert(sizeof(wchar_t) == sizeof(char32_t), "code-point matching needs a 32-bit wchar_t");

// Wide strings hold one code point per element, so the expression sees characters, not bytes.
std::wstring Wide(std::string_view text) {
    const std::u32string points = ToUtf32(text);
    return std::wstring(points.begin(), points.end());
}

std::string Narrow(const std::wstring& text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t c : text) AppendUtf8(out, static_cast<char32_t>(c));
    return out;
}

// Runs on each call, and rethrows a syntax error as engine::Error with the pattern in it.
std::wregex Compile(std::string_view pattern) {
    try {
        return std::wregex(Wide(pattern), std::regex::ECMAScript);
    } catch (const std::regex_error& error) {
        throw Error(fmt::format("bad regular expression \"{}\": {}", pattern, error.what()));
    }
}
}  // namespace

std::string RegexReplace(std::string_view text, std::string_view pattern, std::string_view replacement) {
    // The whole text is decoded and encoded again, so invalid bytes come out as U+FFFD even where
    // nothing matched.
    return Narrow(std::regex_replace(Wide(text), Compile(pattern), Wide(replacement)));
}

bool RegexMatches(std::string_view text, std::string_view pattern) {
    // A match anywhere in the text is enough; use ^ and $ to test the whole.
    return std::regex_search(Wide(text), Compile(pattern));
}

}  // namespace engine
