/*
 * Keeps the state that plugin calls share and drives the one living bridge. Transport, class
 * handle, state callbacks and hooks sit in one process-wide record, so they outlast a bridge. Each
 * frame the bridge ticks the timers, takes the waiting messages, delivers them one by one and then
 * reads the developer keys. Physics steps feed the banner and timed-interstitial clocks, each held
 * back by a field of the bridge.
 */
#include "game/publisher/quenda_call_sdk.h"

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/input/input_system.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/profile/base_profile.h"
#include "game/core/timing/timer_scheduler.h"
#include "game/publisher/plugin_transport.h"

namespace game::publisher {
namespace {
struct ProcessState {
    std::shared_ptr<PluginTransport> transport;
    // Not owned: it points at the object `transport` holds, and null means the class has not been
    // found yet.
    PluginTransport* pluginClass = nullptr;
    std::map<std::string, GetStateFunc> listEvent;
    int questPageOpenTimes = 0;
    BridgeHooks hooks;
};

ProcessState& State() {
    static ProcessState state;
    // A static initialiser runs once, so the reset is registered on first use and not again on
    // later calls.
    static const bool registered = [] {
        engine::RegisterProcessState([] { state = ProcessState{}; });
        return true;
    }();
    (void)registered;
    return state;
}

engine::Ref<QuendaCallSDK>& Registered() { return core::RegisteredInstance<QuendaCallSDK>(); }

// The developer keys of a hardware keyboard, each faking a message of the plugin. They work in
// every build, as the publisher's testers expect.
struct DeveloperKey {
    const char* Key;
    const char* Message;
};
constexpr DeveloperKey DeveloperKeys[] = {{"X", "801|0"}, {"L", "104|0"}, {"K", "55|0"},
                                          {"P", "113|0"}, {"7", "57|0"},  {"B", "50|0"}};
}  // namespace

QuendaCallSDK* QuendaCallSDK::Instance() { return Registered().Get(); }

void QuendaCallSDK::SetTransport(std::shared_ptr<PluginTransport> transport) {
    State().transport = std::move(transport);
    // The handle points at the old transport, which may just have been destroyed; clearing it
    // makes the next call look for the class in the new one.
    State().pluginClass = nullptr;
}

PluginTransport* QuendaCallSDK::Transport() { return State().transport.get(); }

PluginTransport* QuendaCallSDK::QndPlugin() {
    auto& state = State();
    if (!state.pluginClass && state.transport && state.transport->FindClass(SDK_JAVA_CLASS))
        state.pluginClass = state.transport.get();
    return state.pluginClass;
}

std::map<std::string, GetStateFunc>& QuendaCallSDK::listEvent() { return State().listEvent; }
int& QuendaCallSDK::QuestPageOpenTimes() { return State().questPageOpenTimes; }
BridgeHooks& QuendaCallSDK::Hooks() { return State().hooks; }

void QuendaCallSDK::OnCreate() {
    // A duplicate leaves before it touches the registration or the store.
    if (Registered()) {
        Owner().Destroy();
        return;
    }
    Registered() = engine::Ref<QuendaCallSDK>(*this);
    TheWorld().KeepAcrossLoads(Owner());
    auto& store = core::BaseProfile::Store();
    m_VideoTicketNums = static_cast<int>(store.GetInt(core::PlayerPrefeId::VideoTicketsNum));
    // The placements' first-game gate; opened at every start, so it is open while a bridge exists.
    store.SetInt(core::PlayerPrefeId::FirstGame, 1);
    store.Save();
}

void QuendaCallSDK::OnDestroy() {
    // A duplicate being destroyed must not unregister the bridge that is still in use.
    if (Instance() == this) Registered().Reset();
}

void QuendaCallSDK::OnFrame() {
    // Timers run before messages, so a delayed send that is due goes out before this frame's
    // answers are handled.
    core::TimerScheduler::Tick();
    if (auto* transport = Transport()) {
        std::vector<PluginMessage> messages;
        // Messages are taken in one batch, so those queued while a handler runs wait for the next
        // frame.
        transport->TakeMessages(messages);
        for (const auto& message : messages) {
            // The plugin addresses its messages to this object by name, as the scene named it.
            if (message.Receiver != Owner().Name()) {
                engine::log::Warn("a plugin message for {} reached the bridge {}: {}({})", message.Receiver,
                                  Owner().Name(), message.Method, message.Text);
                continue;
            }
            // A bad message costs the player nothing: it is logged and the rest still arrive.
            try {
                Deliver(message);
            } catch (const std::exception& error) {
                engine::log::Warn("plugin message {}({}) failed: {}", message.Method, message.Text, error.what());
            }
        }
    }
    DeveloperKeys();
}

void QuendaCallSDK::DeveloperKeys() {
    auto* input = TheWorld().Service<engine::InputSystem>();
    if (!input) return;
    // The qualified name is needed: plain DeveloperKeys would mean this member function.
    for (const auto& key : game::publisher::DeveloperKeys)
        if (input->DeveloperKeyDown(key.Key)) SDKCallQND(key.Message);
}

void QuendaCallSDK::OnStep() {
    // `index` starts at -1 and `startTime` at true, so both clocks stand still until those fields
    // are changed.
    if (index == 0) TimeManager(engine::Time::FixedDeltaTime());
    if (!startTime) StartFifty(engine::Time::FixedDeltaTime());
}

void QuendaCallSDK::ShowToast(const std::string& text) {
    engine::log::Info("toast: {}", text);
    if (Hooks().Toast) Hooks().Toast(text);
}

}  // namespace game::publisher
