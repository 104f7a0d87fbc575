/*
 * Expands the placeholders of a pattern in one pass from left to right. FormatWith copies plain
 * text and passes the body of each brace pair to Placeholder, which splits it, picks the argument,
 * turns it into text through ArgText and pads it. Inserted text is not scanned again, so braces
 * inside an argument stay as they are. Pattern errors end in BadPattern, which throws.
 */
#include <fmt/format.h>

#include <charconv>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace engine {
namespace {
[[noreturn]] void BadPattern(std::string_view pattern, std::string_view why) {
    throw Error(fmt::format("bad format pattern \"{}\": {}", pattern, why));
}

// The picture applies to numbers only; booleans and texts ignore it. A float is narrowed back from
// the stored double so that the float overload runs and works from the float's own short decimal
// form.
std::string ArgText(const FormatArg& arg, std::string_view picture) {
    switch (arg.Type) {
        case FormatArg::Kind::Int:
            return FormatNumber(arg.Int, picture);
        case FormatArg::Kind::Float:
            return FormatNumber(static_cast<float>(arg.Real), picture);
        case FormatArg::Kind::Double:
            return FormatNumber(arg.Real, picture);
        case FormatArg::Kind::Bool:
            return arg.Int ? "True" : "False";
        case FormatArg::Kind::Text:
            break;
    }
    return std::string(arg.Text);
}

// The number must fill the whole trimmed text: "1x", an empty text and a value too large for int
// all throw.
int ReadInt(std::string_view text, std::string_view pattern) {
    text = Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) BadPattern(pattern, "not a number");
    return value;
}

/// One "{index,align:picture}" body, without the braces.
std::string Placeholder(std::string_view body, std::span<const FormatArg> args, std::string_view pattern) {
    std::string_view picture;
    // The picture is cut off before the comma is looked for, because a picture may hold commas
    // itself: in "{0:#,0}" the comma means grouping, not alignment.
    if (auto colon = body.find(':'); colon != std::string_view::npos) {
        picture = body.substr(colon + 1);
        body = body.substr(0, colon);
    }
    int align = 0;
    if (auto comma = body.find(','); comma != std::string_view::npos) {
        align = ReadInt(body.substr(comma + 1), pattern);
        body = body.substr(0, comma);
    }
    const int index = ReadInt(body, pattern);
    if (index < 0 || index >= static_cast<int>(args.size()))
        BadPattern(pattern, fmt::format("no argument {} of {}", index, args.size()));
    std::string text = ArgText(args[index], picture);
    const auto width = static_cast<std::size_t>(align < 0 ? -align : align);
    // Width counts code points, not bytes, and a text already wide enough is never cut.
    const std::size_t length = Utf8Length(text);
    if (length < width) {
        const std::string pad(width - length, ' ');
        text = align < 0 ? text + pad : pad + text;
    }
    return text;
}
}  // namespace

std::string FormatWith(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '{') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
                out.push_back('{');
                ++i;
                continue;
            }
            // The body ends at the first closing brace, so a picture cannot contain one.
            const std::size_t close = pattern.find('}', i);
            if (close == std::string_view::npos) BadPattern(pattern, "unclosed brace");
            out.append(Placeholder(pattern.substr(i + 1, close - i - 1), args, pattern));
            i = close;
        } else if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out.push_back('}');
                ++i;
                continue;
            }
            BadPattern(pattern, "lone closing brace");
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace engine
