/*
 * Tests KeyValueStore from both sides: through its own calls, and through FileReader, a separate
 * SQLite connection that sees only what has been committed. Changes are made in memory first and
 * reach the file when a frame ends after Save, on Flush, at the world's shutdown or when the store
 * is destroyed. Many tests therefore close a store by leaving its scope and open a second one on
 * the same path. The later tests damage or lock the file and check what the next start or commit
 * does.
 */
#include "engine/store/key_value_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <optional>

#include "engine/scene/world.h"
#include "engine/store/save_file.h"
#include "store_test_support.h"

namespace {

using engine::KeyValueStore;
using storetest::LogCatcher;
using storetest::TempFolder;

/// Reads the file the way a second program would, to see what has really been committed.
class FileReader {
public:
    explicit FileReader(const std::filesystem::path& file) {
        // Without SQLITE_OPEN_CREATE a missing file is not made here; write access lets a test
        // take locks through Exec.
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // Waits up to a second for a lock to clear before a statement gives up.
        sqlite3_busy_timeout(db, 1000);
    }
    ~FileReader() { sqlite3_close_v2(db); }
    std::optional<std::string> Text(const char* key) const {
        sqlite3_stmt* row = nullptr;
        // The cast lets one method read every kind of entry: an integer 2 comes back as "2".
        sqlite3_prepare_v2(db, "SELECT CAST(value AS TEXT) FROM entries WHERE key = ?", -1, &row, nullptr);
        sqlite3_bind_text(row, 1, key, -1, SQLITE_STATIC);
        std::optional<std::string> out;
        // The text belongs to the statement, so it must be copied into the result before
        // sqlite3_finalize frees it.
        if (sqlite3_step(row) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        sqlite3_finalize(row);
        return out;
    }
    bool Exec(const char* sql) const { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3* db = nullptr;
};

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(StoreKeyValue, EntriesOfEachKindAndMissingKeys) {
    TempFolder folder;
    KeyValueStore store(folder / "save.db");
    store.SetString("name", "Kestrel");
    store.SetInt("money", 9007199254740993);
    store.SetFloat("volume", 0.25);
    struct Case {
        const char* Key;
        std::string Text;
        std::int64_t Integer;
        double Real;
    };
    // A read of the wrong kind gives the default instead of a conversion: "money" read as a string
    // is "", not its digits. The one exception is an integer read as a float, which rounds 2^53 +
    // 1 to the nearest double, 9007199254740992.
    const Case cases[] = {
        {"name", "Kestrel", 0, 0},
        {"money", "", 9007199254740993, 9007199254740992.0},  // a float read accepts an integer
        {"volume", "", 0, 0.25},
        {"missing", "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        EXPECT_EQ(store.GetString(c.Key), c.Text);
        EXPECT_EQ(store.GetInt(c.Key), c.Integer);
        EXPECT_EQ(store.GetFloat(c.Key), c.Real);
    }
    EXPECT_TRUE(store.HasKey("volume"));
    EXPECT_FALSE(store.HasKey("missing"));
    store.DeleteKey("volume");
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_EQ(store.Count(), 2u);
}

TEST(StoreKeyValue, WhatIsSavedIsThereNextTime) {
    TempFolder folder;
    {
        KeyValueStore store(folder / "save.db");
        store.SetString("a", "1");
        store.SetInt("b", 2);
        store.SetFloat("c", 2.5);
        store.SetInt("gone", 1);
        store.Save();
        store.EndFrame();
        // This deletion and the next change come after the last EndFrame, so only closing the
        // store can bring them to the file.
        store.DeleteKey("gone");
        store.SetString("unsaved", "but flushed on close");
    }
    KeyValueStore store(folder / "save.db");
    EXPECT_EQ(store.GetString("a"), "1");
    EXPECT_EQ(store.GetInt("b"), 2);
    EXPECT_EQ(store.GetFloat("c"), 2.5);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetString("unsaved"), "but flushed on close");
    store.DeleteAll();
    store.SetInt("after wipe", 1);
    // Flush commits at once, with no Save or EndFrame before it, so the reader opened next can
    // already see the result.
    EXPECT_TRUE(store.Flush());
    FileReader file(folder / "save.db");
    EXPECT_FALSE(file.Text("a"));
    EXPECT_EQ(file.Text("after wipe"), "1");
}

TEST(StoreKeyValue, CommitsOnceAtTheEndOfTheFrameThatAskedAndAtShutdown) {
    TempFolder folder;
    engine::SimulatedClock clock;
    engine::World world(clock);
    KeyValueStore store(folder / "save.db");
    // Once attached, the store is driven by the world: RunFrame ends its frames and Quit writes
    // what is left, so this test never calls EndFrame itself.
    store.Attach(world);
    ASSERT_EQ(world.Service<KeyValueStore>(), &store);
    FileReader file(folder / "save.db");

    store.SetInt("money", 100);
    store.Save();
    store.SetString("car", "Taxi");
    store.Save();
    EXPECT_FALSE(file.Text("money"));  // nothing reaches the file before the frame ends
    world.RunFrame(1.0f / 60);
    EXPECT_EQ(file.Text("money"), "100");
    EXPECT_EQ(file.Text("car"), "Taxi");
    EXPECT_FALSE(store.HasPendingChanges());

    store.DeleteKey("car");  // deletions wait for a save...
    world.RunFrame(1.0f / 60);
    EXPECT_EQ(file.Text("car"), "Taxi");
    world.Quit();  // ...or for shutdown
    EXPECT_FALSE(file.Text("car"));
}

TEST(StoreKeyValue, OutlivesItsWorldAndRefusesAFolderItCannotMake) {
    TempFolder folder;
    {
        // Held by pointer outside the world's scope, so that the world and its clock are destroyed
        // first. Using and closing the store afterwards must not depend on them, and as no frame
        // ends here, closing is what writes the 3.
        auto store = std::make_unique<KeyValueStore>(folder / "save.db");
        {
            engine::SimulatedClock clock;
            engine::World world(clock);
            store->Attach(world);
        }
        store->SetInt("money", 3);
        store->Save();
    }
    EXPECT_EQ(KeyValueStore(folder / "save.db").GetInt("money"), 3);

    // A plain file stands where the save's folder would have to be, so the folder cannot be made
    // and the constructor must throw.
    std::ofstream(folder / "a file") << "x";
    EXPECT_THROW(KeyValueStore(folder / "a file" / "save.db"), engine::Error);
}

TEST(StoreKeyValue, AFailedCommitIsLoggedKeptAndRetriedWithTheFileWhole) {
    TempFolder folder;
    LogCatcher log;
    KeyValueStore store(folder / "save.db");
    store.RetryAfterFrames = 3;
    // Both keys start at 1 and move to 2 together, so a commit that got only halfway would show as
    // a mixed pair.
    store.SetInt("money", 1);
    store.SetInt("car", 1);
    ASSERT_TRUE(store.Flush());

    FileReader other(folder / "save.db");
    ASSERT_TRUE(other.Exec("BEGIN EXCLUSIVE"));  // another program holds the file
    store.SetInt("money", 2);
    store.SetInt("car", 2);
    store.Save();
    store.EndFrame();
    EXPECT_TRUE(store.IsFailing());
    EXPECT_TRUE(log.Saw("could not save"));
    EXPECT_EQ(store.GetInt("money"), 2);  // the game goes on with the new values
    EXPECT_EQ(other.Text("money"), "1");
    EXPECT_EQ(other.Text("car"), "1");
    ASSERT_TRUE(other.Exec("COMMIT"));

    // The lock is gone by now, but RetryAfterFrames is 3: the first two calls only wait, and the
    // third makes the new attempt.
    store.EndFrame();
    store.EndFrame();
    EXPECT_TRUE(store.IsFailing());  // waits before trying again
    store.EndFrame();
    EXPECT_FALSE(store.IsFailing());
    EXPECT_EQ(other.Text("money"), "2");
    EXPECT_EQ(other.Text("car"), "2");
}

TEST(StoreKeyValue, ManyCommitsAcrossFoldsOfTheLogStayWhole) {
    TempFolder folder;
    {
        KeyValueStore store(folder / "save.db");
        // Well past the size at which the store's thread folds the log back and starts it over.
        for (int i = 0; i < 3000; ++i) {
            // Each pass commits more than 600 bytes of new text, so the 3000 passes push over 1.8
            // MB through the log.
            store.SetString("key" + std::to_string(i % 50), std::to_string(i) + std::string(600, 'x'));
            store.SetInt("last", i);
            store.Save();
            store.EndFrame();
        }
    }
    KeyValueStore store(folder / "save.db");
    EXPECT_EQ(store.GetInt("last"), 2999);
    // The last 50 passes, 2950 to 2999, wrote each key once more. As 2950 is a multiple of 50, key
    // k must hold 2950 + k: key7 starts with 2957.
    for (int k = 0; k < 50; ++k)
        EXPECT_EQ(store.GetString("key" + std::to_string(k)), std::to_string(2950 + k) + std::string(600, 'x'));
}

/// A save with "money" at 2 whose last good copy (taken at the second start) has it at 1.
class StoreDamage : public testing::Test {
protected:
    void SetUp() override {
        // Each pass opens and closes a store. The second one starts on a file that holds 1, which
        // is what the good copy keeps, and then writes 2 to the save alone.
        for (int money : {1, 2}) {
            KeyValueStore store(file);
            store.SetInt("money", money);
            // About 20,000 bytes of filler, so that cutting or overwriting the file hits stored
            // entries as well as its start.
            for (int i = 0; i < 200; ++i) store.SetString("filler" + std::to_string(i), std::string(100, 'x'));
        }
    }
    // Must stay declared before the path below, which is built from it when the fixture is
    // constructed.
    TempFolder folder;
    std::filesystem::path file = folder / "save.db";
};

TEST_F(StoreDamage, ADamagedFileIsMovedAsideAndTheGoodCopyRestored) {
    struct Case {
        const char* Name;
        std::function<std::string(const std::string&)> Damage;
    };
    // SQLite's file header is 100 bytes long, so the second case still looks like a database from
    // its start and the damage lies only in the pages. The last two cases are shorter than a
    // header.
    const Case cases[] = {
        {"garbage", [](const std::string& bytes) { return std::string(bytes.size(), '\x5a'); }},
        {"garbage after the header",
         [](const std::string& bytes) { return bytes.substr(0, 100) + std::string(bytes.size() - 100, '\x5a'); }},
        {"truncated", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 3); }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"a few bytes", [](const std::string&) { return std::string("SQLite"); }},
    };
    std::string healthy = ReadBytes(file);
    std::string good = ReadBytes(engine::store::SaveFile::GoodCopyOf(file));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string damaged = c.Damage(healthy);
        WriteBytes(file, damaged);
        // The store opened in the previous round has worked on both files, so the copy is put back
        // too and each case starts from the same pair.
        WriteBytes(engine::store::SaveFile::GoodCopyOf(file), good);
        LogCatcher log;
        {
            KeyValueStore store(file);
            // The healthy save held 2, so a 1 can only come from the good copy.
            EXPECT_EQ(store.GetInt("money"), 1);
            EXPECT_EQ(store.GetString("filler7"), std::string(100, 'x'));
        }
        EXPECT_TRUE(log.Saw("was damaged")) << (log.lines.empty() ? "" : log.lines[0]);
        EXPECT_TRUE(log.Saw("restored the last good copy"));
        // The damaged file is kept as it was, beside the save.
        int asideCount = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
            if (entry.path().filename().string().find(".damaged-") == std::string::npos) continue;
            // SQLite's side files may sit beside the database under the same name plus a suffix;
            // they are not the damaged save itself and must not be counted.
            if (entry.path().string().ends_with("-wal") || entry.path().string().ends_with("-shm")) continue;
            ++asideCount;
            EXPECT_EQ(ReadBytes(entry.path()), damaged);
            // Cleared away so that the next case again finds exactly one.
            std::filesystem::remove(entry.path());
        }
        EXPECT_EQ(asideCount, 1);
    }
}

