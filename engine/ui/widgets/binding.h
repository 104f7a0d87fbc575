#pragma once
// Binding<Args...>: the ordered list of actions behind a button's click, a slider's value and the
// like. Each entry belongs to a weak owner and dies with it; an entry may carry a constant argument
// that replaces the widget's own value. Entries run in the order they were added and reach their
// owner whether it is active or not. An exception leaving one entry is logged and ends only it.

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"

namespace engine {

template <class... Args>
class Binding {
public:
    /// Calls `action` with the widget's arguments.
    template <class F>
    void Add(Object& owner, F&& action) {
        entries.push_back(std::make_shared<Entry>(Entry{Ref<Object>(owner), std::function<void(Args...)>(action)}));
    }
    /// Calls `action(constant)` and ignores the widget's arguments.
    template <class C, class F>
    void AddConstant(Object& owner, F&& action, C constant) {
        entries.push_back(std::make_shared<Entry>(Entry{
            Ref<Object>(owner), [action = std::function<void(C)>(action), constant](Args...) { action(constant); }}));
    }
    void RemoveAll(const Object& owner) {
        std::erase_if(entries, [&](const auto& entry) { return entry->Owner.Get() == &owner; });
    }
    void Clear() { entries.clear(); }
    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& entry : entries)
            if (entry->Owner) ++n;
        return n;
    }

    /// Runs every live entry over a snapshot, so an action may add or remove entries.
    void Invoke(Args... args) {
        auto snapshot = entries;
        for (auto& entry : snapshot) {
            if (!entry->Owner) continue;
            try {
                entry->Action(args...);
            } catch (const std::exception& error) {
                log::Error("interface action failed: {}", error.what());
            }
        }
        std::erase_if(entries, [](const auto& entry) { return !entry->Owner; });
    }

private:
    struct Entry {
        Ref<Object> Owner;
        std::function<void(Args...)> Action;
    };
    std::vector<std::shared_ptr<Entry>> entries;
};

}  // namespace engine
