/*
 * Chooses for a shared object between full text, full text with an id and a reference, and maps
 * ids back to objects when reading. The first write pass fills the counts that the second one
 * consults, so both must visit the same value. Reading also keeps a stack of path steps, from
 * which errors get their place.
 */
#include "engine/store/json_context.h"

#include <fmt/format.h>

#include "engine/store/json_value.h"

namespace engine::json {

WriteContext::Visit WriteContext::VisitObject(const void* address, std::string& id) {
    if (!secondPass) {
        if (counts[address]++ == 0) return Visit::Full;
        repeated = true;
        // A filler: this repeat makes NeedsSecondPass true, and StartSecondPass discards the text.
        // Answering Reference also ends the walk around a cycle.
        id = "0";
        return Visit::Reference;
    }
    if (auto it = ids.find(address); it != ids.end()) {
        id = it->second;
        return Visit::Reference;
    }
    auto count = counts.find(address);
    if (count == counts.end() || count->second < 2) return Visit::Full;
    id = std::to_string(nextId++);
    ids.emplace(address, id);
    return Visit::FullWithId;
}

void WriteContext::StartSecondPass() {
    secondPass = true;
    Out = Writer{};
}

void ReadContext::Remember(const std::string& id, std::shared_ptr<void> object, const TypeEntry& entry) {
    if (shared.contains(id)) throw Error(fmt::format("the $id \"{}\" is used twice", id));
    shared.emplace(id, Shared{std::move(object), &entry});
}

const ReadContext::Shared* ReadContext::Recall(const std::string& id) const {
    auto it = shared.find(id);
    return it == shared.end() ? nullptr : &it->second;
}

void ReadContext::PushKey(std::string_view key) { path.push_back(fmt::format(".{}", key)); }

void ReadContext::PushIndex(std::size_t index) { path.push_back(fmt::format("[{}]", index)); }

std::string ReadContext::Path() const {
    std::string out;
    for (const auto& step : path) out += step;
    // A leading key loses its dot, a leading index stays whole: ".Slots", "[2]", ".Ammo" give
    // "Slots[2].Ammo".
    if (!out.empty() && out.front() == '.') out.erase(0, 1);
    return out;
}

void ReadContext::Rethrow(const std::exception& error) const {
    std::string where = place;
    std::string at = Path();
    if (!at.empty()) where += where.empty() ? at : ": " + at;
    if (where.empty()) throw Error(error.what());
    throw Error(fmt::format("{}: {}", where, error.what()));
}

}  // namespace engine::json
