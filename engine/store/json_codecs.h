/*
 * Converts C++ values to JSON and back, with one Codec specialisation chosen at compile time for
 * each kind of type. Containers, optionals and records call the codecs of what they hold, so
 * nested values are handled by recursion while the same WriteContext or ReadContext is passed
 * down. Pointers go through type entries found by runtime type or by name, since the object may be
 * of a class derived from the declared one. Order matters when reading pointers: an object is
 * remembered under its id before its members are read, and a reference finds only ids already
 * remembered.
 */
#pragma once
// How each kind of C++ value is written to and read from JSON. Included by json_serializer.h;
// game code does not use these directly. Every codec has:
//   Shape   how a top-level value is wrapped (see json_serializer.h)
//   Tag()   the name written in "$type"
//   Write   the value's JSON into the writer
//   Read    the value from a parsed JSON value; throws json::Error (the caller adds the place)

#include <fmt/format.h>
#include <boost/describe/bases.hpp>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/type_name.h"
#include "engine/math/types.h"
#include "engine/store/json_context.h"
#include "engine/store/json_registry.h"
#include "engine/store/json_value.h"

namespace engine::json {

// IntMap stands for any map whose key is not std::string, enum keys included, and not just for
// integer keys.
enum class Shape { Scalar, Array, IntMap, StringMap, Record, Pointer, Optional, Document };

// The unnamed second parameter is a slot for enable_if, which the integer codec uses. The other
// specialisations leave it void and match by type or by concept.
template <class T, class = void>
struct Codec {
    // The condition depends on T so that it is checked only when a type without a codec is really
    // used; a plain false could fail as soon as the header is read.
    static_assert(sizeof(T) == 0,
                  "this type cannot be stored: describe it with BOOST_DESCRIBE_STRUCT or BOOST_DESCRIBE_CLASS");
};

namespace detail {
// Private and protected members are stored too, and so are those of described base classes.
// Writing and reading must use the same flags, or one side would handle members the other does not
// know.
inline constexpr unsigned MemberFlags = boost::describe::mod_any_access | boost::describe::mod_inherited;

// Both conditions are needed: a class that was never described has no member list to walk, so it
// falls to the primary template and its message.
template <class T>
concept Record = std::is_class_v<T> && boost::describe::has_describe_members<T>::value;

// insert_or_assign is what separates maps from other containers: vectors, sets and multimaps lack
// it. Reading relies on it as well, to settle repeated keys.
template <class M>
concept MapLike = requires(M m, typename M::key_type k, typename M::mapped_type v) {
    m.begin();
    m.end();
    m.clear();
    m.insert_or_assign(k, v);
};

// A registered name wins over the default one, so the result for a type can change once it has
// been registered under another name.
template <class T>
std::string EnumOrClassTag() {
    if (const TypeEntry* entry = FindType(std::type_index(typeid(T)))) return entry->Name;
    return DefaultTypeName(TypeName<T>());
}

/// Banker's rounding of a number into an integer type, as the game's numeric conversions do.
template <class I>
I ToInteger(const Value& v) {
    // Whole numbers stay out of double, which cannot hold every integer above 2^53 exactly.
    if (v.IsInteger()) {
        std::int64_t i = v.AsInteger();
        if constexpr (std::is_unsigned_v<I>) {
            // This test must come before the unsigned comparison. Cast first, -1 would become
            // 2^64-1 and pass as a valid 64-bit value.
            if (i < 0) throw Error(fmt::format("{} does not fit", i));
            if (static_cast<std::uint64_t>(i) > std::numeric_limits<I>::max())
                throw Error(fmt::format("{} does not fit", i));
        } else {
            if (i < std::numeric_limits<I>::min() || i > std::numeric_limits<I>::max())
                throw Error(fmt::format("{} does not fit", i));
        }
        return static_cast<I>(i);
    }
    double d = v.AsDouble();
    // Under the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    double r = std::nearbyint(d);
    // The largest 64-bit value rounds up to 2^63 (2^64) as a double, so the top is compared
    // against the power of two, exclusive; the bottom (0 or -2^N) is exact.
    const double top = std::ldexp(1.0, std::numeric_limits<I>::digits);
    // Written as a negated "in range" so that NaN, for which both comparisons are false, is
    // refused too. For an 8-bit unsigned type top is 2^8 = 256: 254.5 rounds to 254 and fits,
    // while 255.5 rounds to 256 and throws.
    if (!(r >= static_cast<double>(std::numeric_limits<I>::min()) && r < top))
        throw Error(fmt::format("{} does not fit", d));
    return static_cast<I>(r);
}

template <class F>
F ToFloat(const Value& v) {
    // JSON numbers cannot express NaN or the infinities, so they are accepted as these three exact
    // strings. Any other string goes on to AsDouble below.
    if (v.IsString()) {
        const auto& s = v.AsString();
        if (s == "NaN") return std::numeric_limits<F>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<F>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<F>::infinity();
    }
    return static_cast<F>(v.AsDouble());
}

inline const Value::Object& ObjectOf(const Value& v) { return v.Members(); }

template <class T>
const TypeEntry& EnsureType();
}  // namespace detail

// ---- scalars --------------------------------------------------------------------------------

template <>
struct Codec<bool> {
    static constexpr Shape shape = Shape::Scalar;
    static std::string Tag() { return "System.Boolean"; }
    static void Write(bool v, WriteContext& c) { c.Out.Bool(v); }
    static void Read(const Value& v, bool& out, ReadContext&) { out = v.AsBool(); }
};

// Covers every integral type except bool, which has its own codec, so character types are stored
// as numbers.
template <class I>
struct Codec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static constexpr Shape shape = Shape::Scalar;
    static std::string Tag() {
        constexpr bool s = std::is_signed_v<I>;
        // The name follows size and signedness, not the C++ spelling: long and long long share a
        // name wherever both take 8 bytes, and an unsigned 2-byte type gives System.UInt16.
        switch (sizeof(I)) {
            case 1:
                return s ? "System.SByte" : "System.Byte";
            case 2:
                return s ? "System.Int16" : "System.UInt16";
            case 4:
                return s ? "System.Int32" : "System.UInt32";
            default:
                return s ? "System.Int64" : "System.UInt64";
        }
    }
    static void Write(I v, WriteContext& c) {
        if constexpr (std::is_signed_v<I>)
            c.Out.Integer(v);
        else
            c.Out.Unsigned(v);
    }
    static void Read(const Value& v, I& out, ReadContext&) { out = detail::ToInteger<I>(v); }
};

