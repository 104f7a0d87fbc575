/*
 * Holds the JSON document type and the recursive parser that builds it from text. Parse runs a
 * Parser once: a single cursor moves forward through the text while ParseValue picks a branch by
 * the next character and calls itself through objects and arrays. Any fault throws at the point
 * where the cursor stands, so no partial document is returned. Callers then read the result
 * through the typed accessors, which throw on a wrong kind, or through Find, which answers nullptr
 * instead.
 */
#include "engine/store/json_value.h"

#include "engine/base/text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace engine::json {

const char* Value::KindName(Kind kind) {
    // Indexed by Kind, so the order must follow the enum. GetKind casts the variant index, so the
    // alternatives of `data` must keep that order too.
    static constexpr const char* names[] = {"null",     "a boolean", "an integer", "a number",
                                            "a string", "an array",  "an object"};
    return names[static_cast<int>(kind)];
}

namespace {
[[noreturn]] void WrongKind(const char* wanted, Value::Kind found) {
    throw Error(fmt::format("expected {}, found {}", wanted, Value::KindName(found)));
}
}  // namespace

bool Value::AsBool() const {
    if (auto* b = std::get_if<bool>(&data)) return *b;
    WrongKind("a boolean", GetKind());
}

std::int64_t Value::AsInteger() const {
    if (auto* i = std::get_if<std::int64_t>(&data)) return *i;
    // A double passes when it has no fraction and fits: 3.0 gives 3, while 3.5 is refused. NaN
    // fails because it is unequal to itself, and an infinity fails the bounds. The bounds must be
    // tested before the cast, which is undefined for a value out of range.
    if (auto* d = std::get_if<double>(&data)) {
        // 2^63 is exact in a double; anything at or past it does not fit.
        if (std::trunc(*d) == *d && *d >= -9223372036854775808.0 && *d < 9223372036854775808.0)
            return static_cast<std::int64_t>(*d);
        throw Error(fmt::format("expected an integer, found {}", *d));
    }
    WrongKind("an integer", GetKind());
}

double Value::AsDouble() const {
    if (auto* d = std::get_if<double>(&data)) return *d;
    // Integers beyond 2^53 may be rounded here, as a double cannot hold them all.
    if (auto* i = std::get_if<std::int64_t>(&data)) return static_cast<double>(*i);
    WrongKind("a number", GetKind());
}

const std::string& Value::AsString() const {
    if (auto* s = std::get_if<std::string>(&data)) return *s;
    WrongKind("a string", GetKind());
}

const Value::Array& Value::Items() const {
    if (auto* a = std::get_if<Array>(&data)) return *a;
    WrongKind("an array", GetKind());
}

Value::Array& Value::Items() {
    if (auto* a = std::get_if<Array>(&data)) return *a;
    WrongKind("an array", GetKind());
}

const Value::Object& Value::Members() const {
    if (auto* o = std::get_if<Object>(&data)) return *o;
    WrongKind("an object", GetKind());
}

Value::Object& Value::Members() {
    if (auto* o = std::get_if<Object>(&data)) return *o;
    WrongKind("an object", GetKind());
}

const Value* Value::Find(std::string_view key) const {
    auto* o = std::get_if<Object>(&data);
    if (!o) return nullptr;
    // A linear scan in member order, so a lookup costs time in proportion to the size of the
    // object.
    for (const auto& member : *o)
        if (member.first == key) return &member.second;
    return nullptr;
}

// Shares the const search. Casting const away is valid because this overload is called on a
// non-const object.
Value* Value::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

Value& Value::Set(std::string_view key, Value value) {
    if (IsNull()) data = Object{};
    // With duplicate keys the first one is replaced, the same one Find reports. On a value that is
    // neither null nor an object, Find gives nullptr and Members throws.
    if (Value* existing = Find(key)) return *existing = std::move(value);
    auto& members = Members();
    members.emplace_back(std::string(key), std::move(value));
    // The reference points into the member vector, so a later Set that appends can invalidate it.
    return members.back().second;
}

Value& Value::Append(Value value) {
    if (IsNull()) data = Array{};
    auto& items = Items();
    items.push_back(std::move(value));
    return items.back();
}

