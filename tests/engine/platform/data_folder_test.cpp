/*
 * Checks that a data folder has one user at a time, that a folder which can't be made gives a
 * readable error, and where the default folder lies. The fixture gives each test a root of its own
 * under the temporary folder. Environment variables belong to the whole process, so the test that
 * changes them puts them back.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/error.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/platform_info.h"

namespace fs = std::filesystem;

namespace {
class PlatformDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test processes running side by side out of each
        // other's folders.
        root = fs::temp_directory_path() / ("kestrel-data-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // Gives the message of the refusal, or an empty string when the folder opened. The opened
    // folder is not kept, so a success does not hold it for later calls.
    std::string OpenError(const fs::path& path) {
        try {
            engine::DataFolder::Open(path);
        } catch (const engine::Error& error) {
            return error.what();
        }
        return {};
    }

    fs::path root;
};
}  // namespace

TEST_F(PlatformDataFolder, SecondGameOnTheSameFolderIsRefusedUntilTheFirstEnds) {
    auto first = engine::DataFolder::Open(root / "game");
    EXPECT_TRUE(fs::is_directory(root / "game"));
    EXPECT_EQ(first->File("save.db"), root / "game" / "save.db");

    std::string refusal = OpenError(root / "game");
    EXPECT_NE(refusal.find("another game is already using the data folder"), std::string::npos) << refusal;
    EXPECT_EQ(refusal.find('\n'), std::string::npos);

    // Another process is refused as well.
    pid_t child = fork();
    if (child == 0) {
        try {
            engine::DataFolder::Open(root / "game");
        } catch (const engine::Error&) {
            // _exit leaves the child without running the fixture's teardown or the test runner's
            // exit code, which belong to the parent. Status 3 tells a refusal from the 0 of a
            // successful open.
            _exit(3);
        }
        _exit(0);
    }
    int status = 0;
    // The parent waits here while first still holds the folder, so the child's attempt always
    // meets a folder in use.
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 3);

    first.reset();
    EXPECT_NO_THROW(engine::DataFolder::Open(root / "game"));
}

TEST_F(PlatformDataFolder, UnusableFolderIsOnePlainLine) {
    fs::create_directories(root);
    std::ofstream(root / "file") << "not a folder";
    std::string refusal = OpenError(root / "file" / "game");
    EXPECT_NE(refusal.find("cannot make the data folder"), std::string::npos) << refusal;
}

TEST_F(PlatformDataFolder, DefaultFollowsAnAbsoluteXdgDataHomeElseHome) {
    struct Saved {
        const char* Name;
        std::optional<std::string> Value;
    };
    // The values are copied, because a later setenv may invalidate the pointer getenv returned. An
    // empty optional means the variable was not set and has to be unset again at the end.
    std::vector<Saved> saved;
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
        const char* value = std::getenv(name);
        saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    struct Case {
        std::optional<std::string> Xdg;  // none: unset
        fs::path Expected;
    };
    const fs::path home = root / "home";
    const Case cases[] = {
        {(root / "xdg").string(), root / "xdg" / "kestrel"},
        {std::nullopt, home / ".local" / "share" / "kestrel"},
        {"", home / ".local" / "share" / "kestrel"},
        // Relative values are invalid by the desktop's rules: they would follow the working folder.
        {"data", home / ".local" / "share" / "kestrel"},
        {"./share", home / ".local" / "share" / "kestrel"},
    };
    // HOME points below the test's root, so the fallback cases do not depend on the user who runs
    // the tests.
    setenv("HOME", home.c_str(), 1);
    for (const Case& c : cases) {
        if (c.Xdg)
            setenv("XDG_DATA_HOME", c.Xdg->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(engine::DataFolder::DefaultPath(), c.Expected) << c.Xdg.value_or("unset");
    }
    // Open without a path creates the default folder for real, so the variable first goes back to
    // a place that TearDown removes.
    setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    auto folder = engine::DataFolder::Open();
    EXPECT_EQ(folder->Path(), root / "xdg" / "kestrel");
    for (const Saved& s : saved)
        if (s.Value)
            setenv(s.Name, s.Value->c_str(), 1);
        else
            unsetenv(s.Name);
}

TEST(PlatformInfo, AnswersWithoutAWindow) {
    EXPECT_GT(engine::Platform::MemoryMb(), 0);
    // Zero is accepted, since there is no window here to take a density from.
    EXPECT_GE(engine::Platform::Density(), 0.0f);
    engine::Platform::SetKeepAwake(true);
    EXPECT_TRUE(engine::Platform::KeepAwake());
    engine::Platform::SetKeepAwake(false);
#ifdef NDEBUG
    EXPECT_FALSE(engine::Platform::IsDebugBuild());
#else
    EXPECT_TRUE(engine::Platform::IsDebugBuild());
#endif
}
