// Per-hook lists, starts, the guarded call at every hook's edge, and the systems' phases.

#include <iterator>

#include "engine/scene/world_private.h"

namespace engine {

// A component sits in a list at most once, and listSlot holds its index there, or a negative
// number when it is not listed. One added while Dispatch walks the list lies past the end that
// walk fixed, so it is first called in the next one.
void World::AddToList(Component& component, ListedHook hook) {
    const int index = static_cast<int>(hook);
    if (component.Lacks(hook) || component.listSlot[index] >= 0) return;
    auto& list = lists[index];
    component.listSlot[index] = static_cast<std::int32_t>(list.Items.size());
    list.Items.push_back(&component);
}

void World::RemoveFromList(Component& component, ListedHook hook) {
    const int index = static_cast<int>(hook);
    auto& slot = component.listSlot[index];
    if (slot < 0) return;
    auto& list = lists[index];
    // A hole instead of an erase keeps the slots of the other components and the index of a
    // running Dispatch valid.
    list.Items[static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
    // The list is compacted once more than a quarter of it is holes: with 8 items the second hole
    // gives 8 > 8 and waits, the third gives 12 > 8 and compacts.
    ++list.Holes;
    // Compacting on every removal would make mass disabling quadratic.
    if (list.Holes * 4 > static_cast<int>(list.Items.size())) CompactList(hook);
}

void World::AddToAllLists(Component& component) {
    for (int hook = 0; hook < static_cast<int>(ListedHook::Count); ++hook)
        AddToList(component, static_cast<ListedHook>(hook));
}

void World::RemoveFromAllLists(Component& component) {
    for (int hook = 0; hook < static_cast<int>(ListedHook::Count); ++hook)
        RemoveFromList(component, static_cast<ListedHook>(hook));
    // A component disabled before its OnStart leaves the queue as well; LiveEnable queues it again
    // later.
    if (component.startSlot >= 0) {
        pendingStart[static_cast<std::size_t>(component.startSlot)] = nullptr;
        component.startSlot = -1;
    }
}

void World::CompactList(ListedHook hook) {
    const int index = static_cast<int>(hook);
    auto& list = lists[index];
    // Moving items under a walk would make it skip or repeat components, so a removal made
    // meanwhile leaves its hole until Dispatch compacts after its loop.
    if (list.Walking > 0 || list.Holes == 0) return;
    std::size_t write = 0;
    for (std::size_t read = 0; read < list.Items.size(); ++read) {
        Component* component = list.Items[read];
        if (!component) continue;
        // Items keep their order and only move towards the front, and each slot must follow its
        // item, or a later RemoveFromList would clear another component's entry.
        component->listSlot[index] = static_cast<std::int32_t>(write);
        list.Items[write++] = component;
    }
    list.Items.resize(write);
    list.Holes = 0;
}

std::size_t World::ListedCount(ListedHook hook) const {
    const auto& list = lists[static_cast<int>(hook)];
    return list.Items.size() - static_cast<std::size_t>(list.Holes);
}

void World::ReportHookError(Component* component, const char* hook, const char* what) {
    if (component) {
        log::ErrorFolded(
            fmt::format("{} of {} on '{}' failed: {}", hook, component->ClassName(), PathOf(component->Owner()), what));
    } else {
        log::ErrorFolded(fmt::format("{} failed: {}", hook, what));
    }
}

void World::RunStarts() {
    if (pendingStart.empty()) return;
    ++pendingStartWalking;
    // By index to the live end: a start may enable components that must start in this pass too.
    for (std::size_t i = 0; i < pendingStart.size(); ++i) {
        Component* component = pendingStart[i];
        if (!component) continue;
        pendingStart[i] = nullptr;
        // The slot and the started flag are settled before the hook runs. An OnStart that disables
        // and enables its own component then goes straight to the lists instead of being queued
        // for a second start.
        component->startSlot = -1;
        component->started = true;
        Guard(component, "OnStart", [&] { component->OnStart(); });
        if (component->liveEnabled && !component->IsDestroyed()) AddToAllLists(*component);
    }
    --pendingStartWalking;
    // Only the outermost pass clears. If a nested one did, as when an OnStart loads a scene
    // additively, entries queued afterwards would land below the outer index and be missed.
    if (pendingStartWalking == 0) pendingStart.clear();
}

void World::AddPhase(Phase phase, Object& owner, std::function<void()> run, int order) {
    auto& list = phases[static_cast<int>(phase)];
    auto entry = std::make_unique<PhaseEntry>(PhaseEntry{order, Ref<Object>(owner), std::move(run)});
    // Entries stay sorted by order, and equal orders keep the sequence they were added in: a new 0
    // put into 0, 0, 10 goes third.
    auto at = std::upper_bound(list.begin(), list.end(), order,
                               [](int value, const std::unique_ptr<PhaseEntry>& e) { return value < e->Order; });
    list.insert(at, std::move(entry));
}

void World::RunPhase(Phase phase) {
    static constexpr const char* names[] = {"begin-frame system", "physics solve",    "after-steps system",
                                            "animation",          "rendering",        "interface pass",
                                            "interface pass",     "end-frame system", "shutdown"};
    static_assert(std::size(names) == static_cast<std::size_t>(Phase::Count));
    auto& list = phases[static_cast<int>(phase)];
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Entries are held by pointer, so this one stays in place even if its callable adds
        // another to the same phase and the list reallocates.
        auto* entry = list[i].get();
        if (!entry->Owner) continue;
        Guard(nullptr, names[static_cast<int>(phase)], [&] { entry->Run(); });
    }
    // Entries whose owner is gone were skipped above and are dropped only now, when no index into
    // the list is in use.
    std::erase_if(list, [](const std::unique_ptr<PhaseEntry>& e) { return !e->Owner; });
}

void World::Pause(bool paused) {
    Dispatch(ListedHook::Pause, [paused](Component& c) { c.OnPause(paused); });
}

void World::Focus(bool focused) {
    Dispatch(ListedHook::Focus, [focused](Component& c) { c.OnFocus(focused); });
}

}  // namespace engine
