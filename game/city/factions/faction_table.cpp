/*
 * Turns the faction table's JSON text into two lists of checked rows and hands them to the
 * manager. Load fetches the text and passes it to Parse, which sends each list through ReadRows
 * with its own checker and collector. The collector records the sides of every accepted row in a
 * set that the checker consults for later rows, so the first of two duplicates wins. Faults are
 * logged and never thrown to the caller: a bad row costs only itself, a bad list only that list.
 */
#include "game/city/factions/faction_table.h"

#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/store/json_serializer.h"
#include "engine/store/json_value.h"
#include "engine/store/resources.h"
#include "game/city/factions/factions_manager.h"

namespace game::city::factions {
namespace {

// The player's own side and the empty side have no place in either list.
bool IsNpcSide(Faction faction) { return faction != Faction::NoneFaction && faction != Faction::Player; }

// Presence is tested on the raw entry because the filled row cannot show it: a missing
// TheirRelations would look like an authored Neutral.
std::optional<std::string> PairFault(const engine::json::Value& entry, const NpcRelations& row,
                                     const std::set<std::pair<Faction, Faction>>& seen) {
    for (const char* field : {"FirstFaction", "SecondFaction", "TheirRelations"})
        if (!entry.Find(field)) return fmt::format("{}: is missing", field);
    if (!IsNpcSide(row.FirstFaction)) return "FirstFaction: must name a side other than the player";
    if (!IsNpcSide(row.SecondFaction)) return "SecondFaction: must name a side other than the player";
    // Ordering the two sides gives one key for both orders, so Police with Civilian collides with
    // Civilian with Police. A side paired with itself is accepted.
    const auto key = std::minmax(row.FirstFaction, row.SecondFaction);
    if (seen.contains(key))
        return fmt::format("SecondFaction: {} and {} have a row already", engine::EnumName(row.FirstFaction),
                           engine::EnumName(row.SecondFaction));
    return std::nullopt;
}

std::optional<std::string> PlayerFault(const engine::json::Value& entry, const PlayerRelations& row,
                                       const std::set<Faction>& seen) {
    for (const char* field : {"NpcFaction", "RelationValue"})
        if (!entry.Find(field)) return fmt::format("{}: is missing", field);
    if (!IsNpcSide(row.NpcFaction)) return "NpcFaction: must name a side other than the player";
    if (seen.contains(row.NpcFaction))
        return fmt::format("NpcFaction: {} has a row already", engine::EnumName(row.NpcFaction));
    // NaN would fail both threshold tests and read as Neutral for good, and an infinite value
    // could never be moved by adding points.
    if (!std::isfinite(row.RelationValue)) return "RelationValue: is not a finite number";
    return std::nullopt;
}

// Reads every row of the list `name`; `fault` says why a row cannot be used, `keep` takes the good ones.
template <class Row, class Fault, class Keep>
void ReadRows(const engine::json::Value& document, const char* name, const std::string& place, Fault fault, Keep keep) {
    const engine::json::Value* list = document.Find(name);
    if (!list) {
        engine::log::Error("{}: {}: is missing", place, name);
        return;
    }
    if (!list->IsArray()) {
        engine::log::Error("{}: {}: expected a list of rows, found {}", place, name,
                           engine::json::Value::KindName(list->GetKind()));
        return;
    }
    const auto& entries = list->Items();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string entry = fmt::format("{}: {}[{}]", place, name, i);
        Row row;
        // A non-object entry and a failed conversion end in the same handler, so one broken row is
        // logged and the loop goes on to the next.
        try {
            if (!entries[i].IsObject()) throw std::runtime_error(fmt::format("{}: expected a row", entry));
            engine::json::ReadInto(entries[i], row, entry);
        } catch (const std::exception& error) {
            engine::log::Error("{}; the row is left out", error.what());
            continue;
        }
        // The check must run before `keep`, which marks the sides as taken; a rejected row
        // therefore does not block a later, correct row for the same sides.
        if (const auto why = fault(entries[i], row)) {
            engine::log::Error("{}: {}; the row is left out", entry, *why);
            continue;
        }
        keep(row);
    }
}

}  // namespace

FactionTable FactionTable::Parse(const std::string& text, const std::string& place) {
    engine::json::Value document;
    try {
        document = engine::json::Parse(text, place);
    } catch (const std::exception& error) {
        engine::log::Error("{}; every pair of sides is Neutral", error.what());
        return {};
    }
    if (!document.IsObject()) {
        engine::log::Error("{}: expected an object with \"pairs\" and \"player\", found {}", place,
                           engine::json::Value::KindName(document.GetKind()));
        return {};
    }
    FactionTable table;
    std::set<std::pair<Faction, Faction>> pairs;
    // Both lambdas share `pairs` by reference: the first reads it, the second fills it. A missing
    // "pairs" list does not stop "player" from being read below.
    ReadRows<NpcRelations>(
        document, "pairs", place,
        [&](const auto& entry, const NpcRelations& row) { return PairFault(entry, row, pairs); },
        [&](const NpcRelations& row) {
            pairs.insert(std::minmax(row.FirstFaction, row.SecondFaction));
            table.Pairs.push_back(row);
        });
    std::set<Faction> sides;
    ReadRows<PlayerRelations>(
        document, "player", place,
        [&](const auto& entry, const PlayerRelations& row) { return PlayerFault(entry, row, sides); },
        [&](const PlayerRelations& row) {
            sides.insert(row.NpcFaction);
            table.Player.push_back(row);
        });
    return table;
}

FactionTable FactionTable::Load() {
    const std::string place = fmt::format("resources/{}", ResourcePath);
    if (const std::string* text = engine::resources::Text(ResourcePath)) return Parse(*text, place);
    engine::log::Error("{}: the file is missing; every pair of sides is Neutral", place);
    return {};
}

// Replaces both lists, including Neutral rows that queries have added. The pairs count from the
// next query, but the player's values enter the standings only through LoadDefaultFactionsValues,
// which OnCreate runs, so apply the table before that.
void FactionTable::ApplyTo(FactionsManager& manager) const {
    manager.NpcRelationsList = Pairs;
    manager.PlayerDefaultRelations = Player;
}

}  // namespace game::city::factions
