/*
 * Delivers an event to the listeners that are enabled at the time. Raise calls them from the last
 * registered to the first, and each runs its Response actions in order; references whose listener
 * is gone are skipped and then dropped from the list.
 */
#include "game/core/events/event_asset.h"

#include <algorithm>

namespace game::core {
namespace events {

void GameEvent::Raise() {
    // Walking backwards lets a listener unregister itself during its call, since only entries
    // already called shift down.
    for (std::size_t i = eventListeners.size(); i-- > 0;) {
        if (i >= eventListeners.size()) continue;  // a listener removed several
        if (auto* listener = eventListeners[i].Get()) listener->OnEventRaised();
    }
    std::erase_if(eventListeners, [](const engine::Ref<GameEventListener>& l) { return !l; });
}

// Registering the same listener twice keeps one entry, so it is called once per Raise.
void GameEvent::RegisterListener(GameEventListener& listener) {
    engine::Ref<GameEventListener> ref(listener);
    if (std::find(eventListeners.begin(), eventListeners.end(), ref) == eventListeners.end())
        eventListeners.push_back(ref);
}

void GameEvent::UnregisterListener(GameEventListener& listener) {
    std::erase(eventListeners, engine::Ref<GameEventListener>(listener));
}

}  // namespace events

void GameEventListener::OnEnable() {
    if (Event) Event->RegisterListener(*this);
}

void GameEventListener::OnDisable() {
    if (Event) Event->UnregisterListener(*this);
}

void GameEventListener::OnEventRaised() {
    for (auto& action : Response)
        if (action) action();
}

}  // namespace game::core
