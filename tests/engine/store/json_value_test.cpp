/*
 * Checks the JSON reader and writer through Parse, Write and Value: compact text must come back
 * unchanged, numbers must keep the kind they were written in, and faults must name their source,
 * line and column. The larger tests loop over a table of cases, with SCOPED_TRACE naming the one
 * that failed. Expected results are literal strings, so a change of member order, number format or
 * message wording shows up here.
 */
#include "engine/store/json_value.h"

#include <gtest/gtest.h>

#include <string>

using engine::json::Parse;
using engine::json::Value;
using engine::json::Write;

TEST(StoreJsonValue, CompactTextReadsAndWritesBackUnchanged) {
    const char* cases[] = {
        R"({"b":1,"a":[true,false,null],"c":{"x":1.5,"y":-2.0}})",  // member order kept
        R"([9223372036854775807,-9223372036854775808,0])",          // exact 64-bit integers
        R"({"s":"q\"b\\s\n\t\u0001"})",
        R"([1e+20,0.1,1.0,-0.0])",
        R"({})",
        R"([])",
        R"("text")",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Write(Parse(text)), text);
    }
    // Spaces go; escapes decode to UTF-8 and only the needed ones come back.
    EXPECT_EQ(Write(Parse(" { \"a\" : [ 1 , 2 ] } ")), R"({"a":[1,2]})");
    EXPECT_EQ(Parse(R"("\u00e9\ud83d\ude00\/")").AsString(), "\xc3\xa9\xf0\x9f\x98\x80/");
    EXPECT_EQ(Write(Parse(R"("\u00e9")")), "\"\xc3\xa9\"");
    EXPECT_EQ(Write(Parse(R"([1,1.0,1e2])")), "[1,1.0,100.0]");
}

TEST(StoreJsonValue, NumbersKeepTheirKind) {
    Value v = Parse("[12,12.0,9007199254740993]");
    EXPECT_TRUE(v.Items()[0].IsInteger());
    EXPECT_FALSE(v.Items()[1].IsInteger());
    EXPECT_EQ(v.Items()[1].AsInteger(), 12);
    // This is 2^53 + 1, which a double cannot hold, so an exact result shows that integers do not
    // pass through one.
    EXPECT_EQ(v.Items()[2].AsInteger(), 9007199254740993);
    EXPECT_THROW(Parse("1.5").AsInteger(), engine::json::Error);
    EXPECT_THROW(Parse("\"1\"").AsDouble(), engine::json::Error);
}

TEST(StoreJsonValue, FaultsNameThePlaceLineAndColumn) {
    struct Case {
        std::string text;
        const char* message;
    };
    // Messages are matched as substrings. Columns count from 1 and start over after a newline: in
    // the fourth case the 2 follows a space, the three characters of "b" and another space, which
    // puts it at column 6. The 100 braces stay below the depth limit, so their fault is the
    // missing member name.
    const Case cases[] = {
        {"", "Bad.json: line 1, column 1: the text is empty"},
        {"  \n ", "the text is empty"},
        {"{\"a\":}", "line 1, column 6: unexpected character '}'"},
        {"{\"a\":1,\n \"b\" 2}", "line 2, column 6: expected ':'"},
        {"[1,2", "expected ',' or ']'"},
        {"[1] x", "unexpected text after the value"},
        {"{a:1}", "expected a member name"},
        {"\"abc", "without its closing quote"},
        {"\"a\x01\"", "control character"},
        {"\"\\x\"", "unknown escape"},
        {"\"\\ud800\"", "lone surrogate"},
        {"01", "unexpected text after the value"},
        {"-", "a number needs digits"},
        {"1.", "digits after the point"},
        {"1e400", "out of range"},
        {"tru", "unexpected character 't'"},
        {std::string(300, '['), "nested deeper than 200 levels"},
        {std::string(100, '{'), "expected a member name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        try {
            Parse(c.text, "Bad.json");
            ADD_FAILURE() << "parsed";
        } catch (const engine::json::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("Bad.json: line ", 0), 0u) << e.what();
        }
    }
}

TEST(StoreJsonValue, BuildingAndLookingUp) {
    Value v;
    v.Set("b", 1);
    v.Set("a", "x");
    v.Set("b", 2.5);  // replaces in place
    // Set hands back the stored element, so Append fills the array inside v.
    v.Set("list", Value::MakeArray()).Append(true);
    EXPECT_EQ(Write(v), R"({"b":2.5,"a":"x","list":[true]})");
    EXPECT_EQ(v.Find("a")->AsString(), "x");
    EXPECT_EQ(v.Find("missing"), nullptr);
    EXPECT_EQ(Value(3).Find("a"), nullptr);
    EXPECT_EQ(Parse(R"({"$content":5,"$type":"System.Int32"})").Unwrapped().AsInteger(), 5);
    EXPECT_THROW(Value("x").Items(), engine::json::Error);
}
