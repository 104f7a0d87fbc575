/*
 * Turns a LocalDateTime into text and back. FormatDateTime walks the pattern byte by byte, copies
 * literal text and hands each run of one repeated letter to Field, which prints that part of the
 * time. DateTimeText writes one fixed layout, and ParseDateTime reads it back from fixed byte
 * positions through ReadDigits before it checks the ranges. No state is kept between calls.
 */
#include <fmt/format.h>

#include "engine/base/text.h"

namespace engine {
namespace {
constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be 1 to 12, because it indexes the table.
int DaysIn(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

std::string Padded(int value, int width) { return fmt::format("{:0{}}", value, width); }

/// The text of a run of `count` equal pattern letters.
std::string Field(const LocalDateTime& t, char letter, int count) {
    // A 12-hour clock has no zero: hours 0 and 12 both show 12, and hour 13 shows 1.
    const int twelve = t.Hour % 12 == 0 ? 12 : t.Hour % 12;
    switch (letter) {
        case 'y':
            // For the year 2005, "y" gives 5, "yy" gives 05 and "yyyy" gives 2005.
            return count <= 2 ? Padded(t.Year % 100, count) : Padded(t.Year, count);
        case 'M':
            // Three letters give "Jan", four or more "January". A month outside 1 to 12 prints as
            // a number instead of indexing past the table.
            if (count >= 3 && t.Month >= 1 && t.Month <= 12) {
                const std::string name = MonthNames[t.Month - 1];
                return count == 3 ? name.substr(0, 3) : name;
            }
            return Padded(t.Month, std::min(count, 2));
        case 'd':
            return Padded(t.Day, std::min(count, 2));
        case 'H':
            return Padded(t.Hour, std::min(count, 2));
        case 'h':
            return Padded(twelve, std::min(count, 2));
        case 'm':
            return Padded(t.Minute, std::min(count, 2));
        case 's':
            return Padded(t.Second, std::min(count, 2));
        case 'f':
        case 'F': {
            std::string digits = Padded(t.Millisecond, 3);
            // Padding to three digits first keeps the places right: 7 ms is "007", so "f" shows 0.
            // The resize then cuts without rounding, or adds zeros past the third digit.
            digits.resize(static_cast<std::size_t>(count), '0');
            // Capital F drops trailing zeros: 250 ms gives "25" for "FFF", and 0 ms gives nothing.
            if (letter == 'F')
                while (!digits.empty() && digits.back() == '0') digits.pop_back();
            return digits;
        }
        case 't':
            return std::string(t.Hour < 12 ? "AM" : "PM").substr(0, count == 1 ? 1 : 2);
        default:
            return std::string(static_cast<std::size_t>(count), letter);
    }
}

// Takes digits only, so a sign or a space fails. `out` may hold a partial value after a failure.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size()) return false;
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}
}  // namespace

std::string FormatDateTime(const LocalDateTime& dateTime, std::string_view pattern) {
    static constexpr std::string_view letters = "yMdHhmsfFt";
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\\' && i + 1 < pattern.size()) {
            out.push_back(pattern[i + 1]);
            i += 2;
        } else if (c == '\'' || c == '"') {
            // An unclosed quote takes the rest of the pattern as literal text.
            const std::size_t close = pattern.find(c, i + 1);
            const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
            out.append(pattern.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (letters.find(c) != std::string_view::npos) {
            std::size_t run = i;
            while (run < pattern.size() && pattern[run] == c) ++run;
            out.append(Field(dateTime, c, static_cast<int>(run - i)));
            i = run;
        } else {
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

std::string DateTimeText(const LocalDateTime& t) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second,
                       t.Millisecond);
}

std::optional<LocalDateTime> ParseDateTime(std::string_view text) {
    // yyyy-MM-dd HH:mm:ss[.f[f[f]]]
    LocalDateTime t;
    // The size test comes first, since it guards the fixed indexes after it.
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    if (!ReadDigits(text, 0, 4, t.Year) || !ReadDigits(text, 5, 2, t.Month) || !ReadDigits(text, 8, 2, t.Day) ||
        !ReadDigits(text, 11, 2, t.Hour) || !ReadDigits(text, 14, 2, t.Minute) || !ReadDigits(text, 17, 2, t.Second))
        return std::nullopt;
    t.Millisecond = 0;
    if (text.size() > 19) {
        const std::size_t digits = text.size() - 20;
        if (text[19] != '.' || digits < 1 || digits > 3 || !ReadDigits(text, 20, digits, t.Millisecond))
            return std::nullopt;
        // The digits are a fraction of a second, so ".5" is read as 5 and multiplied by ten twice
        // to give 500 ms.
        for (std::size_t i = digits; i < 3; ++i) t.Millisecond *= 10;
    }
    // The month is checked before DaysIn uses it as an index. ReadDigits yields no negative
    // values, so the hour, minute and second need only an upper limit.
    if (t.Year < 1 || t.Month < 1 || t.Month > 12 || t.Day < 1 || t.Day > DaysIn(t.Year, t.Month) || t.Hour > 23 ||
        t.Minute > 59 || t.Second > 59)
        return std::nullopt;
    return t;
}

}  // namespace engine
