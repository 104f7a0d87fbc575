#pragma once
// Puts the publisher bridge into a game: the transport, the persistent bridge object that the
// plugin's messages are addressed to, the stand-in's placeholder screen on the desktop, the core's
// publisher port, and the start handshake ("800").
//
// On the desktop the transport is the stand-in in `mode` ("quiet", "full" or "absent"); an unknown
// mode is an engine::Error. Call once a game, before its first scene loads, so that the first
// scene's objects already reach the plugin; the bridge and the stand-in's screen are kept across
// loads. A second call returns the bridge already there and changes nothing.

#include <memory>
#include <string_view>

namespace engine {
class World;
}

namespace game::publisher {

class PluginTransport;
class QuendaCallSDK;

/// The name of the bridge's scene object; the plugin addresses its messages to it.
inline constexpr std::string_view BridgeObjectName = "PublisherBridge";

/// `developerKeys`: the stand-in's screen answers its developer keys (F5 to F8, see
/// docs/game/publisher.md); only a development run turns them on.
QuendaCallSDK& InstallPublisher(engine::World& world, std::string_view mode, bool developerKeys = false);

/// The same over a transport of the caller's (the device's Java plugin, a test's fake).
QuendaCallSDK& InstallPublisher(engine::World& world, std::shared_ptr<PluginTransport> transport);

/// Fills the core's publisher port with the bridge's calls.
void FillPublisherPort();

}  // namespace game::publisher
