/*
 * Keeps one process-wide table of storable types that can be searched by stored name or by C++
 * type. AddType checks a new entry against both maps before it changes anything, then stores it
 * and indexes it twice. Both FindType lookups return a pointer into the same stored entries, or
 * nullptr for an unknown type.
 */
#include "engine/store/json_registry.h"

#include <fmt/format.h>

#include <unordered_map>

#include "engine/store/json_value.h"

namespace engine::json {

namespace {
struct Registry {
    // Owns the entries. They sit behind unique_ptr so that their addresses hold while the vector
    // grows; both maps and the references AddType returns point at them.
    std::vector<std::unique_ptr<TypeEntry>> entries;
    std::unordered_map<std::string, TypeEntry*> byName;
    std::unordered_map<std::type_index, TypeEntry*> byType;
};

// Types are registered from statics of any unit, so the registry is made on first use. It is not
// reset between games in one process: the set of storable types is fixed by the program.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

const TypeEntry::Upcast* TypeEntry::UpcastTo(std::type_index type) const {
    for (const auto& upcast : Upcasts)
        if (upcast.To == type) return &upcast;
    return nullptr;
}

const TypeEntry& AddType(TypeEntry entry) {
    auto& registry = TheRegistry();
    auto named = registry.byName.find(entry.Name);
    auto typed = registry.byType.find(entry.Type);
    // Must precede the two checks below, which would throw on a repeated registration. The first
    // entry stays and the new one is dropped.
    if (named != registry.byName.end() && named->second->Type == entry.Type) return *named->second;
    if (named != registry.byName.end())
        throw Error(fmt::format("the stored type name '{}' is already taken", entry.Name));
    if (typed != registry.byType.end())
        throw Error(fmt::format("the type '{}' is already stored as '{}'", entry.Name, typed->second->Name));
    auto& added = registry.entries.emplace_back(std::make_unique<TypeEntry>(std::move(entry)));
    // By now `entry` has been moved from, so the keys come from the stored entry.
    registry.byName.emplace(added->Name, added.get());
    registry.byType.emplace(added->Type, added.get());
    return *added;
}

const TypeEntry* FindType(std::string_view name) {
    auto& registry = TheRegistry();
    auto it = registry.byName.find(std::string(name));
    return it == registry.byName.end() ? nullptr : it->second;
}

const TypeEntry* FindType(std::type_index type) {
    auto& registry = TheRegistry();
    auto it = registry.byType.find(type);
    return it == registry.byType.end() ? nullptr : it->second;
}

std::string DefaultTypeName(std::string_view cppName) {
    std::string out;
    out.reserve(cppName.size());
    for (std::size_t i = 0; i < cppName.size(); ++i) {
        // A pair of colons becomes one dot and spaces vanish: "a::B<c, d>" gives "a.B<c,d>".
        if (cppName[i] == ':' && i + 1 < cppName.size() && cppName[i + 1] == ':') {
            out.push_back('.');
            ++i;
        } else if (cppName[i] != ' ') {
            out.push_back(cppName[i]);
        }
    }
    return out;
}

}  // namespace engine::json