template <>
struct Codec<float> {
    static constexpr Shape shape = Shape::Scalar;
    static std::string Tag() { return "System.Single"; }
    static void Write(float v, WriteContext& c) { c.Out.Float(v); }
    static void Read(const Value& v, float& out, ReadContext&) { out = detail::ToFloat<float>(v); }
};

template <>
struct Codec<double> {
    static constexpr Shape shape = Shape::Scalar;
    static std::string Tag() { return "System.Double"; }
    static void Write(double v, WriteContext& c) { c.Out.Double(v); }
    static void Read(const Value& v, double& out, ReadContext&) { out = detail::ToFloat<double>(v); }
};

template <>
struct Codec<std::string> {
    static constexpr Shape shape = Shape::Scalar;
    static std::string Tag() { return "System.String"; }
    static void Write(const std::string& v, WriteContext& c) { c.Out.String(v); }
    /// A null reads as the empty text.
    static void Read(const Value& v, std::string& out, ReadContext&) {
        out = v.IsNull() ? std::string() : v.AsString();
    }
};

template <DescribedEnum E>
struct Codec<E> {
    static constexpr Shape shape = Shape::Scalar;
    static std::string Tag() { return detail::EnumOrClassTag<E>(); }
    /// A value without a name is written as its number.
    static void Write(E v, WriteContext& c) {
        std::string_view name = EnumName(v);
        if (name.empty())
            c.Out.Integer(static_cast<std::int64_t>(v));
        else
            c.Out.String(name);
    }
    static void Read(const Value& v, E& out, ReadContext&) {
        if (v.IsString()) {
            // The result is checked before out is assigned, so an unknown name throws and leaves
            // the old value in place.
            auto value = EnumFromName<E>(v.AsString());
            if (!value) throw Error(fmt::format("'{}' is not a name of {}", v.AsString(), Tag()));
            out = *value;
            return;
        }
        // A number is checked against the range of the underlying type, not against the list of
        // names. That lets a nameless value, which Write stores as a number, be read again.
        out = static_cast<E>(detail::ToInteger<std::underlying_type_t<E>>(v));
    }
};

