#pragma once
// Streams compact, locale-free JSON text. Commas are placed by the writer; the caller only opens,
// names and closes. Floats print in their shortest exact form with ".0" added to whole numbers
// ("1.0", "15.5", "1e+20"); a 32-bit float prints as the float it is (0.1f gives "0.1").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json {

class Value;

class Writer {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    /// A member name; the next call writes its value.
    void Key(std::string_view name);

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    void Float(float value);
    void Double(double value);
    void String(std::string_view value);

    const std::string& Text() const { return out; }
    std::string Take() { return std::move(out); }

private:
    void BeforeValue();

    std::string out;
    std::vector<bool> firstInScope;
    bool afterKey = false;
};

/// A parsed document, as Write(const Value&) gives it.
void WriteDocument(Writer& out, const Value& value);

/// `text` as a JSON string literal, quotes included.
void AppendQuoted(std::string& out, std::string_view text);

}  // namespace engine::json
