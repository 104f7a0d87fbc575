#include "game/publisher/publisher_install.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/ports.h"
#include "game/publisher/quenda_call_sdk.h"
#include "game/publisher/stand_in_plugin.h"
#include "game/publisher/stand_in_screen.h"

namespace game::publisher {

void FillPublisherPort() {
    auto& port = core::GamePorts().Publisher;
    port.Call = [](std::string_view code, const std::vector<std::string>& args) {
        QuendaCallSDK::QndCallSDK(code, args);
    };
    port.CallReturnString = [](std::string_view code, const std::vector<std::string>& args) {
        return QuendaCallSDK::QndCallSDKReturnString(code, args);
    };
    port.Loading = [](std::function<void()> followUp) {
        if (auto* bridge = QuendaCallSDK::Instance())
            bridge->Loading(std::move(followUp));
        else if (followUp)
            followUp();
    };
}

QuendaCallSDK& InstallPublisher(engine::World& world, std::shared_ptr<PluginTransport> transport) {
    // One bridge a process: a second install would make a bridge that removes itself at once and
    // send the handshake again, so it keeps the bridge and transport already there.
    if (auto* existing = QuendaCallSDK::Instance()) {
        engine::log::Warn("the publisher bridge is already installed; the new transport is not used");
        return *existing;
    }
    QuendaCallSDK::SetTransport(std::move(transport));
    FillPublisherPort();
    auto& bridge = world.CreateObject(std::string(BridgeObjectName)).Add<QuendaCallSDK>();
    // The start-up proper (splash, banner, menu) plugs into Hooks().StartGame; the handshake itself
    // is the bridge's, so the plugin hears "800" from the first scene on.
    bridge.InitAndroid([] {
        if (auto& start = QuendaCallSDK::Hooks().StartGame) start();
    });
    return bridge;
}

QuendaCallSDK& InstallPublisher(engine::World& world, std::string_view mode, bool developerKeys) {
    if (QuendaCallSDK::Instance()) return InstallPublisher(world, std::shared_ptr<PluginTransport>());
    const auto parsed = ParseStandInMode(mode);
    if (!parsed) throw engine::Error(fmt::format("unknown publisher mode {} (quiet, full or absent)", mode));
    engine::log::Info("publisher stand-in in {} mode", NameOf(*parsed));
    auto plugin = std::make_shared<StandInPlugin>(*parsed, std::string(BridgeObjectName));
    if (*parsed != StandInMode::Absent) {
        auto& screen = world.CreateObject("PublisherStandIn");
        screen.Add<engine::RectTransform>();
        screen.Add<engine::Canvas>().SortOrder = StandInScreen::SortOrder;
        auto& shown = screen.Add<StandInScreen>();
        shown.Show(plugin);
        shown.DeveloperKeys = developerKeys;
        world.KeepAcrossLoads(screen);
    }
    return InstallPublisher(world, std::move(plugin));
}

}  // namespace game::publisher