// ---- vectors of the maths folder: {"x":..,"y":..} -------------------------------------------

template <class V, int N>
struct VectorCodec {
    static constexpr Shape shape = Shape::Scalar;
    // The position in this list is also the index into V, for writing and reading alike, so N can
    // be at most 4.
    static constexpr const char* Names[] = {"x", "y", "z", "w"};
    static void Write(const V& v, WriteContext& c) {
        c.Out.BeginObject();
        for (int i = 0; i < N; ++i) {
            c.Out.Key(Names[i]);
            c.Out.Float(v[i]);
        }
        c.Out.EndObject();
    }
    /// Missing components keep their values.
    static void Read(const Value& v, V& out, ReadContext& c) {
        detail::ObjectOf(v);
        for (int i = 0; i < N; ++i) {
            // Reading {"y":2} into a vector holding 1, 1, 1 gives 1, 2, 1.
            if (const Value* part = v.Find(Names[i])) {
                // Declared ahead of the conversion so that the step is still in scope if ToFloat
                // throws.
                PathStep step(c, Names[i]);
                out[i] = detail::ToFloat<float>(*part);
            }
        }
    }
};

template <>
struct Codec<Vec2> : VectorCodec<Vec2, 2> {
    static std::string Tag() { return "Vector2"; }
};
template <>
struct Codec<Vec3> : VectorCodec<Vec3, 3> {
    static std::string Tag() { return "Vector3"; }
};
template <>
struct Codec<Vec4> : VectorCodec<Vec4, 4> {
    static std::string Tag() { return "Vector4"; }
};
template <>
struct Codec<Quat> : VectorCodec<Quat, 4> {
    static std::string Tag() { return "Quaternion"; }
};

// ---- containers -----------------------------------------------------------------------------

template <class T>
struct Codec<std::vector<T>> {
    static constexpr Shape shape = Shape::Array;
    // Nested vectors add one pair of brackets per level: a vector of vectors of 32-bit integers is
    // System.Int32[][].
    static std::string Tag() { return Codec<T>::Tag() + "[]"; }
    static void Write(const std::vector<T>& v, WriteContext& c) {
        c.Out.BeginArray();
        for (const auto& item : v) Codec<T>::Write(item, c);
        c.Out.EndArray();
    }
    /// A null reads as an empty array.
    static void Read(const Value& v, std::vector<T>& out, ReadContext& c) {
        // The old contents go before anything is read, so a failure part way leaves only the
        // elements read up to then.
        out.clear();
        if (v.IsNull()) return;
        const auto& items = v.Items();
        out.reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            PathStep step(c, i);
            // Each element starts from a fresh T, so a record that omits a member gets that
            // member's default and not the value of a neighbour. A local is also needed for
            // vector<bool>, whose elements cannot bind to a bool reference. T must be default
            // constructible.
            T item{};
            Codec<T>::Read(items[i], item, c);
            out.push_back(std::move(item));
        }
    }
};

