// The bridge over the Java transport, against a real Java machine (started with -Xcheck:jni, so a
// misuse of the interface fails loudly) and our own class playing the publisher's plugin.

#include <gtest/gtest.h>

#ifndef KESTREL_PLUGIN_CLASSES

TEST(PublisherJni, NeedsAJdk) {
    GTEST_SKIP() << "no JDK was found when the build was configured (openjdk-17-jdk-headless gives one): "
                    "the Java transport and its plugin class were not built";
}

#else

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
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

// The machine's checker writes its warnings straight to the standard streams; this catches them.
class CapturedOutput {
public:
    CapturedOutput() {
        std::fflush(stdout);
        std::fflush(stderr);
        savedOut = dup(1);
        savedErr = dup(2);
        std::FILE* file = std::fopen(path.c_str(), "w");
        dup2(fileno(file), 1);
        dup2(fileno(file), 2);
        std::fclose(file);
    }
    std::string Finish() {
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(savedOut, 1);
        dup2(savedErr, 2);
        close(savedOut);
        close(savedErr);
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        std::filesystem::remove(path);
        return text.str();
    }

private:
    std::filesystem::path path = std::filesystem::temp_directory_path() / "kestrel-jni-output.txt";
    int savedOut = -1;
    int savedErr = -1;
};

TEST_F(PublisherJni, MissingClassLookupsLeaveNoLocalReferencesBehind) {
    CapturedOutput output;
    bool foundAny = false;
    // The bridge asks again on every call while the class is missing.
    for (int i = 0; i < 200; ++i) foundAny = Java()->FindClass("com.velkorine.sdk.Nowhere") || foundAny;
    const std::string said = output.Finish();
    EXPECT_FALSE(foundAny);
    EXPECT_EQ(said.find("exceeds capacity"), std::string::npos) << said.substr(0, 400);
    EXPECT_TRUE(Java()->FindClass(SDK_JAVA_CLASS));
}

TEST_F(PublisherJni, TextCrossesAsUtf16AndBrokenTextBecomesReplacementCharacters) {
    auto units = [](std::string text) { return Java()->CallStaticString("Units", std::vector<std::string>{text}); };
    auto echo = [](std::string text) { return Java()->CallStaticString("Echo", std::vector<std::string>{text}); };
    // A character past the basic plane goes as a surrogate pair and comes back whole.
    EXPECT_EQ(units("a\U0001F600"), "61 d83d de00");
    EXPECT_EQ(echo("红隼\U0001F600湾"), "红隼\U0001F600湾");
    struct Case {
        const char* Name;
        std::string Sent;
        const char* Heard;
    };
    const std::vector<Case> cases = {
        {"stray continuation",
         "a\x80"
         "b",
         "61 fffd 62"},
        {"lead without its continuation",
         "a\xC3"
         "b",
         "61 fffd 62"},
        {"cut off at the end", "a\xE7\xBA", "61 fffd"},
        {"overlong slash", "\xC0\xAF", "fffd"},
        {"overlong three bytes", "\xE0\x80\xAF", "fffd"},
        {"encoded surrogate", "\xED\xA0\x80", "fffd"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "fffd"},
        {"no such lead", "\xFF", "fffd"},
    };
    for (const auto& c : cases) EXPECT_EQ(units(c.Sent), c.Heard) << c.Name;
    // Unpaired halves coming back.
    EXPECT_EQ(Java()->CallStaticString("Halves", {}), "a\uFFFDb\uFFFDc\uFFFD");
}

TEST_F(PublisherJni, AThreadTheTransportAttachedIsDetachedWhenItEnds) {
    std::string during;
    std::thread worker([&] {
        Java()->CallStaticString("Remember", {});
        during = Java()->CallStaticString("RememberedAlive", {});
    });
    worker.join();
    EXPECT_EQ(during, "1");
    // Detaching ends the Java side of the thread; the machine's own thread is never detached.
    EXPECT_EQ(Java()->CallStaticString("RememberedAlive", {}), "0");
    Java()->CallStaticString("Remember", {});
    EXPECT_EQ(Java()->CallStaticString("RememberedAlive", {}), "1");
}

#endif
