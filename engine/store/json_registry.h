#pragma once
// The types that stored JSON may name in "$type". Reading builds only types found here, so a
// saved text cannot make the game construct something it never meant to store.
//
// Game classes are described with Boost.Describe and registered once, usually from a static:
//
//     struct AchievementSave { int Count = 0; std::string Name; };
//     BOOST_DESCRIBE_STRUCT(AchievementSave, (), (Count, Name))
//     static const bool registered = engine::json::RegisterType<AchievementSave>("Game.AchievementSave");
//
// A class held through a base pointer lists its bases (BOOST_DESCRIBE_CLASS(Derived, (Base), ...))
// so that reading can hand it out as any of them. Main thread only, like the rest of the store.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine::json {

class Value;
class WriteContext;
class ReadContext;

struct TypeEntry {
    using Pointer = std::shared_ptr<void>;
    struct Upcast {
        std::type_index To;
        /// From the most derived object to its `To` part; both held as void.
        Pointer (*Cast)(const Pointer& mostDerived);
    };

    std::string Name;
    std::type_index Type = typeid(void);
    /// A new default object; nullptr for enumerations and abstract classes.
    Pointer (*Create)() = nullptr;
    /// Writes the members (names and values) into an object the caller has opened.
    void (*WriteMembers)(const void* object, WriteContext& context) = nullptr;
    /// Reads the members that the value holds; members it lacks keep their defaults.
    void (*ReadMembers)(void* object, const Value& value, ReadContext& context) = nullptr;
    /// The type itself and each of its described bases, nearest first.
    std::vector<Upcast> Upcasts;

    const Upcast* UpcastTo(std::type_index type) const;
};

/// Adds a type; throws engine::json::Error when the name or the type is already taken by another.
/// Registering the same type under the same name again is harmless.
const TypeEntry& AddType(TypeEntry entry);
const TypeEntry* FindType(std::string_view name);
const TypeEntry* FindType(std::type_index type);

/// The name a type gets when none is given: its C++ name with "." between namespaces
/// ("game.missions.ReachPointTask").
std::string DefaultTypeName(std::string_view cppName);

}  // namespace engine::json
