#pragma once
// Moves the save's write-ahead log into the main file on a thread of its own. Done inside a
// commit, that step syncs the disk and took 10 to 20 ms: a visible hitch in the frame that made
// it. Here commits only append to the log, and the log is folded back once it passes a size; the
// small write that starts the log over (and syncs its header) is made by the thread too.
// Internal to the store folder.

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace engine::store {

class Checkpointer {
public:
    /// Log pages (4 KiB each) after which the log is folded back.
    static constexpr int FoldAfterPages = 256;
    /// A game that commits faster than the thread can fold (every frame, for minutes) would grow
    /// the log without end; past this the commit folds it itself and takes the hitch.
    static constexpr int FoldHereAfterPages = 2048;

    explicit Checkpointer(std::filesystem::path file);
    /// Finishes a running fold and stops the thread.
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;

    /// Called after every commit with the log's length in pages; cheap. True when the caller
    /// should fold the log itself, now.
    bool AfterCommit(int logPages);
    /// True from a fold being asked for until it is done. A commit made meanwhile appends behind
    /// the fold, and the log can start over only once a fold has caught up with every commit; so
    /// the store holds its commits back for the frame or two this takes.
    bool Folding() const { return folding.load(std::memory_order_acquire); }

private:
    void Run();

    std::filesystem::path file;
    std::mutex lock;
    std::condition_variable wake;
    bool due = false;
    bool stop = false;
    std::atomic<bool> folding = false;
    std::atomic<bool> running = true;  // false when the thread could not open the file
    std::thread thread;
};

}  // namespace engine::store
