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

// Writes one byte to `committed` after its first commit, so the parent can wait for one.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int committed) {
    engine::log::SetConsole(false);
    engine::KeyValueStore store(file);
    for (std::int64_t i = store.GetInt("money") + 1;; ++i) {
        store.SetInt("money", i);
        store.SetString("item", std::to_string(i) + std::string(static_cast<std::size_t>(i % 4000), 'x'));
        store.Save();
        store.EndFrame();
        if (committed >= 0) {
            const char done = 1;
            (void)!write(committed, &done, 1);
            close(committed);
            committed = -1;
        }
    }
}

TEST(StoreCrash, AKilledWriterLeavesBothOldOrBothNew) {
    storetest::TempFolder folder;
    auto file = folder / "save.db";
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> delayUs(200, 40000);
    std::int64_t last = 0;
    for (int round = 0; round < 25; ++round) {
        // The first round waits for a commit, so a slow machine still has one to keep; the others
        // kill the writer wherever it is, starting up included.
        const bool waitForCommit = round == 0;
        int pipeEnds[2] = {-1, -1};
        if (waitForCommit) ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (waitForCommit) close(pipeEnds[0]);
            SaveForever(file, pipeEnds[1]);
        }
        if (waitForCommit) {
            close(pipeEnds[1]);
            char done = 0;
            ASSERT_EQ(read(pipeEnds[0], &done, 1), 1);
            close(pipeEnds[0]);
        }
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
