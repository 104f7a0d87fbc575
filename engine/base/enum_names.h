#pragma once
// Names of enumerations both ways and in declaration order, and class names as text. An
// enumeration takes part once it is described next to its declaration:
//
//     enum class Quality { Low, Medium, High };
//     BOOST_DESCRIBE_ENUM(Quality, Low, Medium, High)
//
// Values that were not listed (flag combinations, casts from numbers) have no name.

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/type_name.h"

namespace engine {

template <class E>
concept DescribedEnum = std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value;

namespace detail {
template <DescribedEnum E>
struct EnumTable {
    using List = boost::describe::describe_enumerators<E>;
    static constexpr std::size_t Count = boost::mp11::mp_size<List>::value;

    static constexpr std::array<E, Count> MakeValues() {
        std::array<E, Count> out{};
        std::size_t i = 0;
        boost::mp11::mp_for_each<List>([&](auto d) { out[i++] = d.value; });
        return out;
    }
    static constexpr std::array<std::string_view, Count> MakeNames() {
        std::array<std::string_view, Count> out{};
        std::size_t i = 0;
        boost::mp11::mp_for_each<List>([&](auto d) { out[i++] = d.name; });
        return out;
    }
    static constexpr std::array<E, Count> Values = MakeValues();
    static constexpr std::array<std::string_view, Count> Names = MakeNames();
};
}  // namespace detail

/// Every value in declaration order.
template <DescribedEnum E>
constexpr const auto& EnumValues() {
    return detail::EnumTable<E>::Values;
}

/// Every name in declaration order ("QualityLevel", "FarClipPlane", ...).
template <DescribedEnum E>
constexpr const auto& EnumNames() {
    return detail::EnumTable<E>::Names;
}

/// The name of a value; empty when the value has none. Where two names share a value, the first.
template <DescribedEnum E>
constexpr std::string_view EnumName(E value) {
    const auto& values = EnumValues<E>();
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == value) return EnumNames<E>()[i];
    return {};
}

/// The value of a name, exact and case-sensitive; none for an unknown name.
template <DescribedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    const auto& names = EnumNames<E>();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return EnumValues<E>()[i];
    return std::nullopt;
}

/// The class name without its namespaces ("ThirdPersonConfig"); TypeName<T>() has the full one.
std::string ShortTypeName(std::string_view fullName);

template <class T>
const std::string& ClassName() {
    static const std::string name = ShortTypeName(TypeName<T>());
    return name;
}

}  // namespace engine
