#pragma once
// PluginTransport: how the bridge reaches the publisher's plugin and hears back from it. Two forms:
// the desktop stand-in (stand_in_plugin.h) and the device's Java plugin (java_plugin.h).
//
// Outgoing calls are static methods of the plugin's class, every argument and result text. A call
// that fails throws: PluginClassMissing when the class cannot be had (the stand-in's "absent" mode,
// the Java form before its class was found; the bridge itself raises it when FindClass is false),
// any other std::exception for a missing method or an error raised inside the plugin. The bridge
// catches and logs.
//
// Incoming messages are queued by the transport and taken by the bridge on the main thread, once a
// frame. A transport never delivers inside a call.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"

namespace game::publisher {

/// The plugin's class is not there (no plugin installed, no Java machine, or the stand-in's
/// "absent" mode).
class PluginClassMissing : public engine::Error {
public:
    using engine::Error::Error;
};

/// One message of the plugin: a method of the receiving object, called by name with one text.
struct PluginMessage {
    std::string Receiver;  ///< The name of the receiving scene object.
    std::string Method;    ///< "SDKCallQND", "ThreadGetState", "LoadSuccessed"...
    std::string Text;      ///< Empty for the methods without an argument.
};

class PluginTransport {
public:
    virtual ~PluginTransport() = default;
    /// Finds the plugin's class (a dotted Java name). False when it cannot be had; the bridge asks
    /// again on its next call.
    virtual bool FindClass(std::string_view classPath) = 0;
    /// A static method without a result. Throws on failure.
    virtual void CallStatic(std::string_view method, std::span<const std::string> args) = 0;
    /// A static method with a text result. Throws on failure.
    virtual std::string CallStaticString(std::string_view method, std::span<const std::string> args) = 0;
    /// Appends the messages due now, oldest first, and forgets them. Main thread.
    virtual void TakeMessages(std::vector<PluginMessage>& into) = 0;
};

}  // namespace game::publisher
