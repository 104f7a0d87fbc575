#include "engine/store/save_checkpointer.h"

#include <sqlite3.h>

#include <string>

#include "engine/base/log.h"

namespace engine::store {

Checkpointer::Checkpointer(std::filesystem::path path) : file(std::move(path)) {
    // Started with the store: a connection's first read takes locks the game's commit then waits
    // for, so it happens at load rather than in the middle of play.
    thread = std::thread([this] { Run(); });
}

Checkpointer::~Checkpointer() {
    {
        std::lock_guard guard(lock);
        stop = true;
    }
    wake.notify_one();
    if (thread.joinable()) thread.join();
}

bool Checkpointer::AfterCommit(int logPages) {
    if (logPages >= FoldHereAfterPages || !running.load(std::memory_order_acquire)) return logPages >= FoldAfterPages;
    if (logPages < FoldAfterPages) return false;
    {
        std::lock_guard guard(lock);
        due = true;
        folding.store(true, std::memory_order_release);
    }
    wake.notify_one();
    return false;
}

namespace {
int ReadCounter(sqlite3* db) {
    sqlite3_stmt* row = nullptr;
    int value = 0;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &row, nullptr) == SQLITE_OK &&
        sqlite3_step(row) == SQLITE_ROW)
        value = sqlite3_column_int(row, 0);
    sqlite3_finalize(row);
    return value;
}

/// Folds the log and, when the fold caught up with every commit, makes the one small write that
/// starts the log over. That write syncs the log's new header (about 18 ms on our disks), which
/// would otherwise fall on the game's next commit.
void FoldAndRestart(sqlite3* db) {
    int logFrames = -1, folded = -2;
    if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &folded) != SQLITE_OK) return;
    if (logFrames <= 0 || logFrames != folded) return;
    // The fold count in the file header: ours, and touching it writes the one page needed.
    std::string sql = "PRAGMA user_version=" + std::to_string(ReadCounter(db) + 1);
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}
}  // namespace

void Checkpointer::Run() {
    // A connection of its own: a passive fold never blocks the game's commits, and stops early
    // when one is running (the next fold picks up the rest).
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        log::Warn("store: cannot open {} to fold its log: {}", file.string(),
                  db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close_v2(db);
        running.store(false, std::memory_order_release);
        return;
    }
    ReadCounter(db);
    std::unique_lock guard(lock);
    for (;;) {
        wake.wait(guard, [this] { return due || stop; });
        if (stop) break;
        due = false;
        guard.unlock();
        FoldAndRestart(db);
        guard.lock();
        if (!due) folding.store(false, std::memory_order_release);
    }
    folding.store(false, std::memory_order_release);
    guard.unlock();
    sqlite3_close_v2(db);
}

}  // namespace engine::store
