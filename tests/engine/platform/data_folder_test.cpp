#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/error.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/platform_info.h"

namespace fs = std::filesystem;

namespace {
class PlatformDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("kestrel-data-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }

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
            _exit(3);
        }
        _exit(0);
    }
    int status = 0;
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

TEST_F(PlatformDataFolder, DefaultFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", root.c_str(), 1);
    EXPECT_EQ(engine::DataFolder::DefaultPath(), root / "kestrel");
    auto folder = engine::DataFolder::Open();
    EXPECT_EQ(folder->Path(), root / "kestrel");
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST(PlatformInfo, AnswersWithoutAWindow) {
    EXPECT_GT(engine::Platform::MemoryMb(), 0);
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
