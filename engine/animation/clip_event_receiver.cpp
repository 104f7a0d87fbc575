/*
 * Keeps named handlers per object and calls those whose name matches an event. DeliverClipEvent
 * finds or adds the receiver, and Deliver walks the list while the delivering counter is above 0.
 * Until that counter is back at 0, Unbind only clears the owner of an entry and Compact leaves the
 * list alone, so indices and the running handler stay valid when a handler unbinds or delivers
 * again.
 */
#include "engine/animation/clip_event_receiver.h"

#include <algorithm>

#include "engine/animation/clip.h"
#include "engine/animation/internal/paths.h"
#include "engine/base/log.h"

namespace engine {

ClipEventReceiver& ClipEventReceiver::On(SceneObject& object) {
    if (auto* existing = object.Get<ClipEventReceiver>()) return *existing;
    return object.Add<ClipEventReceiver>();
}

void ClipEventReceiver::Bind(Component& owner, std::string name, std::function<void(float)> handler) {
    handlers.push_back({Ref<Component>(owner), std::move(name), std::move(handler)});
}

void ClipEventReceiver::Bind(Component& owner, std::string name, std::function<void()> handler) {
    // Wrapped to drop the float, so the list holds a single handler signature.
    Bind(owner, std::move(name), std::function<void(float)>([call = std::move(handler)](float) { call(); }));
}

void ClipEventReceiver::Unbind(const Component& owner) {
    for (auto& handler : handlers)
        if (handler.Owner.Get() == &owner) handler.Owner.Reset();
    Compact();
}

void ClipEventReceiver::Compact() {
    // A counter rather than a flag: a nested Deliver brings it back to 1, not 0, so the entries
    // the outer loop is walking stay put.
    if (delivering == 0) std::erase_if(handlers, [](const Handler& h) { return h.Owner.IsNone(); });
}

bool ClipEventReceiver::Deliver(std::string_view name, float value) {
    bool answered = false;
    ++delivering;
    // By index up to the count at the start: a handler may bind more.
    const std::size_t end = handlers.size();
    for (std::size_t i = 0; i < end && i < handlers.size(); ++i) {
        if (handlers[i].Name != name) continue;
        Component* owner = handlers[i].Owner.Get();
        if (!owner) continue;
        // Set before the call, so a handler that throws still counts as having answered.
        answered = true;
        try {
            handlers[i].Call(value);
        } catch (const std::exception& error) {
            log::Error("clip event '{}' on '{}' ({}): {}", name, internal::PathOf(owner->Owner()), owner->ClassName(),
                       error.what());
        }
    }
    --delivering;
    Compact();
    if (!answered && std::find(reported.begin(), reported.end(), name) == reported.end()) {
        reported.emplace_back(name);
        log::Warn("clip event '{}' on '{}' has no handler", name, internal::PathOf(Owner()));
    }
    return answered;
}

void DeliverClipEvent(SceneObject& object, const ClipEvent& event) {
    if (auto* receiver = object.Get<ClipEventReceiver>()) {
        receiver->Deliver(event.Function, event.Value);
        return;
    }
    // Without a receiver there is nowhere to remember the report, so add one to hold it.
    ClipEventReceiver::On(object).Deliver(event.Function, event.Value);
}

}  // namespace engine
