// The bridge over the Java transport, against a real Java machine (started with -Xcheck:jni, so a
// misuse of the interface fails loudly) and our own class playing the publisher's plugin.

#include <gtest/gtest.h>

#ifndef KESTREL_PLUGIN_CLASSES

TEST(PublisherJni, NeedsAJdk) {
    GTEST_SKIP() << "no JDK was found when the build was configured (openjdk-17-jdk-headless gives one): "
                    "the Java transport and its plugin class were not built";
}

#else

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/platform/jni_transport.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "game/publisher/java_plugin.h"
#include "game/publisher/publisher_install.h"
#include "game/publisher/quenda_call_sdk.h"

using namespace game::publisher;

// The Java machine is never torn down (it could not start again), so under the leak checker its
// own blocks outlive the program; ours are still checked.
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\n"; }

namespace {
std::shared_ptr<engine::JniTransport> Java() {
    // One Java machine serves the whole program.
    static auto java = std::make_shared<engine::JniTransport>(
        std::vector<std::string>{"-Xcheck:jni", std::string("-Djava.class.path=") + KESTREL_PLUGIN_CLASSES});
    return java;
}

class PublisherJni : public ::testing::Test {
protected:
    PublisherJni() {
        engine::ResetProcessState();
        engine::log::SetConsole(false);
        listener =
            engine::log::AddListener([this](engine::log::Level, std::string_view text) { lines.emplace_back(text); });
        store.Attach(world);
        bridge = &InstallPublisher(world, std::make_shared<JavaPlugin>(Java()));
    }
    ~PublisherJni() override {
        world.Quit();
        engine::log::RemoveListener(listener);
        engine::log::SetConsole(true);
        std::filesystem::remove_all(folder);
    }
    // Java answers from threads of its own; frames run until they have arrived (bounded).
    template <class Done>
    bool FramesUntil(Done&& done) {
        for (int i = 0; i < 1000 && !done(); ++i) {
            clock.Advance(1.0 / 60);
            world.RunFrame(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    std::string PluginHeard() { return Java()->CallStaticString("Calls", {}); }
    bool Logged(std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("kestrel-jni-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::SimulatedClock clock;
    engine::World world{clock};
    engine::KeyValueStore store{folder / "save.db"};
    QuendaCallSDK* bridge = nullptr;
    std::vector<std::string> lines;
    int listener = 0;
};
}  // namespace

TEST_F(PublisherJni, TheHandshakeCrossesToJavaAndItsAnswerRunsOnTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    bool ranOnMain = false;
    bridge->InitAndroidAction = [&] { ranOnMain = std::this_thread::get_id() == mainThread; };

    ASSERT_TRUE(FramesUntil([&] { return bridge->isInitSucced; }));
    EXPECT_TRUE(ranOnMain);
    EXPECT_TRUE(FramesUntil([&] { return bridge->companyName == "青岚互动"; }));
    const std::string heard = PluginHeard();
    EXPECT_NE(heard.find("QndCallIOS 800 strNull strNull"), std::string::npos) << heard;
    // The init answer queried the splash and the after-splash advert, then sent "500".
    EXPECT_NE(heard.find("QndCallIOSBackString 103"), std::string::npos) << heard;
    EXPECT_NE(heard.find("QndCallIOS 500 strNull strNull"), std::string::npos) << heard;
}

TEST_F(PublisherJni, QueriesStateAnswersAndChineseTextSurviveTheCrossing) {
    EXPECT_EQ(QuendaCallSDK::QndCallSDKReturnString("205"), (std::vector<std::string>{"1", "20", "0"}));
    EXPECT_EQ(QuendaCallSDK::QndCallSDKReturnString("55"), std::vector<std::string>{"1"});

    Data answered;
    int answers = 0;
    QuendaCallSDK::SendQueryStateID("126", [&](const Data& data) {
        answered = data;
        ++answers;
    });
    ASSERT_TRUE(FramesUntil([&] { return answers > 0; }));
    EXPECT_EQ(answered.state, "1");
    EXPECT_EQ(answered.timeInterval, "30");

    QuendaCallSDK::QndCallSDKGameProgress("Stage_Event_ClickAboutToggle", "勾选了隐私");
    QuendaCallSDK::QndCallCloseAd("203");
    EXPECT_EQ(AppConfig::Parse(QuendaCallSDK::QndCallIOSBackAppIdCpId()).APPID, "2048");
    const std::string heard = PluginHeard();
    EXPECT_NE(heard.find("getGameProgress Stage_Event_ClickAboutToggle 勾选了隐私"), std::string::npos) << heard;
    EXPECT_NE(heard.find("QndCallCloseAd 203 [] []"), std::string::npos) << heard;
}

TEST_F(PublisherJni, JavaFailuresAreLoggedAndQueriesReadUnavailable) {
    EXPECT_EQ(QuendaCallSDK::QndCallSDKReturnString("666"), std::vector<std::string>{"0"});
    QuendaCallSDK::QndCallSDK("666", {"a"});
    EXPECT_TRUE(Logged("not find funcQndCallIOS: java.lang.IllegalStateException: the plugin broke on 666"));
    // Our plugin class has no getGameProgressVIRUR.
    QuendaCallSDK::QndCallSDKGameProgressVIRUR("key", "value");
    EXPECT_TRUE(Logged("NoSuchMethodError"));
    // The machine is still usable after each failure.
    EXPECT_EQ(QuendaCallSDK::QndCallSDKReturnString("55"), std::vector<std::string>{"1"});

    EXPECT_FALSE(Java()->FindClass("com.velkorine.sdk.Nowhere"));
    EXPECT_TRUE(Java()->FindClass(SDK_JAVA_CLASS));
}

#endif
