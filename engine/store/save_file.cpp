#include "engine/store/save_file.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <system_error>
#include <thread>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/store/save_checkpointer.h"

namespace engine::store {

namespace fs = std::filesystem;

struct SaveFile::Statements {
    sqlite3_stmt* Upsert = nullptr;
    sqlite3_stmt* Delete = nullptr;
    std::unique_ptr<Checkpointer> Folder;
};

namespace {

constexpr std::string_view Header = {"SQLite format 3\0", 16};

// Another copy of the game holding the file locked gives up after this long; the commit is retried.
constexpr int BusyTimeoutMs = 50;
constexpr int BusyNapUs = 50;

bool LooksLikeSaveFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char head[16] = {};
    in.read(head, sizeof head);
    return in.gcount() == sizeof head && std::string_view(head, sizeof head) == Header;
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

void Close(sqlite3*& db) {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

Entry ReadColumn(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int64(row, column);
        case SQLITE_FLOAT:
            return sqlite3_column_double(row, column);
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
            return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
        }
    }
}

bool LoadAll(sqlite3* db, Entries& out, std::string& error) {
    sqlite3_stmt* row = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM entries", -1, &row, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
        if (sqlite3_column_type(row, 1) == SQLITE_NULL) continue;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        if (!key) continue;
        out.insert_or_assign(std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(row, 0))),
                             ReadColumn(row, 1));
    }
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_finalize(row);
    return rc == SQLITE_DONE;
}

/// Whether the last failure on `db` says the file itself is broken, as opposed to held by another
/// program, unreadable for now, or out of memory: only a broken file may be moved aside.
bool FailedForDamage(sqlite3* db) {
    int code = sqlite3_errcode(db) & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

bool QuickCheck(sqlite3* db, std::string& error, bool& damaged) {
    sqlite3_stmt* row = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &row, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    bool ok = sqlite3_step(row) == SQLITE_ROW &&
              std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(row, 0))) == "ok";
    if (!ok) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        // A row that is not "ok" is the check's verdict on the file; no row is a failure to read.
        damaged = text != nullptr || FailedForDamage(db);
        error = text ? text : sqlite3_errmsg(db);
    }
    sqlite3_finalize(row);
    return ok;
}

/// Opens, checks and loads; nullptr with `error` set when the file is not a sound save, and
/// `damaged` set when that is the file's fault rather than a lock or a refusal to open it. An empty
/// file is a save whose first start was cut short, unless a later start has been seen (`hadStart`).
sqlite3* OpenChecked(const fs::path& file, Entries& loaded, bool hadStart, std::string& error, bool& damaged) {
    std::error_code ec;
    damaged = false;
    auto size = fs::exists(file, ec) ? fs::file_size(file, ec) : 0;
    if (size > 0 && !LooksLikeSaveFile(file)) {
        error = "not a save file";
        damaged = true;
        return nullptr;
    }
    if (size == 0 && hadStart && fs::exists(file, ec)) {
        error = "the file is empty";
        damaged = true;
        return nullptr;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "out of memory";
        Close(db);
        return nullptr;
    }
    // SQLite's own busy wait sleeps 1, 2, 5, 10 ms...: a lock the log's folding thread holds for
    // microseconds would cost a commit 18 ms. Short naps instead, up to the same limit.
    sqlite3_busy_handler(
        db,
        [](void*, int tries) {
            if (tries * BusyNapUs >= BusyTimeoutMs * 1000) return 0;
            std::this_thread::sleep_for(std::chrono::microseconds(BusyNapUs));
            return 1;
        },
        nullptr);
    // WAL: a commit appends to the log and a crash leaves the last whole commit. NORMAL syncs at
    // checkpoints only: a power cut may lose the last commits, but never leaves half of one.
    bool ok = Exec(db, "PRAGMA journal_mode=WAL", error) && Exec(db, "PRAGMA synchronous=NORMAL", error) &&
              Exec(db, "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, value)", error) &&
              QuickCheck(db, error, damaged);
    Entries entries;
    if (ok) ok = LoadAll(db, entries, error);
    if (!ok) {
        damaged = damaged || FailedForDamage(db);
        Close(db);
        return nullptr;
    }
    loaded = std::move(entries);
    return db;
}

std::string Stamp() {
    auto now = std::chrono::system_clock::now();
    return fmt::format("{:%Y%m%d-%H%M%S}", fmt::gmtime(std::chrono::system_clock::to_time_t(now)));
}

/// Moves the file and its log sidecars to a new name beside it; returns that name.
fs::path MoveAside(const fs::path& file) {
    std::error_code ec;
    fs::path aside;
    for (int n = 0;; ++n) {
        aside = file;
        aside += fmt::format(".damaged-{}{}", Stamp(), n ? fmt::format("-{}", n) : "");
        if (!fs::exists(aside, ec)) break;
    }
    for (const char* sidecar : {"", "-wal", "-shm"}) {
        fs::path from = file;
        from += sidecar;
        fs::path to = aside;
        to += sidecar;
        if (fs::exists(from, ec)) fs::rename(from, to, ec);
        if (ec) throw Error(fmt::format("cannot move the damaged save {} aside: {}", from.string(), ec.message()));
    }
    return aside;
}

/// The copy is written under a temporary name and renamed, so a crash leaves the old copy whole.
void KeepGoodCopy(sqlite3* db, const fs::path& good) {
    std::error_code ec;
    fs::path temporary = good;
    temporary += ".new";
    fs::remove(temporary, ec);
    sqlite3_stmt* vacuum = nullptr;
    bool ok = sqlite3_prepare_v2(db, "VACUUM INTO ?", -1, &vacuum, nullptr) == SQLITE_OK &&
              sqlite3_bind_text(vacuum, 1, temporary.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
              sqlite3_step(vacuum) == SQLITE_DONE;
    if (!ok) log::Warn("store: could not keep a copy of the save in {}: {}", good.string(), sqlite3_errmsg(db));
    sqlite3_finalize(vacuum);
    if (ok) fs::rename(temporary, good, ec);
    if (ok && ec) log::Warn("store: could not keep a copy of the save in {}: {}", good.string(), ec.message());
    fs::remove(temporary, ec);
}

}  // namespace