std::size_t Value::Size() const {
    if (auto* o = std::get_if<Object>(&data)) return o->size();
    if (auto* a = std::get_if<Array>(&data)) return a->size();
    return 0;
}

const Value& Value::Unwrapped() const {
    // Peels one layer: if the content is itself an object with "$content", that inner one stays.
    // Find gives nullptr for non-objects, so a plain scalar returns itself.
    const Value* content = Find("$content");
    return content ? *content : *this;
}

// ---------------------------------------------------------------------------------------------

namespace {

// Recursive descent over a borrowed text. On success a parse method leaves `at` just past what it
// consumed, and its caller goes on from there. Both views must outlive the parser.
class Parser {
public:
    Parser(std::string_view text, std::string_view place) : text(text), place(place) {}

    Value ParseDocument() {
        SkipSpace();
        if (at == text.size()) Fail("the text is empty");
        Value v = ParseValue(0);
        SkipSpace();
        // The value must be the whole text: "1 2" parses the 1 and then fails here.
        if (at != text.size()) Fail("unexpected text after the value");
        return v;
    }

private:
    [[noreturn]] void Fail(std::string_view what) const {
        int line = 1, column = 1;
        for (std::size_t i = 0; i < at && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw Error(fmt::format("{}{}line {}, column {}: {}", place, place.empty() ? "" : ": ", line, column, what));
    }

    void SkipSpace() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
    }

    bool Consume(std::string_view word) {
        // Needs `at` no greater than the text size, or substr throws std::out_of_range. Near the
        // end substr comes out shorter and simply does not match. What follows the word is not
        // looked at: in "truex" the x is left for the caller to reject.
        if (text.substr(at, word.size()) != word) return false;
        at += word.size();
        return true;
    }

    Value ParseValue(int depth) {
        // The outermost value has depth 0 and a child has its parent's depth plus one. Scalars
        // count as well: 200 nested arrays pass when the innermost is empty, but a number inside
        // it would be at depth 200 and fails.
        if (depth >= MaxDepth) Fail(fmt::format("nested deeper than {} levels", MaxDepth));
        SkipSpace();
        if (at == text.size()) Fail("the text ends where a value should be");
        char c = text[at];
        if (c == '{') return ParseObject(depth);
        if (c == '[') return ParseArray(depth);
        if (c == '"') return Value(ParseString());
        if (c == '-' || (c >= '0' && c <= '9')) return ParseNumber();
        if (Consume("true")) return Value(true);
        if (Consume("false")) return Value(false);
        if (Consume("null")) return Value();
        Fail(fmt::format("unexpected character '{}'", c));
    }

    Value ParseObject(int depth) {
        ++at;
        Value::Object members;
        SkipSpace();
        // The empty object is handled before the loop, because the loop insists on a member. For
        // the same reason a comma before the closing brace is an error.
        if (at < text.size() && text[at] == '}') {
            ++at;
            return Value(std::move(members));
        }
        for (;;) {
            SkipSpace();
            if (at == text.size() || text[at] != '"') Fail("expected a member name in quotes");
            std::string key = ParseString();
            SkipSpace();
            if (at == text.size() || text[at] != ':') Fail("expected ':' after a member name");
            ++at;
            Value v = ParseValue(depth + 1);
            // Duplicate names are not merged: they all stay, in text order, and Find returns the
            // first.
            members.emplace_back(std::move(key), std::move(v));
            SkipSpace();
            if (at < text.size() && text[at] == ',') {
                ++at;
                continue;
            }
            if (at < text.size() && text[at] == '}') {
                ++at;
                return Value(std::move(members));
            }
            Fail("expected ',' or '}' in an object");
        }
    }

    Value ParseArray(int depth) {
        ++at;
        Value::Array items;
        SkipSpace();
        if (at < text.size() && text[at] == ']') {
            ++at;
            return Value(std::move(items));
        }
        for (;;) {
            // After a comma a value is required, so "[1,]" fails in ParseValue on the bracket.
            items.push_back(ParseValue(depth + 1));
            SkipSpace();
            if (at < text.size() && text[at] == ',') {
                ++at;
                continue;
            }
            if (at < text.size() && text[at] == ']') {
                ++at;
                return Value(std::move(items));
            }
            Fail("expected ',' or ']' in an array");
        }
    }

