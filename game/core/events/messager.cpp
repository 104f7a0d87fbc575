/*
 * Keeps one table from event to listeners for the whole process. The templates in the header turn
 * each handler into a key, a signature type and a type-erased call before Add, Remove or Raise
 * sees it. The signature stored in an entry is what makes the untyped argument pointer readable:
 * Raise passes the pointer on only when both signatures are equal.
 */
#include "game/core/events/messager.h"

#include <boost/describe/enum_to_string.hpp>
#include <map>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/process_state.h"

namespace game::core {

const char* NameOf(GameEvent event) { return boost::describe::enum_to_string(event, "?"); }

namespace {
struct Listener {
    engine::Ref<engine::Object> Owner;
    // The bytes of the member function pointer, zero-filled to 16, so handlers of unrelated
    // classes can be compared in one list.
    std::array<unsigned char, 16> Method;
    std::function<void(const void*)> Call;
};
struct Entry {
    std::type_index Kind = typeid(void);
    std::vector<Listener> Listeners;
};

std::map<GameEvent, Entry>& Table() {
    // The map is allocated once and not deleted, so it stays usable while other statics are
    // destroyed; the registered callback empties it in place.
    static std::map<GameEvent, Entry>* table = [] {
        auto* t = new std::map<GameEvent, Entry>();
        engine::RegisterProcessState([t] { t->clear(); });
        return t;
    }();
    return *table;
}

// A destroyed owner is not noticed at once: its listeners stay listed until a later Add, Remove or
// Raise of the same event sweeps them out.
void DropDeadOwners(Entry& entry) {
    std::erase_if(entry.Listeners, [](const Listener& l) { return !l.Owner; });
}
}  // namespace

void Messager::Add(GameEvent event, std::type_index kind, ListenerKey key, Call call) {
    auto& table = Table();
    auto [it, fresh] = table.try_emplace(event);
    Entry& entry = it->second;
    DropDeadOwners(entry);
    // The sweep must come first: an entry whose int listeners have all died is empty here and may
    // be taken over by a bool listener.
    if (!entry.Listeners.empty() && entry.Kind != kind) {
        engine::log::Error("a");
        return;
    }
    entry.Kind = kind;
    entry.Listeners.push_back(
        Listener{engine::Ref<engine::Object>(const_cast<engine::Object*>(key.Owner)), key.Method, std::move(call)});
}

void Messager::Remove(GameEvent event, std::type_index kind, const ListenerKey& key) {
    auto& table = Table();
    auto it = table.find(event);
    if (it == table.end() || it->second.Listeners.empty() || it->second.Kind != kind) return;
    auto& listeners = it->second.Listeners;
    // Walks from size - 1 down to 0, so with A, B, A registered, removing A leaves A, B.
    for (std::size_t i = listeners.size(); i-- > 0;) {
        if (listeners[i].Owner.Get() == key.Owner && listeners[i].Method == key.Method) {
            listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    DropDeadOwners(it->second);
    // Must stay last, because it destroys the list that the local reference points into.
    if (listeners.empty()) table.erase(it);
}

void Messager::Raise(GameEvent event, std::type_index kind, const void* arguments) {
    auto& table = Table();
    auto it = table.find(event);
    if (it == table.end()) return;
    DropDeadOwners(it->second);
    if (it->second.Listeners.empty()) {
        // Every owner is gone: as if the last listener had removed itself.
        table.erase(it);
        return;
    }
    if (it->second.Kind != kind) {
        engine::log::Error(std::string("广播") + NameOf(event) + "为空");
        return;
    }
    // The list is taken now: listeners added or removed meanwhile count from the next broadcast.
    const std::vector<Listener> snapshot = it->second.Listeners;
    // Handlers may change or even clear the table here, since the loop touches only the copy. An
    // owner destroyed by an earlier handler is skipped by the check inside its own call.
    for (const auto& listener : snapshot) listener.Call(arguments);
}

void Messager::ClearAllMessage() { Table().clear(); }

bool Messager::HasEntry(GameEvent event) { return Table().contains(event); }

}  // namespace game::core
