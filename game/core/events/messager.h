#pragma once
// Messager: the game's notice board keyed by GameEvent. Any code may listen for an event or
// broadcast it without knowing the other side. Broadcasting is synchronous, in the order of
// registration, over the listeners present when it began.
//
// All listeners of one event take the same arguments (none, one T, or T and U). Adding a listener of
// another kind logs "a" and adds nothing; broadcasting with arguments that match no listener logs
// "广播" + name + "为空". Listeners are bound to their owner and are dropped once it is destroyed.
// A listener added twice is called twice; removing takes out the last equal one. An error raised by
// a listener stops the broadcast and reaches the broadcaster.

#include <array>
#include <cstring>
#include <functional>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/base/ref.h"
#include "game/core/events/game_event.h"

namespace game::core {

class Messager {
public:
    template <class O, class... Args>
    static void AddListener(GameEvent event, O& owner, void (O::*handler)(Args...)) {
        Add(event, Kind<Args...>(), Key(owner, handler), MakeCall<O, Args...>(owner, handler));
    }
    template <class O, class... Args>
    static void RemoveListener(GameEvent event, O& owner, void (O::*handler)(Args...)) {
        Remove(event, Kind<Args...>(), Key(owner, handler));
    }

    static void Broadcast(GameEvent event) { Raise(event, Kind<>(), nullptr); }
    template <class T>
    static void Broadcast(GameEvent event, T argument) {
        Raise(event, Kind<T>(), &argument);
    }
    template <class T, class U>
    static void Broadcast(GameEvent event, T first, U second) {
        std::pair<std::decay_t<T>, std::decay_t<U>> arguments{first, second};
        Raise(event, Kind<T, U>(), &arguments);
    }

    /// Removes every entry of the table.
    static void ClearAllMessage();
    /// Whether the event has an entry (it has one from its first listener until its last is gone).
    static bool HasEntry(GameEvent event);

private:
    using Call = std::function<void(const void* arguments)>;
    struct ListenerKey {
        const engine::Object* Owner;
        std::array<unsigned char, 16> Method;
        bool operator==(const ListenerKey&) const = default;
    };

    // Listeners of (T) and (const T&) are one kind, as are the broadcasts that reach them.
    template <class... Args>
    static std::type_index Kind() {
        return std::type_index(typeid(void (*)(std::decay_t<Args>...)));
    }
    template <class O, class M>
    static ListenerKey Key(O& owner, M method) {
        static_assert(sizeof(M) <= 16);
        ListenerKey key{&static_cast<const engine::Object&>(owner), {}};
        std::memcpy(key.Method.data(), &method, sizeof(M));
        return key;
    }
    template <class O, class... Args>
    static Call MakeCall(O& owner, void (O::*handler)(Args...)) {
        engine::Ref<O> target(owner);
        return [target, handler](const void* arguments) {
            O* self = target.Get();
            if (!self) return;
            if constexpr (sizeof...(Args) == 0) {
                (self->*handler)();
            } else if constexpr (sizeof...(Args) == 1) {
                using T = std::decay_t<std::tuple_element_t<0, std::tuple<Args...>>>;
                (self->*handler)(*static_cast<const T*>(arguments));
            } else {
                using Pair = std::pair<std::decay_t<Args>...>;
                const auto& pair = *static_cast<const Pair*>(arguments);
                (self->*handler)(pair.first, pair.second);
            }
        };
    }

    static void Add(GameEvent event, std::type_index kind, ListenerKey key, Call call);
    static void Remove(GameEvent event, std::type_index kind, const ListenerKey& key);
    static void Raise(GameEvent event, std::type_index kind, const void* arguments);
};

}  // namespace game::core
