/*
 * Decodes, encodes, cuts and searches UTF-8 text. Decode is the single reader: lengths, offsets,
 * conversion and SplitAny step through the text with it, so they agree on where a character starts
 * and how bad bytes count. AppendUtf8 is its counterpart for writing. Split and ReplaceAll search
 * for plain bytes instead, which works because valid UTF-8 text never matches in the middle of
 * another character.
 */
#include <algorithm>

#include "engine/base/text.h"

namespace engine {
namespace {
constexpr char32_t Replacement = 0xFFFD;

/// Decodes the code point at `at` and moves past it; a bad byte reads as U+FFFD and is skipped alone.
char32_t Decode(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    int extra;
    char32_t value;
    if (lead < 0x80) {
        // The lead byte tells how many continuation bytes follow and holds the top bits of the
        // value.
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        ++at;
        return Replacement;
    }
    if (at + extra >= text.size()) {  // cut short by the end
        ++at;
        return Replacement;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead is skipped, so the byte that broke the sequence is read again: E4 B8
            // 41 gives two U+FFFD and then "A".
            ++at;
            return Replacement;
        }
        value = (value << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past the last plane are not characters.
    static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // Indexed by the count of extra bytes. C0 80 decodes to 0, below the 0x80 that two bytes must
    // reach, so it is refused.
    if (value < smallest[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++at;
        return Replacement;
    }
    at += extra + 1;
    return value;
}

/// Byte offset of code point `index`, or the text's size when it has fewer.
std::size_t ByteOffset(std::string_view text, std::size_t index) {
    // Walks from the start, so the cost grows with the index.
    std::size_t at = 0;
    for (std::size_t i = 0; i < index && at < text.size(); ++i) Decode(text, at);
    return at;
}

// These are all ASCII, and bytes of longer UTF-8 characters are 0x80 or above, so Trim never cuts
// into one.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
}  // namespace

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) Decode(text, at);
    return count;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is always enough room.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) out.push_back(Decode(text, at));
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    // Surrogates and values past the last code point have no UTF-8 form.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = Replacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // Six bits go into each continuation byte and the rest into the lead: U+4E2D becomes E4 B8
        // AD.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

std::string Utf8Substring(std::string_view text, std::size_t start, std::size_t count) {
    const std::size_t from = ByteOffset(text, start);
    const std::string_view rest = text.substr(from);
    // The second offset is counted from `start`, within `rest`. Bytes are copied as they stand, so
    // invalid ones are kept rather than replaced.
    return std::string(rest.substr(0, count == std::string_view::npos ? rest.size() : ByteOffset(rest, count)));
}

std::string Utf8Prefix(std::string_view text, std::size_t count) { return Utf8Substring(text, 0, count); }

std::vector<std::string> Split(std::string_view text, std::string_view separator, bool dropEmpty) {
    std::vector<std::string> parts;
    auto keep = [&](std::string_view piece) {
        if (!dropEmpty || !piece.empty()) parts.emplace_back(piece);
    };
    // An empty separator would be found at `start` each time without moving on, so the text stays
    // whole.
    if (separator.empty()) {
        keep(text);
        return parts;
    }
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(separator, start)) != std::string_view::npos;) {
        keep(text.substr(start, found - start));
        start = found + separator.size();
    }
    // The rest after the last separator is a piece too: "a," gives "a" and "", and an empty text
    // gives one empty piece unless those are dropped.
    keep(text.substr(start));
    return parts;
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, bool dropEmpty) {
    const std::u32string marks = ToUtf32(separators);
    std::vector<std::string> parts;
    std::string piece;
    auto keep = [&] {
        if (!dropEmpty || !piece.empty()) parts.push_back(piece);
        piece.clear();
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t begin = at;
        const char32_t c = Decode(text, at);
        if (marks.find(c) != std::u32string::npos) {
            keep();
        } else {
            // Copies the original bytes, not the decoded character, so invalid bytes survive in
            // the pieces.
            piece.append(text.substr(begin, at - begin));
        }
    }
    keep();
    return parts;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out.append(separator);
        out.append(parts[i]);
    }
    return out;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string out;
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(from, start)) != std::string_view::npos;) {
        out.append(text.substr(start, found - start)).append(to);
        // Continues behind the match in the source, so replaced text is not searched again: "aaa"
        // with "aa" to "b" gives "ba".
        start = found + from.size();
    }
    out.append(text.substr(start));
    return out;
}

// The result points into the caller's text and is valid only as long as that is.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    // Bytes outside A to Z stay as they are, so UTF-8 characters remain intact and the length does
    // not change.
    std::transform(out.begin(), out.end(), out.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    return out;
}

std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
    return out;
}

}  // namespace engine
