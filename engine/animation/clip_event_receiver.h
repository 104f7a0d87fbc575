#pragma once
// ClipEventReceiver: the handlers by name that clip events call on an object. A component binds
// its handlers once (usually in OnCreate); events then reach it whether or not it is enabled, for
// as long as it lives. Binding is typed: a handler takes nothing or the event's float.
//
//     ClipEventReceiver::On(Owner()).Bind(*this, "StartTweak", &AnimationController::StartTweak);
//
// An event whose name nobody bound is logged once per receiver and name.

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct ClipEvent;

class ClipEventReceiver final : public Component {
public:
    /// The receiver of `object`, added when missing.
    static ClipEventReceiver& On(SceneObject& object);

    void Bind(Component& owner, std::string name, std::function<void(float)> handler);
    void Bind(Component& owner, std::string name, std::function<void()> handler);
    template <class C>
    void Bind(C& owner, std::string name, void (C::*method)()) {
        Bind(owner, std::move(name), std::function<void()>([&owner, method] { (owner.*method)(); }));
    }
    template <class C>
    void Bind(C& owner, std::string name, void (C::*method)(float)) {
        Bind(owner, std::move(name), std::function<void(float)>([&owner, method](float v) { (owner.*method)(v); }));
    }
    /// Removes every handler of this owner.
    void Unbind(const Component& owner);

    /// Calls every live handler bound to the name; false when there was none. Exceptions leave
    /// only the handler that threw (logged with its object).
    bool Deliver(std::string_view name, float value);

private:
    struct Handler {
        Ref<Component> Owner;
        std::string Name;
        std::function<void(float)> Call;
    };
    void Compact();

    // A deque: binding while delivering must not move the handler that runs. Unbound handlers
    // are cut loose at once and removed once no delivery is under way.
    std::deque<Handler> handlers;
    int delivering = 0;
    std::vector<std::string> reported;
};

/// Delivers an event to the receiver of `object`; logs once when nothing answers.
void DeliverClipEvent(SceneObject& object, const ClipEvent& event);

}  // namespace engine