/// Maps with text keys are objects; maps with other keys are [{"Key":k,"Value":v}, ...].
template <detail::MapLike M>
struct Codec<M> {
    using K = typename M::key_type;
    using V = typename M::mapped_type;
    // The key must be exactly std::string. An enum key is written as a name, yet its map still
    // takes the array form.
    static constexpr bool textKeys = std::is_same_v<K, std::string>;
    static constexpr Shape shape = textKeys ? Shape::StringMap : Shape::IntMap;
    static std::string Tag() { return fmt::format("Dictionary<{},{}>", Codec<K>::Tag(), Codec<V>::Tag()); }

    static void Write(const M& m, WriteContext& c, std::string_view typeTag = {}) {
        if constexpr (textKeys) {
            c.Out.BeginObject();
            for (const auto& [key, value] : m) {
                c.Out.Key(key);
                Codec<V>::Write(value, c);
            }
            // The tag shares the object with the entries and comes after them. Nested maps are
            // written through the two-argument call, so they carry no tag.
            if (!typeTag.empty()) {
                c.Out.Key("$type");
                c.Out.String(typeTag);
            }
            c.Out.EndObject();
        } else {
            c.Out.BeginArray();
            for (const auto& [key, value] : m) {
                c.Out.BeginObject();
                c.Out.Key("Key");
                Codec<K>::Write(key, c);
                c.Out.Key("Value");
                Codec<V>::Write(value, c);
                c.Out.EndObject();
            }
            c.Out.EndArray();
        }
    }

    static void Read(const Value& v, M& out, ReadContext& c) {
        out.clear();
        if (v.IsNull()) return;
        if constexpr (textKeys) {
            for (const auto& [key, item] : v.Members()) {
                // These are not entries. Without the skip, a map of numbers would try to read its
                // own type name as a number.
                if (key == "$type" || key == "$id") continue;
                PathStep step(c, key);
                V value{};
                Codec<V>::Read(item, value, c);
                // If a key occurs more than once, the last value wins. The array form below
                // follows the same rule: key 1 with 5 and then key 1 with 7 leaves 7.
                out.insert_or_assign(key, std::move(value));
            }
        } else {
            const auto& items = v.Items();
            for (std::size_t i = 0; i < items.size(); ++i) {
                PathStep step(c, i);
                const Value* key = items[i].Find("Key");
                const Value* item = items[i].Find("Value");
                // Both parts are required in each pair; other members of the pair are ignored.
                if (!key || !item) throw Error("expected an object with \"Key\" and \"Value\"");
                K k{};
                V value{};
                {
                    // The braces end this step before the one for "Value" begins. In a single
                    // scope the value would be reported as lying inside the key.
                    PathStep inner(c, "Key");
                    Codec<K>::Read(*key, k, c);
                }
                {
                    PathStep inner(c, "Value");
                    Codec<V>::Read(*item, value, c);
                }
                out.insert_or_assign(std::move(k), std::move(value));
            }
        }
    }
};

/// An empty optional is null; a missing member leaves the optional as it was.
template <class T>
struct Codec<std::optional<T>> {
    static constexpr Shape shape = Shape::Optional;
    // The tag is that of the contained type; being optional leaves no trace in the name.
    static std::string Tag() { return Codec<T>::Tag(); }
    static void Write(const std::optional<T>& v, WriteContext& c) {
        if (v)
            Codec<T>::Write(*v, c);
        else
            c.Out.Null();
    }
    static void Read(const Value& v, std::optional<T>& out, ReadContext& c) {
        // Null is caught before the codec of T sees it. For an optional string it therefore means
        // "no value", although the string codec alone would read it as empty text.
        if (v.IsNull()) {
            out.reset();
            return;
        }
        // Reading into a new value means the old contents are replaced, not merged: a record
        // member absent from the text takes its default. It also leaves out unchanged if the read
        // throws.
        T value{};
        Codec<T>::Read(v, value, c);
        out = std::move(value);
    }
};

/// A parsed document, stored as it is.
template <>
struct Codec<Value> {
    static constexpr Shape shape = Shape::Document;
    static std::string Tag() { return "System.Object"; }
    static void Write(const Value& v, WriteContext& c) { WriteDocument(c.Out, v); }
    static void Read(const Value& v, Value& out, ReadContext&) { out = v; }
};

