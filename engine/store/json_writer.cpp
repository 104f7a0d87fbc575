/*
 * Builds compact JSON by appending to one string. Callers issue begin, key, value and end calls in
 * document order, and BeforeValue places the commas from a stack with one flag for each open
 * scope. Calls must be balanced and a key must be followed by its value, as the writer does not
 * check this. WriteDocument drives the same calls from a parsed document.
 */
#include "engine/store/json_writer.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>

#include "engine/store/json_value.h"

namespace engine::json {

void Writer::BeforeValue() {
    // A value after its key needs no comma, since the key already took it. In {"a":1,"b":2} the
    // key "a" clears the first flag, 1 passes here, and "b" adds the comma. At the top level the
    // stack is empty and nothing is added.
    if (afterKey) {
        afterKey = false;
        return;
    }
    if (!firstInScope.empty()) {
        if (!firstInScope.back()) out.push_back(',');
        firstInScope.back() = false;
    }
}

void Writer::BeginObject() {
    BeforeValue();
    out.push_back('{');
    firstInScope.push_back(true);
}

void Writer::EndObject() {
    out.push_back('}');
    // Needs a matching Begin call, as pop_back on an empty vector is undefined. The flag of the
    // outer scope was already updated when this object began.
    firstInScope.pop_back();
}

void Writer::BeginArray() {
    BeforeValue();
    out.push_back('[');
    firstInScope.push_back(true);
}

void Writer::EndArray() {
    out.push_back(']');
    firstInScope.pop_back();
}

void Writer::Key(std::string_view name) {
    BeforeValue();
    AppendQuoted(out, name);
    out.push_back(':');
    afterKey = true;
}

void Writer::Null() {
    BeforeValue();
    out += "null";
}

void Writer::Bool(bool value) {
    BeforeValue();
    out += value ? "true" : "false";
}

void Writer::Integer(std::int64_t value) {
    BeforeValue();
    fmt::format_to(std::back_inserter(out), "{}", value);
}

void Writer::Unsigned(std::uint64_t value) {
    BeforeValue();
    fmt::format_to(std::back_inserter(out), "{}", value);
}

namespace {
template <class F>
void AppendFloat(std::string& out, F value) {
    // NaN and infinities must be caught before formatting, because fmt would print bare words that
    // are not JSON.
    if (std::isnan(value)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    std::size_t start = out.size();
    // fmt's "{}" is the shortest text that reads back exactly, and ignores the locale.
    fmt::format_to(std::back_inserter(out), "{}", value);
    // Searches from `start`, so points in earlier output do not count. 1 becomes "1.0", which
    // Parse reads back as Float and not Integer; 1e+20 has its exponent and stays.
    if (out.find_first_of(".eE", start) == std::string::npos) out += ".0";
}
}  // namespace

void Writer::Float(float value) {
    BeforeValue();
    // Formatted as a float, not widened first: 0.1f gives 0.1, where a double would show
    // 0.10000000149011612.
    AppendFloat(out, value);
}

void Writer::Double(double value) {
    BeforeValue();
    AppendFloat(out, value);
}

void Writer::String(std::string_view value) {
    BeforeValue();
    AppendQuoted(out, value);
}

void AppendQuoted(std::string& out, std::string_view text) {
    out.push_back('"');
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20)
                    fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned>(c));
                else
                    out.push_back(c);
        }
    }
    out.push_back('"');
}

void WriteDocument(Writer& w, const Value& v) {
    switch (v.GetKind()) {
        case Value::Kind::Null:
            w.Null();
            break;
        case Value::Kind::Bool:
            w.Bool(v.AsBool());
            break;
        case Value::Kind::Integer:
            w.Integer(v.AsInteger());
            break;
        case Value::Kind::Float:
            w.Double(v.AsDouble());
            break;
        case Value::Kind::String:
            w.String(v.AsString());
            break;
        case Value::Kind::Array:
            w.BeginArray();
            for (const auto& item : v.Items()) WriteDocument(w, item);
            w.EndArray();
            break;
        case Value::Kind::Object:
            w.BeginObject();
            // Members go out in stored order, duplicates included.
            for (const auto& [key, item] : v.Members()) {
                w.Key(key);
                WriteDocument(w, item);
            }
            w.EndObject();
            break;
    }
}

std::string Write(const Value& value) {
    Writer w;
    WriteDocument(w, value);
    return w.Take();
}

}  // namespace engine::json
