#pragma once
// The player's save: a flat map of text keys to text, integer or float entries, kept in memory
// and written to an SQLite file (table entries(key, value)).
//
// Reads come from memory. Writes change memory at once and reach the file when a save was asked
// for: one transaction at the end of the frame, however many writes and saves the frame made, so a
// purchase (money and item) is stored whole or not at all. Deletions wait for the next save, or
// for shutdown, which writes whatever is pending. Now and then the file's log is being folded back
// on the store's own thread; a commit then waits for it, at most 10 frames, so that no frame pays
// for a disk sync.
//
// Faults never stop the game:
// - A damaged file at start is moved aside ("save.db.damaged-<time>"), never overwritten, and the
//   last good copy ("save.db.good", taken at every clean start) is put in its place; the log says
//   which. With no good copy the game starts with an empty save.
// - A failed commit (full disk, locked or read-only file) is logged and retried later; the file
//   keeps the earlier save whole, and memory keeps the new values.
//
// Main thread only. Units: none. The store owns its connection; the world does not own the store.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/object.h"
#include "engine/base/ref.h"

namespace engine {

class World;

class KeyValueStore final : public Object {
public:
    /// Frames to wait after a failed commit before trying again (about a second at 60 a second).
    int RetryAfterFrames = 60;

    /// Opens (or creates) the file and loads every entry; repairs a damaged file as above. The
    /// folder is created when missing. Throws engine::Error when no file can be made at all (an
    /// unwritable folder), or when the save cannot be opened for a reason other than damage (another
    /// program holds it locked): such a file is left where it is, untouched.
    explicit KeyValueStore(std::filesystem::path file);
    /// Writes whatever is pending.
    ~KeyValueStore() override;

    /// Offers the store as world.Service<KeyValueStore>() and commits at the world's frame end and
    /// at its shutdown. Without a world, call EndFrame or Flush yourself (tests, tools).
    void Attach(World& world);

    // Entries. A missing key, or an entry of another kind, reads as "" or 0; a float entry also
    // reads an integer one.
    std::string GetString(std::string_view key) const;
    std::int64_t GetInt(std::string_view key) const;
    double GetFloat(std::string_view key) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, std::int64_t value);
    void SetFloat(std::string_view key, double value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    std::size_t Count() const;

    /// Asks for the pending changes to be written at the end of this frame.
    void Save();
    /// What the world runs at the end of every frame: commits when a save was asked for (after a
    /// failure, only once RetryAfterFrames have passed).
    void EndFrame();
    /// Commits now whatever is pending, asked for or not. False when the commit failed (logged;
    /// the changes stay pending).
    bool Flush();

    bool HasPendingChanges() const;
    bool SaveRequested() const;
    /// True from a failed commit until the next successful one.
    bool IsFailing() const;
    const std::filesystem::path& File() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
    Ref<World> world;
};

}  // namespace engine