// ---- records: the described members, in order ------------------------------------------------

template <detail::Record T>
struct Codec<T> {
    static constexpr Shape shape = Shape::Record;
    static std::string Tag() { return detail::EnumOrClassTag<T>(); }

    // Writes keys and values only; the caller must already have opened the object. This lets
    // WriteShared put "$id" before the members and "$type" after them.
    static void WriteMembers(const T& v, WriteContext& c) {
        using Members = boost::describe::describe_members<T, detail::MemberFlags>;
        // The walk is done at compile time over the described members. Each member picks its codec
        // by its declared type, so a class without a description fails to compile here.
        boost::mp11::mp_for_each<Members>([&](auto member) {
            c.Out.Key(member.name);
            using M = std::remove_cvref_t<decltype(v.*member.pointer)>;
            Codec<M>::Write(v.*member.pointer, c);
        });
    }
    static void Write(const T& v, WriteContext& c, std::string_view typeTag = {}) {
        c.Out.BeginObject();
        WriteMembers(v, c);
        if (!typeTag.empty()) {
            c.Out.Key("$type");
            c.Out.String(typeTag);
        }
        c.Out.EndObject();
    }

    /// Members absent from the text keep their values; members the type lacks are ignored.
    static void ReadMembers(const Value& v, T& out, ReadContext& c) {
        detail::ObjectOf(v);
        using Members = boost::describe::describe_members<T, detail::MemberFlags>;
        // Goes through the members of the type and looks each up by name, so the order in the text
        // does not matter. The codec gets the member itself, which means a nested record also
        // keeps whatever its part of the text leaves out.
        boost::mp11::mp_for_each<Members>([&](auto member) {
            if (const Value* item = v.Find(member.name)) {
                PathStep step(c, member.name);
                using M = std::remove_cvref_t<decltype(out.*member.pointer)>;
                Codec<M>::Read(*item, out.*member.pointer, c);
            }
        });
    }
    static void Read(const Value& v, T& out, ReadContext& c) {
        // A record's own name passes even unregistered: its type is known, nothing is chosen by
        // the text.
        if (const Value* type = v.Find("$type"); type && type->AsString() != Tag()) {
            const TypeEntry* entry = FindType(type->AsString());
            if (!entry) throw Error(fmt::format("the type '{}' is not one that can be stored", type->AsString()));
            if (!entry->UpcastTo(typeid(T))) throw Error(fmt::format("a {} is not a {}", entry->Name, Tag()));
        }
        ReadMembers(v, out, c);
    }
};

// ---- shared objects: "$id", "$ref" and "$type" where the runtime type differs ----------------

