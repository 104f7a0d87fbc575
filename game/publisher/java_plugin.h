#pragma once
// JavaPlugin: the bridge's transport on a device, over the Java class of the publisher's plugin.
// Header-only on purpose: only a build with the optional Java transport (kestrel_jni) includes it,
// so the game itself builds and plays without a JDK.
//
// Missing class: FindClass is false and the bridge logs its "not find java class" line. A Java
// exception or a missing method reaches the bridge as engine::Error, logged as "not find func".

#include <memory>

#include "engine/platform/jni_transport.h"
#include "game/publisher/plugin_transport.h"

namespace game::publisher {

class JavaPlugin final : public PluginTransport {
public:
    explicit JavaPlugin(std::shared_ptr<engine::JniTransport> java) : java(std::move(java)) {}

    bool FindClass(std::string_view classPath) override {
        found = java->FindClass(classPath);
        return found;
    }
    void CallStatic(std::string_view method, std::span<const std::string> args) override {
        if (!found) throw PluginClassMissing("the plugin's Java class was not found");
        java->CallStaticVoid(method, args);
    }
    std::string CallStaticString(std::string_view method, std::span<const std::string> args) override {
        if (!found) throw PluginClassMissing("the plugin's Java class was not found");
        return java->CallStaticString(method, args);
    }
    void TakeMessages(std::vector<PluginMessage>& into) override {
        std::vector<engine::JniMessage> arrived;
        java->TakeMessages(arrived);
        for (auto& message : arrived)
            into.push_back({std::move(message.Receiver), std::move(message.Method), std::move(message.Text)});
    }

private:
    std::shared_ptr<engine::JniTransport> java;
    bool found = false;
};

}  // namespace game::publisher
