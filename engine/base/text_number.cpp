/*
 * Formats and parses numbers without locale. For a pattern, FormatNumber prints the value in its
 * shortest form, DecimalFrom turns that into digits and a point position, and Render rounds and
 * lays out those digits as a Picture asks. The Picture comes from StandardPicture for short codes
 * such as "F2" and from ReadPicture otherwise. Rounding works on decimal digits, so binary
 * fractions do not disturb it. ParseWhole serves the three parsing functions.
 */
#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/base/text.h"

namespace engine {
namespace {
/// A number as decimal digits: value = 0.d1d2d3... x 10^IntDigits, no leading zeros; zero has no digits.
struct Decimal {
    bool Negative = false;
    std::string Digits;
    // Where the point stands, counted from the first digit: 12.5 is "125" with 2, and 0.05 is "5"
    // with -1.
    int IntDigits = 0;
};

/// Reads fmt's shortest form ("-12.5", "1e-05", "3.4028235e+38").
Decimal DecimalFrom(std::string_view text) {
    Decimal d;
    if (!text.empty() && text.front() == '-') {
        d.Negative = true;
        text.remove_prefix(1);
    }
    int exponent = 0;
    if (auto e = text.find_first_of("eE"); e != std::string_view::npos) {
        exponent = std::stoi(std::string(text.substr(e + 1)));
        text = text.substr(0, e);
    }
    const std::size_t point = text.find('.');
    const std::size_t intLength = point == std::string_view::npos ? text.size() : point;
    for (char c : text)
        if (c != '.') d.Digits.push_back(c);
    // An exponent only moves the point: "1e-05" has one integer digit, so the sum is -4, which
    // reads as 0.1 x 10^-4.
    d.IntDigits = static_cast<int>(intLength) + exponent;
    std::size_t lead = 0;
    while (lead < d.Digits.size() && d.Digits[lead] == '0') ++lead;
    d.Digits.erase(0, lead);
    // Each leading zero removed moves the first digit one place: "0.05" starts as "005" with 1 and
    // ends as "5" with -1.
    d.IntDigits -= static_cast<int>(lead);
    while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
    if (d.Digits.empty()) d.IntDigits = 0;
    return d;
}

/// Keeps `decimals` digits after the point, rounding half away from zero.
void RoundTo(Decimal& d, int decimals) {
    // Number of leading digits that survive. 2.675 to two decimals keeps 3 of "2675"; the next
    // digit is 5, so "267" becomes "268".
    const int keep = d.IntDigits + decimals;
    if (keep >= static_cast<int>(d.Digits.size())) return;
    // The first digit lies at least two places past the last kept one, so the value is below a
    // tenth of a unit there and becomes zero. With exactly 0 digits kept, the first digit still
    // decides: 0.5 rounds to 1.
    if (keep < 0) {
        d.Digits.clear();
        d.IntDigits = 0;
        return;
    }
    const bool up = d.Digits[keep] >= '5';
    d.Digits.resize(keep);
    if (up) {
        int i = keep - 1;
        // The carry runs left through nines. If it passes the first digit, a new 1 goes in front
        // and the point moves: 9.99 to one decimal becomes "1" with 2 integer digits, which is 10.
        for (; i >= 0 && d.Digits[i] == '9'; --i) d.Digits[i] = '0';
        if (i >= 0) {
            ++d.Digits[i];
        } else {
            d.Digits.insert(d.Digits.begin(), '1');
            ++d.IntDigits;
        }
    }
    while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
    if (d.Digits.empty()) d.IntDigits = 0;
}

// Positions outside the stored digits read as zero. That supplies the zeros of 100, stored as "1",
// and the one after the point in 0.05.
char DigitAt(const Decimal& d, int position) {
    if (position < 0 || position >= static_cast<int>(d.Digits.size())) return '0';
    return d.Digits[position];
}

struct Picture {
    std::string Prefix, Suffix;
    int MinInt = 0;
    int MinFraction = 0;
    int MaxFraction = 0;
    bool Grouping = false;
    int Scale = 0;  // powers of ten, 2 per '%'
};

// Reads a picture in one pass. Literal text goes to Prefix until the first digit mark or point,
// and to Suffix from then on.
Picture ReadPicture(std::string_view pattern) {
    Picture p;
    bool seenDigit = false, inFraction = false, leadingZero = false;
    int intMarks = 0, fractionMarks = 0;
    auto literal = [&](std::string_view text) { (seenDigit ? p.Suffix : p.Prefix).append(text); };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '0' || c == '#') {
            seenDigit = true;
            if (inFraction) {
                ++fractionMarks;
                // The last '0' sets the minimum, so a '#' before it is shown too: ".#0" always
                // keeps two decimals.
                if (c == '0') p.MinFraction = fractionMarks;
            } else {
                // From the first '0' on, each integer mark counts as a digit always shown, even a
                // '#': "#,##0" needs one digit, "0#" two.
                if (c == '0') leadingZero = true;
                if (leadingZero) ++intMarks;
            }
        } else if (c == '.' && !inFraction) {
            inFraction = true;
            seenDigit = true;
        } else if (c == ',') {
            // Between digit marks it groups; at the end of the integer part it would scale: unused.
            if (seenDigit && !inFraction && i + 1 < pattern.size() && (pattern[i + 1] == '0' || pattern[i + 1] == '#'))
                p.Grouping = true;
        } else if (c == '%') {
            p.Scale += 2;
            literal("%");
        } else if (c == '\\' && i + 1 < pattern.size()) {
            literal(pattern.substr(++i, 1));
        } else if (c == '\'' || c == '"') {
            const std::size_t close = pattern.find(c, i + 1);
            const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
            literal(pattern.substr(i + 1, end - i - 1));
            i = end;
        } else {
            literal(pattern.substr(i, 1));
        }
    }
    p.MinInt = intMarks;
    p.MaxFraction = fractionMarks;
    return p;
}

