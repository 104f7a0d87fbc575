#pragma once
// Signal<Args...>: a list of listeners, each bound to a weak owner. Listeners are keyed by owner
// and method, so the same pair can be removed later; removing an absent listener is harmless.
// Raising walks the listeners present when it began: one added meanwhile waits for the next raise,
// one removed meanwhile is skipped. Listeners whose owner is gone are dropped. Adding a pair twice
// keeps both (like a multicast delegate); Remove takes out the last equal one.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

template <class... Args>
class Signal {
public:
    template <class O>
    void Add(O& owner, void (O::*method)(Args...)) {
        slots.push_back(
            std::make_unique<Slot>(Slot{Ref<Object>(static_cast<Object&>(owner)), KeyOf(method), nullptr,
                                        [target = &owner, method](Args... args) { (target->*method)(args...); }}));
    }

    /// A callable bound to an owner. `key` tells listeners of one owner apart for Remove.
    template <class F>
    void Add(Object& owner, F&& function, const void* key = nullptr) {
        slots.push_back(std::make_unique<Slot>(
            Slot{Ref<Object>(owner), MethodKey{}, key, std::function<void(Args...)>(std::forward<F>(function))}));
    }

    template <class O>
    void Remove(O& owner, void (O::*method)(Args...)) {
        RemoveLast(static_cast<Object&>(owner), KeyOf(method), nullptr);
    }
    void Remove(Object& owner, const void* key) { RemoveLast(owner, MethodKey{}, key); }

    /// Removes every listener of this owner.
    void RemoveAll(const Object& owner) {
        for (auto& slot : slots)
            if (slot->Owner.Get() == &owner) Kill(*slot);
        Compact();
    }

    /// Replaces all listeners by this one.
    template <class O>
    void Assign(O& owner, void (O::*method)(Args...)) {
        Clear();
        Add(owner, method);
    }

    void Clear() {
        for (auto& slot : slots) Kill(*slot);
        Compact();
    }

    template <class O>
    bool Contains(O& owner, void (O::*method)(Args...)) const {
        auto key = KeyOf(method);
        for (auto& slot : slots)
            if (!slot->Dead && slot->Owner.Get() == &owner && slot->Method == key) return true;
        return false;
    }

    /// Live listeners.
    std::size_t Count() const {
        std::size_t count = 0;
        for (auto& slot : slots)
            if (!slot->Dead && slot->Owner) ++count;
        return count;
    }
    bool Empty() const { return Count() == 0; }

    /// A listener's exception leaves the raise (the listeners after it miss this one) and reaches
    /// the raiser; the signal stays usable.
    void Raise(Args... args) {
        RaiseScope scope(*this);
        const std::size_t end = slots.size();
        for (std::size_t i = 0; i < end; ++i) {
            // Slots live on the heap, so a listener that adds listeners moves none of them.
            Slot& slot = *slots[i];
            if (slot.Dead) continue;
            if (!slot.Owner) {
                Kill(slot);
                continue;
            }
            slot.Function(args...);
        }
    }
    void operator()(Args... args) { Raise(args...); }

private:
    using MethodKey = std::array<unsigned char, 16>;
    struct Slot {
        Ref<Object> Owner;
        MethodKey Method;
        const void* Key;
        std::function<void(Args...)> Function;
        bool Dead = false;
    };

    struct RaiseScope {
        explicit RaiseScope(Signal& s) : signal(s) { ++signal.raising; }
        ~RaiseScope() {
            --signal.raising;
            signal.Compact();
        }
        Signal& signal;
    };

    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    void RemoveLast(const Object& owner, const MethodKey& method, const void* key) {
        for (std::size_t i = slots.size(); i-- > 0;) {
            auto& slot = *slots[i];
            if (!slot.Dead && slot.Owner.Get() == &owner && slot.Method == method && slot.Key == key) {
                Kill(slot);
                break;
            }
        }
        Compact();
    }

    // A killed slot keeps its callable until the raise is over: it may be the one running.
    static void Kill(Slot& slot) { slot.Dead = true; }

    void Compact() {
        if (raising > 0) return;
        std::erase_if(slots, [](const std::unique_ptr<Slot>& slot) { return slot->Dead || !slot->Owner; });
    }

    std::vector<std::unique_ptr<Slot>> slots;
    int raising = 0;
};

}  // namespace engine