namespace detail {

// D remains the class being registered while Current climbs through its described bases. For C
// derived from B derived from A, this adds B and then A; C itself is added by MakeEntry.
template <class D, class Current>
void AddUpcasts(TypeEntry& entry) {
    using Bases = boost::describe::describe_bases<Current, boost::describe::mod_any_access>;
    boost::mp11::mp_for_each<Bases>([&](auto base) {
        using B = typename decltype(base)::type;
        // The erased pointer holds the address of a D, so it must become a D again before the
        // conversion to B. That conversion shifts the address when B is not the first base, which
        // a direct cast from the erased pointer would miss.
        entry.Upcasts.push_back({std::type_index(typeid(B)), [](const TypeEntry::Pointer& p) {
                                     std::shared_ptr<B> asBase = std::static_pointer_cast<D>(p);
                                     return TypeEntry::Pointer(asBase);
                                 }});
        AddUpcasts<D, B>(entry);
    });
}

template <class T>
TypeEntry MakeEntry(std::string name) {
    TypeEntry entry;
    entry.Name = std::move(name);
    entry.Type = std::type_index(typeid(T));
    if constexpr (Record<T>) {
        // Abstract classes and those without a default constructor leave Create empty. They can
        // still be written, or serve as a declared type, and ReadShared tests Create before
        // calling it.
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            entry.Create = [] { return TypeEntry::Pointer(std::make_shared<T>()); };
        // The pointer must be the address of the T itself and not of one of its bases, because a
        // cast from void cannot adjust it. WriteShared meets this by passing the MostDerived
        // address.
        entry.WriteMembers = [](const void* p, WriteContext& c) {
            Codec<T>::WriteMembers(*static_cast<const T*>(p), c);
        };
        entry.ReadMembers = [](void* p, const Value& v, ReadContext& c) {
            Codec<T>::ReadMembers(v, *static_cast<T*>(p), c);
        };
        // Every record type counts as its own upcast. Without this entry, ReadShared would refuse
        // an object whose type is exactly the declared one.
        entry.Upcasts.push_back({std::type_index(typeid(T)), [](const TypeEntry::Pointer& p) { return p; }});
        AddUpcasts<T, T>(entry);
    }
    return entry;
}

/// The entry of a type used directly as a declared type, registered under its default name.
template <class T>
const TypeEntry& EnsureType() {
    // Looking first keeps a name given at registration; the default is used only when the type has
    // no entry yet.
    if (const TypeEntry* entry = FindType(std::type_index(typeid(T)))) return *entry;
    return AddType(MakeEntry<T>(DefaultTypeName(TypeName<T>())));
}

template <class T>
std::type_index RuntimeType(const T& object) {
    // Only a polymorphic class carries its runtime type. A derived object held through a
    // non-polymorphic base is treated as that base, and just the members of the base are written.
    if constexpr (std::is_polymorphic_v<T>)
        return std::type_index(typeid(object));
    else
        return std::type_index(typeid(T));
}

template <class T>
const void* MostDerived(const T* object) {
    // The cast to void gives the start of the complete object. Two pointers to different bases of
    // one object thus yield the same address, which lets VisitObject recognise it as the same
    // object.
    if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<const void*>(object);
    else
        return object;
}

template <class T>
void WriteShared(const T* object, WriteContext& c, bool alwaysTag) {
    if (!object) {
        c.Out.Null();
        return;
    }
    std::type_index runtime = RuntimeType(*object);
    const TypeEntry* entry = FindType(runtime);
    // Only the declared type can be registered on demand, since an entry is built from a type
    // known at compile time. A derived class found at run time must have been registered
    // beforehand, or the next line throws.
    if (!entry && runtime == std::type_index(typeid(T))) entry = &EnsureType<T>();
    if (!entry) throw Error(fmt::format("the type {} is not registered for storing", DemangledName(typeid(*object))));
    const void* address = MostDerived(object);
    std::string id;
    auto visit = c.VisitObject(address, id);
    c.Out.BeginObject();
    // The members are not written again, which is what ends the recursion when objects point back
    // at each other.
    if (visit == WriteContext::Visit::Reference) {
        c.Out.Key("$ref");
        c.Out.String(id);
        c.Out.EndObject();
        return;
    }
    if (visit == WriteContext::Visit::FullWithId) {
        c.Out.Key("$id");
        c.Out.String(id);
    }
    entry->WriteMembers(address, c);
    // A tag can be left out when the runtime type is the declared one, as ReadShared then assumes
    // the declared type. A derived object always gets one, or it would be read back as its base.
    if (alwaysTag || runtime != std::type_index(typeid(T))) {
        c.Out.Key("$type");
        c.Out.String(entry->Name);
    }
    c.Out.EndObject();
}

template <class T>
std::shared_ptr<T> CastShared(const TypeEntry& entry, const TypeEntry::Pointer& object) {
    // Cast returns a pointer already moved to the T part of the object, so the static cast that
    // follows only restores the type. The result shares ownership with the original.
    const auto* upcast = entry.UpcastTo(typeid(T));
    if (!upcast) throw Error(fmt::format("a {} is not a {}", entry.Name, EnumOrClassTag<T>()));
    return std::static_pointer_cast<T>(upcast->Cast(object));
}

template <class T>
std::shared_ptr<T> ReadShared(const Value& v, ReadContext& c) {
    if (v.IsNull()) return nullptr;
    detail::ObjectOf(v);
    // A reference settles the matter at once; any other members beside it are ignored.
    if (const Value* ref = v.Find("$ref")) {
        const auto* known = c.Recall(ref->AsString());
        if (!known) throw Error(fmt::format("the $ref \"{}\" names no object read before it", ref->AsString()));
        // The entry kept with the object is that of its real type. An object first read through a
        // pointer to a derived class can therefore be referred to later through a pointer to its
        // base.
        return CastShared<T>(*known->Entry, known->Object);
    }
    const TypeEntry* entry = nullptr;
    constexpr bool buildable = std::is_default_constructible_v<T> && !std::is_abstract_v<T>;
    if (const Value* type = v.Find("$type")) {
        entry = FindType(type->AsString());
        // The declared type's own name, as writing tags it, needs no registration: the text
        // chooses nothing. Read in a fresh start, nothing may have registered it yet.
        if constexpr (buildable)
            if (!entry && type->AsString() == EnumOrClassTag<T>()) entry = &EnsureType<T>();
        if (!entry) throw Error(fmt::format("the type '{}' is not one that can be stored", type->AsString()));
    } else if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        entry = &EnsureType<T>();
    } else {
        // With no tag the declared type would have to be built, and this one cannot be.
        throw Error(fmt::format("a {} needs a \"$type\"", EnumOrClassTag<T>()));
    }
    if (!entry->Create) throw Error(fmt::format("a {} cannot be built", entry->Name));
    // Checked before Create, so that no object of an unrelated type is ever constructed.
    if (!entry->UpcastTo(typeid(T))) throw Error(fmt::format("a {} is not a {}", entry->Name, EnumOrClassTag<T>()));
    TypeEntry::Pointer object = entry->Create();
    // This has to precede reading the members, so that a child can refer back to its parent. In
    // {"$id":"1","Next":{"$ref":"1"}} the inner reference is met while object 1 is still being
    // filled.
    if (const Value* id = v.Find("$id")) c.Remember(id->AsString(), object, *entry);
    entry->ReadMembers(object.get(), v, c);
    return CastShared<T>(*entry, object);
}

}  // namespace detail

