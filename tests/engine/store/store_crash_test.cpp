// A process killed while it saves must leave the last whole commit: a purchase writes the money and
// the item together, so the file holds both old or both new, never one of each.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/store/key_value_store.h"
#include "store_test_support.h"

namespace {

[[noreturn]] void SaveForever(const std::filesystem::path& file) {
    engine::log::SetConsole(false);
    engine::KeyValueStore store(file);
    for (std::int64_t i = store.GetInt("money") + 1;; ++i) {
        store.SetInt("money", i);
        store.SetString("item", std::to_string(i) + std::string(static_cast<std::size_t>(i % 4000), 'x'));
        store.Save();
        store.EndFrame();
    }
}

TEST(StoreCrash, AKilledWriterLeavesBothOldOrBothNew) {
    storetest::TempFolder folder;
    auto file = folder / "save.db";
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> delayUs(200, 40000);
    std::int64_t last = 0;
    for (int round = 0; round < 25; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(file);
        usleep(static_cast<useconds_t>(delayUs(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        storetest::LogCatcher log;
        engine::KeyValueStore store(file);
        std::int64_t money = store.GetInt("money");
        std::string item = store.GetString("item");
        SCOPED_TRACE(round);
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();  // never mistaken for damage
        if (money == 0) {
            EXPECT_EQ(item, "");
        } else {
            EXPECT_EQ(item, std::to_string(money) + std::string(static_cast<std::size_t>(money % 4000), 'x'));
        }
        EXPECT_GE(money, last);  // no commit is lost once it was made
        last = money;
    }
    EXPECT_GT(last, 0);
}

}  // namespace
