// The outgoing calls of the bridge: every one guarded, so that a missing or failing plugin costs
// the game nothing but a log line.

#include <array>

#include "engine/base/log.h"
#include "engine/store/key_value_store.h"
#include "game/core/profile/base_profile.h"
#include "game/publisher/compliance/publisher_settings.h"
#include "game/publisher/plugin_transport.h"
#include "game/publisher/quenda_call_sdk.h"
#include "game/publisher/split_text.h"

namespace game::publisher {
namespace {
// Fills the positions for which a caller gave no argument.
constexpr std::string_view StrNull = "strNull";

// Turns an argument list into the two positions the plugin methods take. {"a"} becomes "a",
// "strNull" and {"a", "b"} passes unchanged. A list of any other length gives "strNull" twice, so
// three arguments are not cut to their first two.
std::array<std::string, 2> PluginArguments(const std::vector<std::string>& args) {
    if (args.size() == 1) return {args[0], std::string(StrNull)};
    if (args.size() == 2) return {args[0], args[1]};
    return {std::string(StrNull), std::string(StrNull)};
}

constexpr const char* ClassMissing = "not find java classcom.velkorine.sdk.QndPlugin";
void LogClassMissing() { engine::log::Info(ClassMissing); }

}  // namespace

// Only the first field decides: an answer of "3,20" is split into "3" and "20" and counts as
// available. An empty list and the {"0"} of a failed query do not. PreLoadAd and ShowAds are
// stricter and compare with "1" themselves.
bool QuendaCallSDK::Available(const std::vector<std::string>& answer) {
    return !answer.empty() && (answer[0] == "1" || answer[0] == "3");
}

// Sends a code one way, with no result for the caller. Code "500" with arguments "a" and "b" is
// logged as "500:a,b,", and the log shows the full list even where PluginArguments puts
// placeholders in its place. Logging comes before the plugin lookup, so a call is recorded even
// when there is no plugin.
void QuendaCallSDK::QndCallSDK(std::string_view code, const std::vector<std::string>& args) {
    std::string line = fmt::format("{}:", code);
    for (const auto& arg : args) line += arg + ",";
    engine::log::Info("{}   检查", code);
    engine::log::Info("{}", line);
    try {
        auto* plugin = QndPlugin();
        if (!plugin) {
            LogClassMissing();
            return;
        }
        const auto pair = PluginArguments(args);
        // Three strings go out whatever the caller passed, so the plugin method sees a fixed
        // number of positions.
        const std::array<std::string, 3> sent{std::string(code), pair[0], pair[1]};
        plugin->CallStatic("QndCallIOS", sent);
    } catch (const std::exception& error) {
        engine::log::Info("not find func{}", error.what());
    }
}

// Asks the plugin and waits for its text, which comes back split at commas. Callers compare the
// first field with "1" or "0", or hand the whole list to Available.
std::vector<std::string> QuendaCallSDK::QndCallSDKReturnString(std::string_view code,
                                                               const std::vector<std::string>& args) {
    engine::log::Info("abc + 查询 {}", code);
    try {
        auto* plugin = QndPlugin();
        // Thrown rather than returned, so that a missing plugin and a failing call share the one
        // fallback below.
        if (!plugin) throw PluginClassMissing("no plugin class");
        const auto pair = PluginArguments(args);
        const std::array<std::string, 3> sent{std::string(code), pair[0], pair[1]};
        const std::string answer = plugin->CallStaticString("QndCallIOSBackString", sent);
        std::vector<std::string> fields;
        for (const auto field : SplitText(answer, ',')) fields.emplace_back(field);
        return fields;
    } catch (const std::exception&) {
        engine::log::Info("not find func");
        // Callers read element 0 without checking the size, so a failure must still give one
        // field. "0" is neither "1" nor "3" and therefore reads as not available.
        return {"0"};
    }
}

// Starts an asynchronous query: the answer arrives later as a ThreadGetState message carrying the
// same id, which finds the callback in listEvent and removes it.
void QuendaCallSDK::SendQueryStateID(std::string_view id, GetStateFunc callback) {
    // Stored before the call, so an answer that comes while the call is still running finds its
    // callback. Asking the same id again before the answer replaces the earlier callback.
    listEvent()[std::string(id)] = std::move(callback);
    try {
        auto* plugin = QndPlugin();
        if (!plugin) throw PluginClassMissing(ClassMissing);
        const std::array<std::string, 3> sent{std::string(id), "", ""};
        // The returned text is dropped, because the state comes through ThreadGetState. The unused
        // positions are empty here, not "strNull".
        plugin->CallStaticString("getAndRe", sent);
    } catch (const std::exception& error) {
        engine::log::Error("发送查询状态id出错 {}", error.what());
    }
}

// Passes both arguments as given, without PluginArguments: the two empty texts from CloseAd reach
// the plugin empty, not as "strNull".
void QuendaCallSDK::QndCallCloseAd(std::string_view code, std::string_view a1, std::string_view a2) {
    try {
        auto* plugin = QndPlugin();
        if (!plugin) {
            LogClassMissing();
            return;
        }
        const std::array<std::string, 3> sent{std::string(code), std::string(a1), std::string(a2)};
        plugin->CallStatic("QndCallCloseAd", sent);
    } catch (const std::exception& error) {
        engine::log::Info("not find func{}", error.what());
    }
}

// Reports one progress event as five strings in a fixed order, name first. A failure is logged at
// two levels and goes no further, so callers such as RaiseProgressPair carry on.
void QuendaCallSDK::QndCallSDKGameProgress(std::string_view name, std::string_view a1, std::string_view a2,
                                           std::string_view a3, std::string_view a4) {
    try {
        auto* plugin = QndPlugin();
        if (!plugin) throw PluginClassMissing(ClassMissing);
        const std::array<std::string, 5> sent{std::string(name), std::string(a1), std::string(a2), std::string(a3),
                                              std::string(a4)};
        plugin->CallStatic("getGameProgress", sent);
    } catch (const std::exception& error) {
        engine::log::Info("not find func{}", error.what());
        engine::log::Error("测试:not find func{}", error.what());
    }
}

// Takes its arguments as QndCallSDK does, but calls the plugin's QndCallAdListener and does not
// log them. LookInfo gives only an id, so the plugin receives that id and "strNull" twice.
void QuendaCallSDK::OnlyMsgCallSDK(std::string_view id, const std::vector<std::string>& args) {
    try {
        auto* plugin = QndPlugin();
        if (!plugin) {
            LogClassMissing();
            return;
        }
        const auto pair = PluginArguments(args);
        const std::array<std::string, 3> sent{std::string(id), pair[0], pair[1]};
        plugin->CallStatic("QndCallAdListener", sent);
    } catch (const std::exception& error) {
        engine::log::Info("not find func{}", error.what());
    }
}

// Gives the channel record as JSON text. Without a plugin, or when the call throws, the text is
// built from the FallbackChannel setting instead; an empty answer from the plugin is returned as
// it is.
std::string QuendaCallSDK::QndCallIOSBackAppIdCpId() {
    try {
        auto* plugin = QndPlugin();
        if (!plugin) throw PluginClassMissing(ClassMissing);
        return plugin->CallStaticString("QndCallIOSBackAppIdCpId", {});
    } catch (const std::exception& error) {
        engine::log::Error("{}", error.what());
        return Settings().FallbackChannel.ToJson();
    }
}

// Uses the same plugin method as QndCallSDKGameProgress, so it must fill the same five positions.
// Id "x", parameter "p" and the single argument "a" go out as x, p, a, strNull, strNull.
void QuendaCallSDK::QndCallFireBase(std::string_view id, std::string_view parameter,
                                    const std::vector<std::string>& args) {
    try {
        auto* plugin = QndPlugin();
        if (!plugin) {
            LogClassMissing();
            return;
        }
        const auto pair = PluginArguments(args);
        const std::array<std::string, 5> sent{std::string(id), std::string(parameter), pair[0], pair[1],
                                              std::string(StrNull)};
        plugin->CallStatic("getGameProgress", sent);
    } catch (const std::exception& error) {
        engine::log::Info("not find func{}", error.what());
    }
}

void QuendaCallSDK::QndCallSDKGameProgressVIRUR(std::string_view key, std::string_view value) {
    try {
        auto* plugin = QndPlugin();
        if (!plugin) {
            LogClassMissing();
            return;
        }
        const std::array<std::string, 2> sent{std::string(key), std::string(value)};
        plugin->CallStatic("getGameProgressVIRUR", sent);
    } catch (const std::exception& error) {
        engine::log::Info("not find func{}", error.what());
    }
}

// Reports numName once per flagKey and timesName on every call. From an unset flag, two calls send
// numName, timesName, timesName.
void QuendaCallSDK::RaiseProgressPair(std::string_view numName, std::string_view timesName, std::string_view flagKey,
                                      std::string_view a1) {
    auto& store = core::BaseProfile::Store();
    if (store.GetInt(flagKey) == 0) {
        QndCallSDKGameProgress(numName, a1);
        store.SetInt(flagKey, 1);
        // Saved at once, before the second report, so that the first-time mark does not depend on
        // a later save.
        store.Save();
    }
    QndCallSDKGameProgress(timesName, a1);
}

void QuendaCallSDK::QndCallSDKAction(Action closeAction, std::string_view code) {
    // Stored before the code goes out, the reverse of the order in InitAndroid. A later call
    // replaces the action.
    closeUI = std::move(closeAction);
    // The code is also its own first argument: "500" is sent as 500, 500, strNull.
    QndCallSDK(code, {std::string(code)});
}

}  // namespace game::publisher
