#pragma once
// Typed JSON for stored values and resource files, over our own document type (no JSON library
// shows through). The stored form:
//
//   int 200000            {"$content":200000,"$type":"System.Int32"}
//   float 1               {"$content":1.0,"$type":"System.Single"}
//   enumeration           {"$content":"High","$type":"Game.Quality"}  (names by enum_names.h)
//   std::vector<T>        {"$content":[...],"$type":"System.Int32[]"}
//   map with int keys     {"$content":[{"Key":1,"Value":2}],"$type":"Dictionary<System.Int32,System.Int32>"}
//   map with text keys    {"a":true,"$type":"Dictionary<System.String,System.Boolean>"}
//   described record      {"Count":3,"Name":"x","$type":"Game.AchievementSave"}
//   Vec3 (Vec2, Vec4, Quat) {"$content":{"x":1.0,"y":2.0,"z":3.0},"$type":"Vector3"}
//   empty std::optional   null
//
// Inside a value nothing is wrapped (a Vec3 member is just {"x":..,"y":..,"z":..}) and "$type" appears only where a
// std::shared_ptr<Base> holds a derived class. An object held by several shared pointers in one value is written once
// with
// "$id":"n" (numbered from 1 in every call) and elsewhere as {"$ref":"n"}; cycles are fine.
// Describe members with BOOST_DESCRIBE_STRUCT / BOOST_DESCRIBE_CLASS; the listed members, public
// or not, are the stored ones. Register the classes that "$type" may name (json_registry.h).
//
// Reading accepts the stored form and plain JSON (no "$type", no "$content"), so it also reads
// resource files and flat records. Absent members keep their defaults, unknown members are
// ignored, numbers convert between kinds (to integers with rounding half to even, range checked).
// Every fault raises json::Error naming the place, then the path inside the value:
//   "store key v1_3_Loadout: Slots[2].Ammo: expected a number, found a string"
// For JSON without a fixed shape (camera presets: maps of arrays), Parse into a json::Value.

#include <string>
#include <string_view>

#include "engine/store/json_codecs.h"

namespace engine::json {

namespace detail {
template <class T>
void WriteTop(const T& value, WriteContext& c) {
    using C = Codec<T>;
    if constexpr (C::shape == Shape::Record || C::shape == Shape::StringMap) {
        C::Write(value, c, C::Tag());
    } else if constexpr (C::shape == Shape::Pointer) {
        C::Write(value, c, true);
    } else if constexpr (C::shape == Shape::Optional) {
        if (value)
            WriteTop(*value, c);
        else
            c.Out.Null();
    } else if constexpr (C::shape == Shape::Document) {
        C::Write(value, c);
    } else {
        c.Out.BeginObject();
        c.Out.Key("$content");
        C::Write(value, c);
        c.Out.Key("$type");
        c.Out.String(C::Tag());
        c.Out.EndObject();
    }
}

template <class T>
void ReadTop(const Value& doc, T& into, ReadContext& c) {
    using C = Codec<T>;
    if constexpr (C::shape == Shape::Scalar || C::shape == Shape::Array || C::shape == Shape::IntMap) {
        C::Read(doc.Unwrapped(), into, c);
    } else if constexpr (C::shape == Shape::Optional) {
        const Value& inner = doc.Unwrapped();
        if (inner.IsNull()) {
            into.reset();
        } else {
            into.emplace();
            ReadTop(doc, *into, c);
        }
    } else {
        C::Read(doc, into, c);
    }
}
}  // namespace detail

/// The stored text of a value: compact, with its type always named at the top.
template <class T>
std::string Serialize(const T& value) {
    WriteContext context;
    detail::WriteTop(value, context);
    if (!context.NeedsSecondPass()) return context.Out.Take();
    context.StartSecondPass();
    detail::WriteTop(value, context);
    return context.Out.Take();
}

/// Reads a parsed document into `into`, which keeps whatever the document does not mention.
template <class T>
void ReadInto(const Value& document, T& into, std::string_view place = {}) {
    ReadContext context(place);
    try {
        detail::ReadTop(document, into, context);
    } catch (const std::exception& error) {
        context.Rethrow(error);
    }
}

/// Overlays a text onto `into` (tuning files over defaults built in code).
template <class T>
void DeserializeInto(std::string_view text, T& into, std::string_view place = {}) {
    ReadInto(Parse(text, place), into, place);
}

/// A new value from text; T must be default-constructible. Empty text is an error.
template <class T>
T Deserialize(std::string_view text, std::string_view place = {}) {
    T value{};
    DeserializeInto(text, value, place);
    return value;
}

/// Registers a described class or enumeration under the name written in "$type" (by default its
/// C++ name with dots). Returns true, so that it can initialise a static.
template <class T>
bool RegisterType(std::string name = {}) {
    if (name.empty()) name = DefaultTypeName(TypeName<T>());
    AddType(detail::MakeEntry<T>(std::move(name)));
    return true;
}

/// The name a value of type T carries in "$type".
template <class T>
std::string TypeTag() {
    return Codec<T>::Tag();
}

}  // namespace engine::json
