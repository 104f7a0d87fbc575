#pragma once
// The scene-side event of the interface: an event asset that buttons raise and that listeners in
// the scene answer with their wired actions. Unrelated to Messager.

#include <functional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace game::core {

class GameEventListener;

namespace events {

/// Game.Events.GameEvent: an authored event asset.
class GameEvent {
public:
    /// Calls every registered listener from the last to the first, so that one may unregister
    /// itself while it is called.
    void Raise();
    /// Adds the listener unless it is registered already.
    void RegisterListener(GameEventListener& listener);
    void UnregisterListener(GameEventListener& listener);
    int ListenerCount() const { return static_cast<int>(eventListeners.size()); }

private:
    std::vector<engine::Ref<GameEventListener>> eventListeners;
};

}  // namespace events

/// Listens to an event asset while enabled and answers with its Response actions.
class GameEventListener final : public engine::Component {
public:
    events::GameEvent* Event = nullptr;
    std::vector<std::function<void()>> Response;

    void OnEventRaised();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game::core
