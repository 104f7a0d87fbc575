/*
 * Keeps the save in memory and tracks by key what differs from the file. Reads look only at the
 * map; setters and deletions change the map and mark the key, and a save request merely raises a
 * flag. The end-frame step decides whether this frame may commit, then Flush turns the marked keys
 * into one batch for the save file. The marks are cleared only when that commit succeeds, so a
 * failed batch is built again from the newest values.
 */
#include "engine/store/key_value_store.h"

#include <unordered_set>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/store/save_file.h"

namespace engine {

struct KeyValueStore::Impl {
    std::unique_ptr<store::SaveFile> file;
    store::Entries entries;
    std::unordered_set<std::string> dirty;  // keys changed or deleted since the last commit
    bool deleteAll = false;
    bool requested = false;
    bool failing = false;
    int failures = 0;
    int framesSinceFailure = 0;
    int framesHeld = 0;

    void Touch(std::string_view key) { dirty.emplace(key); }
    // The pointer refers into the map, so it lasts only until that entry is erased. Flush relies
    // on null for a marked key to mean a deletion.
    const store::Entry* Find(std::string_view key) const {
        auto it = entries.find(std::string(key));
        return it == entries.end() ? nullptr : &it->second;
    }
};

KeyValueStore::KeyValueStore(std::filesystem::path file) : impl(std::make_unique<Impl>()) {
    // Loading fills the map directly, without Touch, so a newly opened store has nothing pending.
    impl->file = std::make_unique<store::SaveFile>(std::move(file), impl->entries);
}

KeyValueStore::~KeyValueStore() {
    if (HasPendingChanges()) Flush();
    if (World* w = world.Get()) w->Withdraw<KeyValueStore>(*this);
}

void KeyValueStore::Attach(World& target) {
    // Attaching twice to the same world must not register the phase callbacks a second time.
    if (world.Get() == &target) return;
    world = target;
    target.Provide<KeyValueStore>(*this);
    // Late in the end-frame phase, so that whatever other systems store in it is in the commit.
    constexpr int commitLast = 1000;
    target.AddPhase(Phase::EndFrame, *this, [this] { EndFrame(); }, commitLast);
    target.AddPhase(Phase::Shutdown, *this, [this] { Flush(); }, commitLast);
}

std::string KeyValueStore::GetString(std::string_view key) const {
    const auto* entry = impl->Find(key);
    const auto* text = entry ? std::get_if<std::string>(entry) : nullptr;
    return text ? *text : std::string();
}

std::int64_t KeyValueStore::GetInt(std::string_view key) const {
    const auto* entry = impl->Find(key);
    // Kinds are matched exactly: after SetFloat("x", 3.0) this gives 0, not 3.
    const auto* integer = entry ? std::get_if<std::int64_t>(entry) : nullptr;
    return integer ? *integer : 0;
}

double KeyValueStore::GetFloat(std::string_view key) const {
    const auto* entry = impl->Find(key);
    if (!entry) return 0;
    if (const auto* real = std::get_if<double>(entry)) return *real;
    // Integers beyond 2^53 in magnitude may be rounded here, since a double cannot hold each of
    // them.
    if (const auto* integer = std::get_if<std::int64_t>(entry)) return static_cast<double>(*integer);
    return 0;
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    // An entry takes the kind of its latest write, so a text may replace a number under the same
    // key.
    impl->entries.insert_or_assign(std::string(key), std::string(value));
    impl->Touch(key);
}

void KeyValueStore::SetInt(std::string_view key, std::int64_t value) {
    impl->entries.insert_or_assign(std::string(key), value);
    impl->Touch(key);
}

void KeyValueStore::SetFloat(std::string_view key, double value) {
    impl->entries.insert_or_assign(std::string(key), value);
    impl->Touch(key);
}

bool KeyValueStore::HasKey(std::string_view key) const { return impl->Find(key) != nullptr; }

void KeyValueStore::DeleteKey(std::string_view key) {
    // Deleting an absent key leaves nothing pending. A key set and then deleted before a commit
    // stays marked and costs one delete that may match no row.
    if (impl->entries.erase(std::string(key)) > 0) impl->Touch(key);
}

void KeyValueStore::DeleteAll() {
    impl->entries.clear();
    // Earlier marks are moot once the whole table is wiped. Keys set afterwards are marked anew:
    // DeleteAll then SetInt("coins", 5) commits as a wipe followed by one insert.
    impl->dirty.clear();
    impl->deleteAll = true;
}

std::size_t KeyValueStore::Count() const { return impl->entries.size(); }

void KeyValueStore::Save() { impl->requested = true; }

void KeyValueStore::EndFrame() {
    // Frames are counted even when no save is requested. With RetryAfterFrames at 60, the 59 calls
    // after a failure return early and the 60th tries again.
    if (impl->failing) ++impl->framesSinceFailure;
    if (!impl->requested) return;
    if (impl->failing && impl->framesSinceFailure < RetryAfterFrames) return;
    // Waiting out the log's fold keeps the log short; a long fold does not hold saves back for long.
    constexpr int mostFramesHeld = 10;
    // The count bounds the wait: ten calls return while the fold runs, and the eleventh commits
    // regardless. A direct Flush skips this wait and the retry delay.
    if (impl->file->Folding() && impl->framesHeld < mostFramesHeld) {
        ++impl->framesHeld;
        return;
    }
    impl->framesHeld = 0;
    Flush();
}

bool KeyValueStore::Flush() {
    if (!HasPendingChanges()) {
        impl->requested = false;
        return true;
    }
    std::vector<store::Change> changes;
    changes.reserve(impl->dirty.size());
    // Each change points at the key in the dirty set and the value in the map, without copies, so
    // neither container may change until Commit returns.
    for (const auto& key : impl->dirty) changes.push_back({&key, impl->Find(key)});
    std::string error;
    if (!impl->file->Commit(impl->deleteAll, changes, error)) {
        // Memory keeps the new values and the file the last whole save; the next try writes both.
        ++impl->failures;
        // Only the first failure of a run is logged as an error; repeats are warnings with the
        // attempt number.
        if (!impl->failing)
            log::Error("store: could not save {} ({}); keeping the changes and trying again later", File().string(),
                       error);
        else
            log::Warn("store: still cannot save {} ({}), attempt {}", File().string(), error, impl->failures);
        impl->failing = true;
        impl->framesSinceFailure = 0;
        // A Flush nobody requested, once failed, must still be retried by EndFrame, which acts
        // only on this flag.
        impl->requested = true;
        return false;
    }
    if (impl->failing) log::Info("store: saved {} again after {} failed attempts", File().string(), impl->failures);
    impl->failing = false;
    impl->failures = 0;
    impl->dirty.clear();
    impl->deleteAll = false;
    impl->requested = false;
    return true;
}

bool KeyValueStore::HasPendingChanges() const { return impl->deleteAll || !impl->dirty.empty(); }

bool KeyValueStore::SaveRequested() const { return impl->requested; }

bool KeyValueStore::IsFailing() const { return impl->failing; }

const std::filesystem::path& KeyValueStore::File() const { return impl->file->File(); }

}  // namespace engine