    Value ParseNumber() {
        std::size_t start = at;
        if (text[at] == '-') ++at;
        // Moves past a run of digits and returns its length, so that 0 means a required digit is
        // missing.
        auto digits = [&] {
            std::size_t from = at;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
            return at - from;
        };
        // A leading zero stands alone, as JSON demands. In "01" the number ends after the 0 and
        // the caller rejects the 1.
        if (at < text.size() && text[at] == '0') {
            ++at;
        } else if (digits() == 0) {
            Fail("a number needs digits");
        }
        // Cleared by a point or an exponent, so 1.0 and 1e2 become Float although they have no
        // fraction, while 100 becomes Integer.
        bool whole = true;
        if (at < text.size() && text[at] == '.') {
            whole = false;
            ++at;
            if (digits() == 0) Fail("a number needs digits after the point");
        }
        if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
            whole = false;
            ++at;
            if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
            if (digits() == 0) Fail("a number needs digits in its exponent");
        }
        const char* first = text.data() + start;
        const char* last = text.data() + at;
        if (whole) {
            std::int64_t i = 0;
            auto [end, error] = std::from_chars(first, last, i);
            // An integer that overflows leaves an error code and drops through to the double:
            // 9223372036854775807 stays Integer, 9223372036854775808 becomes Float.
            if (error == std::errc() && end == last) return Value(i);
            // Beyond 64 bits: kept as a double, like any other reader would.
        }
        double d = 0;
        auto [end, error] = std::from_chars(first, last, d);
        if (error == std::errc::result_out_of_range) Fail("a number out of range");
        if (error != std::errc() || end != last) Fail("a malformed number");
        return Value(d);
    }

    unsigned ParseHex4() {
        // Checked once up front, so the loop below can read four characters without testing for
        // the end.
        if (at + 4 > text.size()) Fail("a short \\u escape");
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            char c = text[at++];
            // Four bits per digit, the highest first: "00e9" ends as 0xE9.
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= c - '0';
            else if (c >= 'a' && c <= 'f')
                code |= c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                code |= c - 'A' + 10;
            else
                Fail("a bad \\u escape");
        }
        return code;
    }

    std::string ParseString() {
        ++at;  // the opening quote
        std::string out;
        for (;;) {
            if (at >= text.size()) Fail("a string without its closing quote");
            char c = text[at++];
            if (c == '"') return out;
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
            // and be taken for control characters. With it they are copied through unchanged.
            if (static_cast<unsigned char>(c) < 0x20) Fail("a control character inside a string");
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            // A backslash may be the last character, so the end is tested again before the escape
            // letter is read.
            if (at >= text.size()) Fail("a string without its closing quote");
            char e = text[at++];
            switch (e) {
                case '"':
                    out.push_back('"');
                    break;
                case '\\':
                    out.push_back('\\');
                    break;
                case '/':
                    out.push_back('/');
                    break;
                case 'b':
                    out.push_back('\b');
                    break;
                case 'f':
                    out.push_back('\f');
                    break;
                case 'n':
                    out.push_back('\n');
                    break;
                case 'r':
                    out.push_back('\r');
                    break;
                case 't':
                    out.push_back('\t');
                    break;
                case 'u': {
                    unsigned code = ParseHex4();
                    if (code >= 0xD800 && code < 0xDC00) {
                        if (!Consume("\\u")) Fail("a lone surrogate in a \\u escape");
                        unsigned low = ParseHex4();
                        if (low < 0xDC00 || low >= 0xE000) Fail("a lone surrogate in a \\u escape");
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else if (code >= 0xDC00 && code < 0xE000) {
                        Fail("a lone surrogate in a \\u escape");
                    }
                    engine::AppendUtf8(out, static_cast<char32_t>(code));
                    break;
                }
                default:
                    // Steps back so that the reported column is that of the unknown letter, not
                    // the one after it.
                    --at;
                    Fail(fmt::format("an unknown escape '\\{}'", e));
            }
        }
    }

    std::string_view text;
    std::string_view place;
    std::size_t at = 0;
};

}  // namespace

// The views are needed only during the call; the returned Value owns copies of its strings.
Value Parse(std::string_view text, std::string_view place) { return Parser(text, place).ParseDocument(); }

}  // namespace engine::json
