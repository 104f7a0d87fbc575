#pragma once
// Pieces of World shared by its .cpp files only.

#include <exception>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {

struct World::SceneRecord {
    std::string Name;
    std::vector<SceneObject*> Roots;
    std::string UnloadsWith;
    bool Inert = false;    // prototypes: never activated
    bool Loading = false;  // being built by a load; not yet part of the world
};

struct World::PendingLoad {
    std::string Name;
    SceneRecord* Record = nullptr;  // owned by World::scenes
    std::unique_ptr<SceneBuilder> Builder;
    std::size_t NextStep = 0;
    std::vector<SceneObject*> Unbuilt;
    std::vector<Component*> Waiting;
};

template <class F>
void World::Guard(Component* component, const char* hook, F&& call) {
    ++hookDepth;
    try {
        call();
    } catch (const std::exception& error) {
        ReportHookError(component, hook, error.what());
    } catch (...) {
        ReportHookError(component, hook, "unknown exception");
    }
    --hookDepth;
}

template <class F>
void World::Dispatch(ListedHook hook, F&& call) {
    static constexpr const char* names[] = {"OnFrame", "OnStep",  "OnAfterFrame", "OnGui",
                                            "OnPause", "OnFocus", "OnQuit"};
    auto& list = lists[static_cast<int>(hook)];
    ++list.Walking;
    const std::size_t end = list.Items.size();
    for (std::size_t i = 0; i < end; ++i) {
        Component* component = list.Items[i];
        if (!component) continue;
        component->noteMissingHere = false;
        Guard(component, names[static_cast<int>(hook)], [&] { call(*component); });
        if (component->noteMissingHere && component->listSlot[static_cast<int>(hook)] >= 0)
            RemoveFromList(*component, hook);
    }
    --list.Walking;
    CompactList(hook);
}

/// The object's path from its root, for log lines.
std::string PathOf(const SceneObject& object);

}  // namespace engine
