#include "game/publisher/publisher_install.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/ports.h"
#include "game/interface/interface_hooks.h"
#include "game/interface/panels/dialog_mgr.h"
#include "game/publisher/mask_mgr.h"
#include "game/publisher/placements/init_manager.h"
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

namespace {
// The screens' placements that the interface asks for through its hooks, and the toast.
void FillHooks() {
    auto& hooks = interface::Hooks();
    hooks.IconAd = [] {
        if (auto* bridge = QuendaCallSDK::Instance()) bridge->IconAd();
    };
    hooks.OpenMap = [] {
        if (auto* bridge = QuendaCallSDK::Instance()) bridge->OpenMap();
    };
    QuendaCallSDK::Hooks().Toast = [](const std::string& text) {
        if (auto* toast = interface::DialogMgr::Instance()) toast->ShowDialog(text);
    };
}

// The mask that blocks touches while an interstitial opens: over every screen, under the stand-in's
// cards, hidden until a placement shows it.
void MakeMask(engine::World& world) {
    auto& owner = world.CreateObject("AdvertMask");
    owner.Add<engine::RectTransform>();
    owner.Add<engine::Canvas>().SortOrder = StandInScreen::SortOrder - 1;
    auto& blocker = owner.AddChild("Blocker");
    blocker.Add<engine::RectTransform>().Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    blocker.Add<engine::Image>().SetColor({0, 0, 0, 0.35f});
    blocker.SetActive(false);
    owner.Add<MaskMgr>().mask = engine::Ref<engine::SceneObject>(blocker);
    // Made before the first scene loads, so kept from the start (the mask's own start is later).
    world.KeepAcrossLoads(owner);
}
}  // namespace

QuendaCallSDK& InstallPublisher(engine::World& world, std::shared_ptr<PluginTransport> transport) {
    // One bridge a process: a second install would make a bridge that removes itself at once and
    // send the handshake again, so it keeps the bridge and transport already there.
    if (auto* existing = QuendaCallSDK::Instance()) {
        engine::log::Warn("the publisher bridge is already installed; the new transport is not used");
        return *existing;
    }
    QuendaCallSDK::SetTransport(std::move(transport));
    FillPublisherPort();
    FillHooks();
    MakeMask(world);
    auto& bridge = world.CreateObject(std::string(BridgeObjectName)).Add<QuendaCallSDK>();
    // The handshake is the bridge's, so the plugin hears "800" from the first scene on.
    bridge.InitAndroid(&InitManager::InitSucced);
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