template <class T>
struct Codec<std::shared_ptr<T>> {
    static constexpr Shape shape = Shape::Pointer;
    static std::string Tag() { return detail::EnumOrClassTag<T>(); }
    static void Write(const std::shared_ptr<T>& v, WriteContext& c, bool alwaysTag = false) {
        detail::WriteShared<T>(v.get(), c, alwaysTag);
    }
    // A new or already known object replaces what out pointed to; the old object is not written
    // into. If reading throws, out keeps its old pointer.
    static void Read(const Value& v, std::shared_ptr<T>& out, ReadContext& c) { out = detail::ReadShared<T>(v, c); }
};

/// A weak reference is written like a shared one. Read, it points at an object that something else
/// in the same text holds; if nothing does, it reads as expired.
template <class T>
struct Codec<std::weak_ptr<T>> {
    static constexpr Shape shape = Shape::Pointer;
    static std::string Tag() { return detail::EnumOrClassTag<T>(); }
    static void Write(const std::weak_ptr<T>& v, WriteContext& c, bool alwaysTag = false) {
        // The lock keeps the object alive until writing ends. An expired reference gives an empty
        // pointer and is written as null.
        auto held = v.lock();
        detail::WriteShared<T>(held.get(), c, alwaysTag);
    }
    static void Read(const Value& v, std::weak_ptr<T>& out, ReadContext& c) {
        auto held = detail::ReadShared<T>(v, c);
        // The text may show an object first through a weak reference and name its owner only
        // later, by "$ref". Handing it to the context lets it outlast held, which is released when
        // this method returns.
        c.KeepAlive(held);
        out = held;
    }
};

}  // namespace engine::json
