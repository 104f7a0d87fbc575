#pragma once
// A small JSON document: what the reader gives and the writer takes. Objects keep their members in
// the order they were read or set; numbers keep whether they were written as integers (exact in 64
// bits) or with a point or exponent (double).
//
// Parse and Write are locale-free and compact. Faults raise json::Error with a text that names the
// place given by the caller (a file or a store key), then the line and column.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/error.h"

namespace engine::json {

/// A malformed text, or a value of the wrong shape for what was asked. The text names the place.
class Error : public engine::Error {
public:
    using engine::Error::Error;
};

class Value {
public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Float, String, Array, Object };
    using Array = std::vector<Value>;
    using Member = std::pair<std::string, Value>;
    using Object = std::vector<Member>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : data(b) {}
    template <class I>
        requires(std::is_integral_v<I> && !std::is_same_v<I, bool>)
    Value(I i) : data(static_cast<std::int64_t>(i)) {}
    Value(double d) : data(d) {}
    Value(float f) : data(static_cast<double>(f)) {}
    Value(std::string s) : data(std::move(s)) {}
    Value(std::string_view s) : data(std::string(s)) {}
    Value(const char* s) : data(std::string(s)) {}
    Value(Array a) : data(std::move(a)) {}
    Value(Object o) : data(std::move(o)) {}
    static Value MakeArray() { return Value(Array{}); }
    static Value MakeObject() { return Value(Object{}); }

    Kind GetKind() const { return static_cast<Kind>(data.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Integer; }
    bool IsNumber() const { return GetKind() == Kind::Integer || GetKind() == Kind::Float; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    // Typed access; each throws json::Error when the value is of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;  ///< Also a float without a fraction that fits.
    double AsDouble() const;         ///< Any number.
    const std::string& AsString() const;
    const Array& Items() const;
    Array& Items();
    const Object& Members() const;
    Object& Members();

    /// Member of an object, or nullptr (also when this is not an object). First match wins.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// Replaces the member or appends it at the end. Turns a null into an object first.
    Value& Set(std::string_view key, Value value);
    /// Appends to an array. Turns a null into an array first.
    Value& Append(Value value);
    /// Members of an object or items of an array; 0 otherwise.
    std::size_t Size() const;

    /// The value a stored scalar wraps: "$content" when this is {"$content":..., ...}, else itself.
    const Value& Unwrapped() const;

    friend bool operator==(const Value& a, const Value& b) { return a.data == b.data; }

    static const char* KindName(Kind kind);

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> data;
};

/// Nesting beyond this is refused, so a hostile text cannot exhaust the stack.
inline constexpr int MaxDepth = 200;

/// Parses one JSON value. Empty text, trailing text, bad escapes and too deep nesting are errors.
/// `place` names the text in errors ("resources/Quests.json", "store key v1_3_Money").
Value Parse(std::string_view text, std::string_view place = {});

/// Compact text: no whitespace, members in order, whole doubles with ".0", NaN and infinities as
/// the strings "NaN", "Infinity" and "-Infinity" (JSON has no such numbers).
std::string Write(const Value& value);

}  // namespace engine::json
