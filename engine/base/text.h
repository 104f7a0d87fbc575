#pragma once
// Text as the game shows it. All text is UTF-8; lengths, positions, splits and typing count code
// points, never bytes, so a Chinese line types out one character at a time. Invalid bytes read as
// U+FFFD, one for each bad byte.
//
// Numbers print without locale: a point for decimals, a comma for thousands.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/clock.h"

namespace engine {

// ---- UTF-8 -------------------------------------------------------------------------------------

/// Number of code points.
std::size_t Utf8Length(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);
/// `count` code points from code point `start`; both are cut to the text, so a start past the end
/// gives "".
std::string Utf8Substring(std::string_view text, std::size_t start, std::size_t count = std::string_view::npos);
/// The first `count` code points: what a typing effect shows after `count` characters.
std::string Utf8Prefix(std::string_view text, std::size_t count);

/// Splits at every occurrence of `separator` (not empty). Empty pieces are kept unless asked:
/// Split("a,,b", ",") gives "a", "", "b".
std::vector<std::string> Split(std::string_view text, std::string_view separator, bool dropEmpty = false);
/// Splits at any of the code points in `separators`.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, bool dropEmpty = false);
std::string Join(std::span<const std::string> parts, std::string_view separator);
/// Every occurrence of `from` (not empty) replaced by `to`.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Without leading and trailing ASCII white space.
std::string_view Trim(std::string_view text);
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);

/// Replaces every match of an ECMAScript regular expression; `replacement` may use $1, $& and $$.
/// Matching runs over code points, so "." is one character. A bad pattern throws engine::Error.
std::string RegexReplace(std::string_view text, std::string_view pattern, std::string_view replacement);
bool RegexMatches(std::string_view text, std::string_view pattern);

// ---- Numbers -----------------------------------------------------------------------------------

/// The shortest text with at most 7 significant digits: 25 -> "25", 15.5 -> "15.5",
/// 1/3 -> "0.3333333". -0 prints "0"; NaN and infinities print "NaN", "Infinity", "-Infinity".
/// Beyond 7 integer digits (or below 1e-5) it switches to exponent form, "1.234568e+07".
std::string FloatText(float value);
/// The same with at most 15 significant digits.
std::string DoubleText(double value);

/// Reads a whole text as a number: optional surrounding white space, an optional sign, decimals with a
/// point and an exponent ("1.5e3"), "NaN" and "Infinity". None for anything else ("1,5", "x", "").
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

/// A number through a format pattern:
/// - picture patterns of '0' (a digit always shown), '#' (a digit shown only if significant), '.',
///   ',' (thousands grouping when between digit marks), '%' (times 100), and literal text (in
///   quotes, after a backslash, or any other character). "00" pads to two digits, "0." and "0"
///   round to a whole number, "0.00" keeps two decimals, "#" prints 0 as "" and 12.5 as "13";
/// - standard ones: "F"/"Fn" fixed, "Nn" fixed with grouping, "Dn" integers padded to n digits,
///   "Pn" percent, "G" or "" the default text.
/// Halves round away from zero on the shortest decimal form of the value (2.675f with "0.00" gives
/// "2.68"). A result that shows only zeros drops its minus sign.
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(std::int64_t value, std::string_view pattern);

// ---- Date and time -----------------------------------------------------------------------------

/// A date-time through a pattern of yyyy, yy, MM, M, dd, d, HH, H (24-hour), hh, h (12-hour), mm, m,
/// ss, s, f to fff (tenths to milliseconds, truncated) and tt (AM or PM); other characters, quoted
/// text and backslash-escaped characters are literal. "mm:ss.f" shows 01:05.3.
std::string FormatDateTime(const LocalDateTime& dateTime, std::string_view pattern);
/// The stored form, "2024-01-20 13:05:09.250", which ParseDateTime reads back.
std::string DateTimeText(const LocalDateTime& dateTime);
/// Reads "yyyy-MM-dd HH:mm:ss" with an optional ".fff" (one to three digits). None for anything else,
/// including an impossible date such as February 30.
std::optional<LocalDateTime> ParseDateTime(std::string_view text);

// ---- Format ------------------------------------------------------------------------------------

/// One argument of Format: a number or a text, seen for the length of the call.
struct FormatArg {
    enum class Kind : std::uint8_t { Int, Float, Double, Text, Bool };
    Kind Type = Kind::Int;
    std::int64_t Int = 0;
    double Real = 0;
    std::string_view Text;

    FormatArg(bool value) : Type(Kind::Bool), Int(value) {}
    FormatArg(char value) = delete;  // a lone byte is rarely meant; pass a text
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    FormatArg(T value) : Type(Kind::Int), Int(static_cast<std::int64_t>(value)) {}
    FormatArg(float value) : Type(Kind::Float), Real(value) {}
    FormatArg(double value) : Type(Kind::Double), Real(value) {}
    FormatArg(std::string_view value) : Type(Kind::Text), Text(value) {}
    FormatArg(const std::string& value) : Type(Kind::Text), Text(value) {}
    FormatArg(const char* value) : Type(Kind::Text), Text(value) {}
    FormatArg(char* value) : Type(Kind::Text), Text(value) {}
    template <class T>
    FormatArg(T* value) = delete;  // would print as a boolean
};

/// Fills indexed placeholders: "{0}" the argument's default text, "{1:0.00}" through FormatNumber,
/// "{0,5}" or "{0,-5}" padded right- or left-aligned to 5 code points. "{{" and "}}" are braces.
/// Floats print as FloatText, booleans as "True" or "False". An index without an argument or an
/// unclosed brace throws engine::Error naming the pattern.
std::string FormatWith(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return FormatWith(pattern, std::span<const FormatArg>(list, sizeof...(Args)));
}

}  // namespace engine
