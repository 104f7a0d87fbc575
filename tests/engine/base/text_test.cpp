/*
 * Fixes the exact results of the text helpers: UTF-8 counting and slicing, splitting, regular
 * expressions, number and date formatting, and parsing. Most tests run a table of inputs through
 * one function and print the input on failure, so a new rule usually needs just one more row.
 * Formatting and parsing are also run back to back, so stored numbers and dates must read back
 * unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>

#include "engine/base/error.h"
#include "engine/base/text.h"

using namespace engine;

namespace {
// Packs the parts into a tuple, so one EXPECT_EQ compares them all.
auto Fields(const LocalDateTime& t) {
    return std::make_tuple(t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second, t.Millisecond);
}
}  // namespace

TEST(TextUtf8, CountsCodePoints) {
    struct Case {
        std::string text;
        std::size_t length;
    };
    // A byte that cannot be decoded counts as one character. The cut-off sequence of two bytes
    // gives 2, and the invalid pair between a and z gives 1 + 2 + 1 = 4.
    const Case cases[] = {{"", 0},    {"abc", 3},  {"héllo", 5},    {"红隼湾", 3},
                          {"😀!", 2}, {"\xff", 1}, {"\xe7\xba", 2}, {"a\xc0\xafz", 4}};  // the last two are broken
    for (const Case& c : cases) EXPECT_EQ(Utf8Length(c.text), c.length) << c.text;
    EXPECT_EQ(ToUtf32("\xe7\xba")[0], U'\xFFFD');
    EXPECT_EQ(ToUtf8(ToUtf32("红隼湾 Kestrel 😀")), "红隼湾 Kestrel 😀");
    // The three bytes expected are U+FFFD in UTF-8, the same replacement that broken input gets
    // when decoding.
    EXPECT_EQ(ToUtf8(U"\xD800"), "\xEF\xBF\xBD") << "a lone surrogate is not written";
}

TEST(TextUtf8, SubstringsAndTypingCountCharacters) {
    EXPECT_EQ(Utf8Substring("红隼湾ab", 1, 2), "隼湾");
    EXPECT_EQ(Utf8Substring("红隼湾ab", 3), "ab");
    // A start past the end gives an empty text, and a count that is too large is cut to what is
    // left; neither throws.
    EXPECT_EQ(Utf8Substring("红隼湾", 5, 2), "");
    EXPECT_EQ(Utf8Substring("红隼湾", 1, 99), "隼湾");
    const std::string line = "退出游戏?";
    std::string typed;
    // Runs up to and including the full length, so five characters give six prefixes, the first of
    // them empty.
    for (std::size_t shown = 0; shown <= Utf8Length(line); ++shown) typed += Utf8Prefix(line, shown) + "|";
    EXPECT_EQ(typed, "|退|退出|退出游|退出游戏|退出游戏?|");
}

TEST(TextUtf8, SplitsJoinsAndReplaces) {
    using Parts = std::vector<std::string>;
    EXPECT_EQ(Split("a,,b", ","), (Parts{"a", "", "b"}));
    // The third argument drops empty parts, which are kept by default.
    EXPECT_EQ(Split("a,,b", ",", true), (Parts{"a", "b"}));
    // The separator is literal text, not a pattern, so the dot splits only at dots.
    EXPECT_EQ(Split("1.2.3", "."), (Parts{"1", "2", "3"}));
    // Splitting an empty text still gives one part, an empty one.
    EXPECT_EQ(Split("", ","), (Parts{""}));
    EXPECT_EQ(Split("金币，宝石", "，"), (Parts{"金币", "宝石"}));
    EXPECT_EQ(SplitAny("红,隼;湾", ",;"), (Parts{"红", "隼", "湾"}));
    // The separators are whole characters; matching on their single bytes could cut the
    // neighbouring characters apart.
    EXPECT_EQ(SplitAny("红隼湾", "隼"), (Parts{"红", "湾"}));
    EXPECT_EQ(Join(Parts{"a", "b", "c"}, ":"), "a:b:c");
    EXPECT_EQ(ReplaceAll("a\\b\\c", "\\", "/"), "a/b/c");
    EXPECT_EQ(Trim("  x y \n"), "x y");
    EXPECT_EQ(ToLowerAscii(".PNG"), ".png");
}

TEST(TextRegex, ReplacesOverCharacters) {
    EXPECT_EQ(RegexReplace("a1b22c333", "[0-9]+", "#"), "a#b#c#");
    EXPECT_EQ(RegexReplace("Level 12", "(\\w+) (\\d+)", "$2-$1"), "12-Level");
    EXPECT_EQ(RegexReplace("红隼湾", ".", "x"), "xxx") << "one match a character, not a byte";
    // The range runs over code points, so both Chinese characters go and the digits stay.
    EXPECT_EQ(RegexReplace("金币100", "[一-龥]", ""), "100");
    // The first match takes everything from the first > through its line feed and the second takes
    // the lone line feed after d. The last > has no line feed behind it, so it stays.
    EXPECT_EQ(RegexReplace("a>b c\nd\ne>f", ">.*\n|\n", ""), "ade>f") << "the dot stops at a line feed";
    EXPECT_TRUE(RegexMatches("Sector #12", "#\\d+"));
    EXPECT_FALSE(RegexMatches("Sector", "^\\d"));
    EXPECT_THROW(RegexReplace("x", "(", ""), Error);
}

TEST(TextNumber, FloatsPrintShortestWithSevenDigits) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        const char* text;
    };
    // Seven significant digits hide the binary error of 0.1f + 0.2f, negative zero loses its sign,
    // and 1e7 already switches to an exponent.
    const Case cases[] = {
        {25, "25"},      {15.5f, "15.5"},   {0.1f, "0.1"},           {0.1f + 0.2f, "0.3"}, {1.0f / 3, "0.3333333"},
        {-2.5f, "-2.5"}, {-0.0f, "0"},      {123456.7f, "123456.7"}, {1e7f, "1e+07"},      {0.0001f, "0.0001"},
        {nan, "NaN"},    {inf, "Infinity"}, {-inf, "-Infinity"},     {100, "100"},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatText(c.value), c.text);
    EXPECT_EQ(DoubleText(0.1), "0.1");
    // Doubles get fifteen significant digits where floats get seven.
    EXPECT_EQ(DoubleText(1.0 / 3), "0.333333333333333");
}

TEST(TextNumber, ParsesWholeTextsOnly) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // Spaces around the number and one sign are accepted; a second sign, a comma or anything left
    // over rejects the whole text.
    const Case cases[] = {{"1", 1.0f},           {" 2.5 ", 2.5f},       {"-3", -3.0f},
                          {"+4", 4.0f},          {"1.5e3", 1500.0f},    {"x", std::nullopt},
                          {"", std::nullopt},    {"1,5", std::nullopt}, {"1.5x", std::nullopt},
                          {"--1", std::nullopt}, {"+-1", std::nullopt}, {"++1", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ParseFloat(c.text), c.value) << c.text;
    // NaN equals nothing, itself included, so it cannot go into the table above.
    EXPECT_TRUE(std::isnan(*ParseFloat("NaN")));
    EXPECT_EQ(ParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
    // The printed text of these values is enough to get the identical float back.
    for (float v : {15.5f, 0.1f, -2.25f, 1e-5f}) EXPECT_EQ(ParseFloat(FloatText(v)), v) << FloatText(v);
    EXPECT_EQ(ParseInt("42"), 42);
    EXPECT_EQ(ParseInt("4.2"), std::nullopt);
    EXPECT_EQ(ParseInt("99999999999"), std::nullopt) << "out of range";
    EXPECT_EQ(ParseDouble("0.1"), 0.1);
}

TEST(TextNumber, PicturePatterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    // Halves round away from zero, so 2.5 gives 3 and 0.125 gives 0.13. A negative value that
    // rounds to zero loses its sign, as -0.4 does. A # leaves out a digit that is not needed, so 0
    // gives an empty text and 0.04 starts at the point. The percent sign multiplies by 100 first:
    // 0.256 becomes 25.6 and then 26%.
    const Case cases[] = {
        {59.7, "0.", "60"},
        {59.4, "0.", "59"},
        {0.5, "0", "1"},
        {1.5, "0", "2"},
        {2.5, "0", "3"},
        {-0.4, "0", "0"},
        {5, "00", "05"},
        {123, "00", "123"},
        {0, "00", "00"},
        {7.9, "00", "08"},
        {0, "#", ""},
        {12.5, "#", "13"},
        {3000, "#", "3000"},
        {3.14159, "0.00", "3.14"},
        {0.125, "0.00", "0.13"},
        {-1.5, "0.0", "-1.5"},
        {10, "0.000", "10.000"},
        {0.5, "0.###", "0.5"},
        {0.04, "#.##", ".04"},
        {9.999, "0.00", "10.00"},
        {1234567, "#,##0", "1,234,567"},
        {0.256, "0%", "26%"},
        {42, "0' pts'", "42 pts"},
        {-0.001, "0.00", "0.00"},
        {3.14159, "F2", "3.14"},
        {2, "F", "2.00"},
        {1234.5, "N1", "1,234.5"},
        {7, "D3", "007"},
        {0.5, "P0", "50 %"},
        {15.5, "", "15.5"},
        {15.5, "G", "15.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
    // As a float 2.675 is stored slightly below that value, so rounding the binary value would
    // give 2.67.
    EXPECT_EQ(FormatNumber(2.675f, "0.00"), "2.68") << "halves round on the float's own shortest digits";
    EXPECT_EQ(FormatNumber(std::int64_t{5}, "00"), "05");
    // The width counts digits only; the minus sign comes on top of the three.
    EXPECT_EQ(FormatNumber(std::int64_t{-7}, "000"), "-007");
    EXPECT_EQ(FormatNumber(std::nan(""), "0.00"), "NaN");
}

TEST(TextFormat, IndexedPlaceholders) {
    EXPECT_EQ(Format("{0}%", 53), "53%");
    EXPECT_EQ(Format("{0} FPS", 60), "60 FPS");
    EXPECT_EQ(Format("{0:0.} fps \n XInput: {1:0.00} \n YInput: {2:0.00} \nScreen: {3:0}x{4:0} DPI: {5:0}", 59.6f,
                     0.125f, -1.0f, 1280, 720, 0.0f),
              "60 fps \n XInput: 0.13 \n YInput: -1.00 \nScreen: 1280x720 DPI: 0");
    EXPECT_EQ(Format("{0:00}:{1:00}", 1, 5), "01:05");
    EXPECT_EQ(Format("+{0} 金币", 100), "+100 金币");
    EXPECT_EQ(Format("{1}{0}{1}", "a", std::string("b")), "bab");
    EXPECT_EQ(Format("{0} and {0}", 15.5f), "15.5 and 15.5");
    EXPECT_EQ(Format("{0}", 25.0f), "25");
    EXPECT_EQ(Format("{0}", 0.1), "0.1");
    EXPECT_EQ(Format("{0} {1}", true, false), "True False");
    // Doubled braces print one literal brace each, and the placeholder between them is still
    // filled.
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
    // A positive width aligns right and a negative one left. Padding counts characters: the
    // Chinese one is three bytes long but still gets two spaces to fill a width of 3.
    EXPECT_EQ(Format("[{0,4}][{1,-3}]", 7, "红"), "[   7][红  ]");
    EXPECT_EQ(Format("Sector #{0}\n{1}", 3, std::string_view("open")), "Sector #3\nopen");
    EXPECT_EQ(Format("no placeholders"), "no placeholders");
}

TEST(TextFormat, BadPatternsThrow) {
    // An index past the single argument, a missing closing brace, a stray one, a name and a
    // negative index; each must throw instead of printing something odd.
    for (const char* pattern : {"{1}", "{0", "x}", "{a}", "{-1}"}) {
        EXPECT_THROW(Format(pattern, 1), Error) << pattern;
    }
}

TEST(TextDateTime, Patterns) {
    const LocalDateTime t{2024, 1, 20, 13, 5, 9, 250};
    struct Case {
        const char* pattern;
        const char* text;
    };
    // Lower-case h runs on twelve hours, so 13 gives 01. Fractions are cut to the digits asked
    // for: 250 ms is 2, 25 or 250, and FFF drops the trailing zero. Quotes and the backslash keep
    // letters literal.
    const Case cases[] = {
        {"mm:ss.f", "05:09.2"},
        {"yyMMdd-hhmmss", "240120-010509"},
        {"yy,MM,dd,HH,mm,ss,ff", "24,01,20,13,05,09,25"},
        {"yyyy-M-d H:m:s tt", "2024-1-20 13:5:9 PM"},
        {"dd MMM yyyy", "20 Jan 2024"},
        {"'at' HH\\h", "at 13h"},
        {"fff FFF", "250 25"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatDateTime(t, c.pattern), c.text) << c.pattern;
    // Midnight is hour 0 but reads 12 on a twelve-hour clock.
    EXPECT_EQ(FormatDateTime({2024, 1, 1, 0, 0, 0, 0}, "hh tt"), "12 AM");
    EXPECT_EQ(FormatDateTime({2024, 1, 1, 0, 1, 5, 999}, "mm:ss.f"), "01:05.9") << "tenths truncate";
}

TEST(TextDateTime, StoredTextReadsBack) {
    // The 7 ms case needs its leading zeros: written as .7 it would read back as 700.
    const LocalDateTime cases[] = {
        {2024, 2, 29, 23, 59, 59, 999},
        {2000, 1, 1, 0, 0, 0, 0},
        {1999, 12, 31, 12, 30, 0, 7},
        {2026, 12, 29, 1, 12, 19, 50},
        DateTimeFromFileTime(133'500'000'000'000'000),
    };
    for (const LocalDateTime& t : cases) {
        const std::string text = DateTimeText(t);
        const auto back = ParseDateTime(text);
        // Ends the test if parsing failed, since the next line reads the result.
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(Fields(*back), Fields(t)) << text;
    }
    EXPECT_EQ(DateTimeText({2024, 1, 20, 13, 5, 9, 250}), "2024-01-20 13:05:09.250");
    const auto shortForm = ParseDateTime("2024-01-20 13:05:09.5");
    ASSERT_TRUE(shortForm);
    EXPECT_EQ(shortForm->Millisecond, 500);
    EXPECT_TRUE(ParseDateTime("2024-01-20 13:05:09"));
}

TEST(TextDateTime, RejectsWhatItCannotRead) {
    // Among these are 29 February in a year without one, hour 24, minute 60, a point with no
    // digits after it, four digits of fraction, a T between date and time, and a month of one
    // digit. The reader takes one fixed layout and does not repair near misses.
    for (const char* text :
         {"", "garbage", "2023-02-29 00:00:00", "2024-13-01 00:00:00", "2024-01-20 24:00:00", "2024-01-20 10:00:00.",
          "2024-01-20 10:00:00.1234", "2024-01-20T10:00:00", "2024-1-20 10:00:00", "2024-01-20 10:60:00"}) {
        EXPECT_FALSE(ParseDateTime(text)) << text;
    }
}
