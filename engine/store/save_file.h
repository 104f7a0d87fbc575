#pragma once
// The SQLite file behind KeyValueStore: opening with repair, loading, and committing a batch of
// changes in one transaction. Internal to the store folder; SQLite itself stays in save_file.cpp.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;

namespace engine::store {

using Entry = std::variant<std::string, std::int64_t, double>;
using Entries = std::unordered_map<std::string, Entry>;

struct Change {
    const std::string* Key;
    const Entry* Value;  ///< nullptr deletes the key.
};

class SaveFile {
public:
    /// Opens the file, repairing it as KeyValueStore describes, and loads `loaded`. Throws
    /// engine::Error when no usable file can be made.
    SaveFile(std::filesystem::path file, Entries& loaded);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;

    /// One transaction: optionally everything deleted first, then `changes` in order. On failure
    /// the file is unchanged, `error` says why, and false is returned.
    bool Commit(bool deleteAll, std::span<const Change> changes, std::string& error);

    /// True while the log is being folded back; see Checkpointer::Folding.
    bool Folding() const;

    const std::filesystem::path& File() const { return file; }
    /// Where the copy of the last clean start is kept.
    static std::filesystem::path GoodCopyOf(const std::filesystem::path& file);

    struct Statements;

private:
    /// Moves the damaged file aside and opens the good copy, or a fresh save.
    void Repair(const std::string& why, Entries& loaded);
    void Release();

    std::filesystem::path file;
    sqlite3* db = nullptr;
    Statements* statements = nullptr;
};

}  // namespace engine::store