fs::path SaveFile::GoodCopyOf(const fs::path& file) {
    fs::path good = file;
    good += ".good";
    return good;
}

namespace {
/// The good copy in place of the damaged file, opened; nullptr when there is none that works.
sqlite3* RestoreGoodCopy(const fs::path& file, Entries& loaded) {
    std::error_code ec;
    fs::path good = SaveFile::GoodCopyOf(file);
    if (!fs::exists(good, ec) || !fs::copy_file(good, file, ec)) return nullptr;
    std::string why;
    bool damaged = false;
    return OpenChecked(file, loaded, true, why, damaged);
}
}  // namespace

SaveFile::SaveFile(fs::path path, Entries& loaded) : file(std::move(path)) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::string why;
    // The good copy is taken at every clean start, so its presence says one has been made.
    bool damaged = false;
    db = OpenChecked(file, loaded, fs::exists(GoodCopyOf(file), ec), why, damaged);
    // A save held by another copy of the game is sound: moving it aside would lose it.
    if (!db && !damaged) throw Error(fmt::format("cannot open the save {}: {}", file.string(), why));
    if (!db) Repair(why, loaded);
    KeepGoodCopy(db, GoodCopyOf(file));
    statements = new Statements;
    // Commits only append to the log; the checkpointer folds it back off the main thread.
    std::string ignored;
    Exec(db, "PRAGMA wal_autocheckpoint=0", ignored);
    // Once folded, the log file is cut back to this when it restarts (bytes).
    Exec(db, "PRAGMA journal_size_limit=4194304", ignored);
    statements->Folder = std::make_unique<Checkpointer>(file);
    sqlite3_wal_hook(
        db,
        [](void* folder, sqlite3* connection, const char*, int pages) {
            if (static_cast<Checkpointer*>(folder)->AfterCommit(pages))
                sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            return SQLITE_OK;
        },
        statements->Folder.get());
    std::string error;
    if (sqlite3_prepare_v3(db,
                           "INSERT INTO entries(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2",
                           -1, SQLITE_PREPARE_PERSISTENT, &statements->Upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db, "DELETE FROM entries WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &statements->Delete,
                           nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        Release();
        throw Error(fmt::format("cannot prepare the save {}: {}", file.string(), error));
    }
}

void SaveFile::Repair(const std::string& why, Entries& loaded) {
    std::error_code ec;
    if (!fs::exists(file, ec)) throw Error(fmt::format("cannot open the save {}: {}", file.string(), why));
    fs::path aside = MoveAside(file);
    db = RestoreGoodCopy(file, loaded);
    if (db) {
        log::Warn("store: {} was damaged ({}); moved it to {} and restored the last good copy from {}", file.string(),
                  why, aside.string(), GoodCopyOf(file).string());
        return;
    }
    // The copy did not open either: it goes aside too, and the game starts afresh.
    if (fs::exists(file, ec)) MoveAside(file);
    loaded.clear();
    std::string freshWhy;
    bool freshDamaged = false;
    db = OpenChecked(file, loaded, false, freshWhy, freshDamaged);
    if (!db) throw Error(fmt::format("cannot open the save {}: {}", file.string(), freshWhy));
    log::Warn("store: {} was damaged ({}); moved it to {}; no usable good copy, starting with an empty save",
              file.string(), why, aside.string());
}

SaveFile::~SaveFile() { Release(); }

bool SaveFile::Folding() const { return statements && statements->Folder && statements->Folder->Folding(); }

void SaveFile::Release() {
    if (statements) {
        if (db) sqlite3_wal_hook(db, nullptr, nullptr);
        statements->Folder.reset();
        sqlite3_finalize(statements->Upsert);
        sqlite3_finalize(statements->Delete);
        delete statements;
        statements = nullptr;
    }
    Close(db);
}

namespace {
bool Step(sqlite3* db, sqlite3_stmt* statement, std::string& error) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) return true;
    error = sqlite3_errmsg(db);
    return false;
}

bool BindValue(sqlite3_stmt* statement, const Entry& value) {
    if (auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text(statement, 2, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT) ==
               SQLITE_OK;
    if (auto* integer = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, 2, *integer) == SQLITE_OK;
    return sqlite3_bind_double(statement, 2, std::get<double>(value)) == SQLITE_OK;
}
}  // namespace

bool SaveFile::Commit(bool deleteAll, std::span<const Change> changes, std::string& error) {
    if (!Exec(db, "BEGIN IMMEDIATE", error)) return false;
    bool ok = !deleteAll || Exec(db, "DELETE FROM entries", error);
    for (std::size_t i = 0; ok && i < changes.size(); ++i) {
        const auto& change = changes[i];
        sqlite3_stmt* statement = change.Value ? statements->Upsert : statements->Delete;
        ok = sqlite3_bind_text(statement, 1, change.Key->data(), static_cast<int>(change.Key->size()), SQLITE_STATIC) ==
             SQLITE_OK;
        if (ok && change.Value) ok = BindValue(statement, *change.Value);
        if (!ok) error = sqlite3_errmsg(db);
        if (ok) ok = Step(db, statement, error);
    }
    if (ok) ok = Exec(db, "COMMIT", error);
    if (!ok) {
        std::string ignored;
        if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK", ignored);
    }
    return ok;
}

}  // namespace engine::store