TEST_F(StoreDamage, WithoutAGoodCopyTheGameStartsEmpty) {
    std::filesystem::remove(engine::store::SaveFile::GoodCopyOf(file));
    WriteBytes(file, "not a save at all");
    LogCatcher log;
    KeyValueStore store(file);
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_TRUE(log.Saw("no usable good copy, starting with an empty save"));
    // An empty start must still leave a working store, able to commit to the same path.
    store.SetInt("money", 5);
    EXPECT_TRUE(store.Flush());
}

}  // namespace

namespace {

TEST(StoreKeyValue, ASaveHeldByAnotherProgramIsNotTakenForDamage) {
    TempFolder folder;
    auto file = folder / "save.db";
    for (int money : {6, 7}) {  // two starts, so that the good copy is older than the save
        KeyValueStore store(file);
        store.SetInt("money", money);
    }
    LogCatcher log;
    {
        FileReader other(file);
        // In this mode SQLite keeps its file locks when a transaction ends, so the empty
        // transaction below is enough to hold the file.
        ASSERT_TRUE(other.Exec("PRAGMA locking_mode=EXCLUSIVE"));
        ASSERT_TRUE(other.Exec("BEGIN EXCLUSIVE"));
        ASSERT_TRUE(other.Exec("COMMIT"));  // the lock stays until it closes
        try {
            KeyValueStore store(file);
            ADD_FAILURE() << "opened a file another program holds";
        } catch (const engine::Error& e) {
            EXPECT_NE(std::string(e.what()).find("cannot open the save"), std::string::npos) << e.what();
        }
    }
    EXPECT_FALSE(log.Saw("was damaged")) << log.lines.front();
    KeyValueStore store(file);
    // The good copy has 6, so a 7 shows that the save itself was opened and nothing was restored
    // over it.
    EXPECT_EQ(store.GetInt("money"), 7);
}

}  // namespace