std::string Render(Decimal d, const Picture& p) {
    // The percent shift comes before rounding, so 0.125 with "0%" becomes 12.5 and then "13%".
    // Zero has no digits and must keep its point at 0.
    d.IntDigits += d.Digits.empty() ? 0 : p.Scale;
    RoundTo(d, p.MaxFraction);
    std::string whole;
    for (int i = 0; i < d.IntDigits; ++i) whole.push_back(DigitAt(d, i));
    if (static_cast<int>(whole.size()) < p.MinInt) whole.insert(0, p.MinInt - whole.size(), '0');
    if (p.Grouping) {
        // Commas go in from the right, so the positions still to come do not shift. Padding zeros
        // are grouped as well: 12 with "0,000" gives "0,012".
        for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, ",");
    }
    std::string fraction;
    for (int i = 0; i < p.MaxFraction; ++i) fraction.push_back(DigitAt(d, d.IntDigits + i));
    while (static_cast<int>(fraction.size()) > p.MinFraction && fraction.back() == '0') fraction.pop_back();
    std::string out;
    // Tested after rounding: -0.04 with "0.0" has no digits left and prints "0.0". The sign stands
    // before the prefix.
    if (d.Negative && !d.Digits.empty()) out.push_back('-');
    out.append(p.Prefix).append(whole);
    if (!fraction.empty()) out.append(".").append(fraction);
    out.append(p.Suffix);
    return out;
}

std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

/// "F2", "N0", "D3", "P1": a letter and an optional count.
bool IsStandard(std::string_view pattern) {
    // Only a letter with at most two digits counts as standard; anything else is read as a
    // picture.
    if (pattern.empty() || std::string_view("FfNnDdPpGg").find(pattern[0]) == std::string_view::npos) return false;
    for (char c : pattern.substr(1))
        if (c < '0' || c > '9') return false;
    return pattern.size() <= 3;
}

std::optional<Picture> StandardPicture(std::string_view pattern) {
    // Clearing this bit turns a lower-case ASCII letter into upper case, so "f2" equals "F2".
    const char kind = static_cast<char>(pattern[0] & ~0x20);
    const bool counted = pattern.size() > 1;
    const int count = counted ? std::stoi(std::string(pattern.substr(1))) : -1;
    Picture p;
    p.MinInt = 1;
    switch (kind) {
        case 'F':
        case 'N':
        case 'P':
            p.MinFraction = p.MaxFraction = counted ? count : 2;
            p.Grouping = kind == 'N';
            if (kind == 'P') {
                p.Scale = 2;
                p.Suffix = " %";
            }
            return p;
        case 'D':
            p.MinInt = counted ? count : 1;
            return p;
        default:
            return std::nullopt;  // G: the default text
    }
}

std::string FormatDecimal(const Decimal& d, std::string_view pattern, const std::string& plain) {
    if (pattern.empty()) return plain;
    if (IsStandard(pattern)) {
        const auto standard = StandardPicture(pattern);
        return standard ? Render(d, *standard) : plain;
    }
    return Render(d, ReadPicture(pattern));
}

std::string WithoutNegativeZero(std::string text) { return text == "-0" ? "0" : text; }

// Succeeds only if the number fills the whole trimmed text. ParseInt therefore refuses "1.5", and
// a value out of range or an empty text gives none.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    // from_chars takes no plus sign; a sign after it ("+-1") is still refused.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

std::optional<float> ParseFloat(std::string_view text) { return ParseWhole<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseWhole<double>(text); }
std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::string FloatText(float value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    return WithoutNegativeZero(fmt::format("{:.7g}", value));
}

std::string DoubleText(double value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    return WithoutNegativeZero(fmt::format("{:.15g}", value));
}

std::string FormatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // The picture works on the shortest text that reads back as the same double, while the default
    // text is limited to 15 digits: 0.1 + 0.2 feeds 0.30000000000000004 to a picture but prints as
    // 0.3 without one.
    return FormatDecimal(DecimalFrom(fmt::format("{}", value)), pattern, DoubleText(value));
}

std::string FormatNumber(float value, std::string_view pattern) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // The value stays a float here: widened to double, 2.675f would print as 2.674999... and round
    // down to 2.67.
    return FormatDecimal(DecimalFrom(fmt::format("{}", value)), pattern, FloatText(value));
}

std::string FormatNumber(std::int64_t value, std::string_view pattern) {
    // Integers go straight to digits without passing through double, so large values keep every
    // digit.
    const std::string plain = fmt::format("{}", value);
    return FormatDecimal(DecimalFrom(plain), pattern, plain);
}

}  // namespace engine
