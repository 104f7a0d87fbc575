/*
 * Gives the publisher tests a plugin they can script and a world they can step by hand. A test
 * passes its transport to Install and then calls Frames, which moves the simulated clock and the
 * world together. What the bridge asks is recorded by FakePlugin and answered from its table,
 * while messages queued with Send wait until the bridge next collects them. Log lines are kept
 * from the constructor on, so a test can look for a text or for errors.
 */
#pragma once
// A world with a save, a captured log and the bridge over a transport of the test's choice.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "game/publisher/plugin_transport.h"
#include "game/publisher/publisher_install.h"
#include "game/publisher/quenda_call_sdk.h"

namespace publisher_test {

/// A plugin that records its calls, answers queries from a table and hands out the messages the
/// test queues, all at the next TakeMessages.
class FakePlugin final : public game::publisher::PluginTransport {
public:
    // Set to false, FindClass finds nothing, which plays a game without its plugin.
    bool HasClass = true;
    bool Throws = false;
    std::map<std::string, std::string> Answers;   ///< Query code to answer; others "0".
    std::vector<std::vector<std::string>> Calls;  ///< Method, then the arguments.
    std::vector<game::publisher::PluginMessage> Queued;

    bool FindClass(std::string_view) override { return HasClass; }
    void CallStatic(std::string_view method, std::span<const std::string> args) override { Record(method, args); }
    std::string CallStaticString(std::string_view method, std::span<const std::string> args) override {
        Record(method, args);
        // Only this method is answered from the table; other calls get an empty string. The check
        // for arguments comes before the first one is read.
        if (method != "QndCallIOSBackString" || args.empty()) return {};
        const auto found = Answers.find(args[0]);
        return found == Answers.end() ? "0" : found->second;
    }
    void TakeMessages(std::vector<game::publisher::PluginMessage>& into) override {
        for (auto& message : Queued) into.push_back(std::move(message));
        // The texts were moved out above, so clearing here makes sure that each message is
        // delivered once.
        Queued.clear();
    }
    void Send(std::string method, std::string text = {}) {
        Queued.push_back({std::string(game::publisher::BridgeObjectName), std::move(method), std::move(text)});
    }
    /// The calls of one method, arguments only.
    std::vector<std::vector<std::string>> Of(std::string_view method) const {
        std::vector<std::vector<std::string>> found;
        for (const auto& call : Calls)
            if (call[0] == method) found.emplace_back(call.begin() + 1, call.end());
        return found;
    }

private:
    void Record(std::string_view method, std::span<const std::string> args) {
        std::vector<std::string> call{std::string(method)};
        call.insert(call.end(), args.begin(), args.end());
        Calls.push_back(std::move(call));
        // Thrown after the call is stored, so a test can still see what was attempted.
        if (Throws) throw engine::Error("the plugin broke");
    }
};

class PublisherFixture : public ::testing::Test {
protected:
    PublisherFixture() {
        // State left in the process by an earlier test goes first, before the log listener is
        // added and the save is attached.
        engine::ResetProcessState();
        engine::log::SetConsole(false);
        listener = engine::log::AddListener([this](engine::log::Level level, std::string_view text) {
            lines.emplace_back(text);
            if (level == engine::log::Level::Error) errors.emplace_back(text);
        });
        store.Attach(world);
    }
    ~PublisherFixture() override {
        // The world quits while the save is open and the log is still captured. The listener
        // writes into members of this fixture, so it is removed before they are destroyed.
        world.Quit();
        engine::log::RemoveListener(listener);
        engine::log::SetConsole(true);
    }
    game::publisher::QuendaCallSDK& Install(std::shared_ptr<game::publisher::PluginTransport> transport) {
        return game::publisher::InstallPublisher(world, std::move(transport));
    }
    void Frames(int count = 1, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first and by the same step, so the frame already sees the new time.
            clock.Advance(seconds);
            world.RunFrame(static_cast<float>(seconds));
        }
    }
    bool Logged(std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // Emptied at the start; the save is still open when the fixture's body ends.
    static std::filesystem::path FreshFolder() {
        auto path =
            std::filesystem::temp_directory_path() /
            (std::string("kestrel-publisher-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
        return path;
    }
    // Declaration order matters: the save's path needs the folder, and the world holds on to the
    // clock.
    std::filesystem::path folder = FreshFolder();
    engine::SimulatedClock clock;
    engine::World world{clock};
    engine::KeyValueStore store{folder / "save.db"};
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    int listener = 0;
};

}  // namespace publisher_test
