#pragma once
// Bookkeeping of one Serialize or Deserialize call: the shared objects met so far ("$id" and
// "$ref", numbered afresh by every call) and, while reading, the path to the value being read so
// that an error can say where it is.

#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/store/json_registry.h"
#include "engine/store/json_writer.h"

namespace engine::json {

class Error;

class WriteContext {
public:
    enum class Visit { Full, FullWithId, Reference };

    Writer Out;

    /// How to write the object at `address`; sets `id` for the last two answers. The first pass
    /// only counts, so that an object held once carries no "$id"; see NeedsSecondPass.
    Visit VisitObject(const void* address, std::string& id);
    /// True when some object was met twice in the first pass.
    bool NeedsSecondPass() const { return !secondPass && repeated; }
    void StartSecondPass();

private:
    std::unordered_map<const void*, int> counts;
    std::unordered_map<const void*, std::string> ids;
    int nextId = 1;
    bool secondPass = false;
    bool repeated = false;
};

class ReadContext {
public:
    struct Shared {
        std::shared_ptr<void> Object;  ///< The most derived object.
        const TypeEntry* Entry;
    };

    explicit ReadContext(std::string_view place) : place(place) {}

    /// Registers an object under its "$id" before its members are read, so cycles close.
    void Remember(const std::string& id, std::shared_ptr<void> object, const TypeEntry& entry);
    const Shared* Recall(const std::string& id) const;
    /// Keeps an object alive until the call ends (targets of weak references).
    void KeepAlive(std::shared_ptr<void> object) { alive.push_back(std::move(object)); }

    void PushKey(std::string_view key);
    void PushIndex(std::size_t index);
    void Pop() { path.pop_back(); }
    /// "Rewards.RelationRewards[2].Faction"
    std::string Path() const;
    /// Throws json::Error: "place: path: what".
    [[noreturn]] void Rethrow(const std::exception& error) const;

private:
    std::string place;
    std::vector<std::string> path;
    std::unordered_map<std::string, Shared> shared;
    std::vector<std::shared_ptr<void>> alive;
};

/// Names one step of the path while a member or an item is read. On an exception the step stays,
/// so that the error reports the innermost place.
class PathStep {
public:
    PathStep(ReadContext& context, std::string_view key) : context(context) { context.PushKey(key); }
    PathStep(ReadContext& context, std::size_t index) : context(context) { context.PushIndex(index); }
    ~PathStep() {
        if (std::uncaught_exceptions() == exceptions) context.Pop();
    }
    PathStep(const PathStep&) = delete;

private:
    ReadContext& context;
    int exceptions = std::uncaught_exceptions();
};

}  // namespace engine::json
