/*
 * Registers templates by name in one library shared by all worlds, and builds each template's
 * prototype on demand in the current world.
 */
#include "engine/scene/template.h"

#include "engine/scene/world_private.h"

#include <map>

namespace engine {
namespace {
std::multimap<std::string, const Template*, std::less<>>& Library() {
    // Created inside the first Template constructor, so it is ready for templates made during
    // static initialisation and outlives them at exit.
    static std::multimap<std::string, const Template*, std::less<>> library;
    return library;
}
}  // namespace

Template::Template(std::string templateName, BuildFunction buildFunction)
    : name(std::move(templateName)), build(std::move(buildFunction)) {
    Library().emplace(name, this);
}

Template::~Template() {
    auto [first, last] = Library().equal_range(name);
    for (auto it = first; it != last; ++it)
        if (it->second == this) {
            Library().erase(it);
            break;
        }
}

const Template* Template::Find(std::string_view templateName) {
    auto [first, last] = Library().equal_range(templateName);
    // Equal keys keep their insertion order, so the last of the range is the newest.
    return first == last ? nullptr : std::prev(last)->second;
}

SceneObject& Template::Prototype() const {
    if (auto* existing = prototype.Get()) return *existing;
    World& world = World::Current();
    ++world.prototypeDepth;
    SceneObject& root = world.NewObject(name, nullptr, world.scenes[1].get());
    try {
        build(root);
    } catch (...) {
        --world.prototypeDepth;
        throw;
    }
    --world.prototypeDepth;
    // Set only after the build succeeds; if it throws, the next call builds again.
    prototype = Ref<SceneObject>(root);
    return root;
}

}  // namespace engine
