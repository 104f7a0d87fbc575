/*
 * Reads the upgrade table from JSON and looks up the value of a stat at its level. Load hands the
 * resource text to Parse, which converts each entry, checks it with RowFault and keeps the good
 * ones. Problems are logged and cost only the row concerned, or the whole table when the text
 * itself is unusable.
 */
#include "game/character/stats/upgrade_list.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/store/json_serializer.h"
#include "engine/store/json_value.h"
#include "engine/store/resources.h"

namespace game::character::stats {

float StatsMas::ActualValue() const {
    // Without values, last would be -1, and std::clamp requires a lower bound no greater than the
    // upper one.
    if (values.empty()) return bonusvalue;
    const int last = static_cast<int>(values.size()) - 1;
    // With six values, a stored level of 9 reads values[5] and a level of -1 reads values[0].
    return values[static_cast<std::size_t>(std::clamp(SpentPoints, 0, last))] + bonusvalue;
}

namespace {

// The same search for the table and for a read-only one.
template <class Rows>
auto FindRow(Rows& rows, StatsList stat) -> decltype(&rows.front()) {
    const auto row = std::ranges::find(rows, stat, &StatsMas::stat);
    return row == rows.end() ? nullptr : &*row;
}

// Why the row cannot be used, or nothing. `seen` holds the stats of the rows kept so far.
std::optional<std::string> RowFault(const StatsMas& row, const std::set<StatsList>& seen) {
    // A row without a stat field still has the default none and ends here.
    if (row.stat == StatsList::none) return "stat: names no stat";
    if (seen.contains(row.stat)) return fmt::format("stat: {} has a row already", engine::EnumName(row.stat));
    constexpr std::size_t levels = StatsMas::MaxLevel + 1;
    if (row.values.size() < levels)
        return fmt::format("values: needs at least {} values (levels 0 to {}), found {}", levels, StatsMas::MaxLevel,
                           row.values.size());
    // Covers values beyond the required six too, since ActualValue clamps to the row's real length
    // and could reach them.
    for (std::size_t level = 0; level < row.values.size(); ++level)
        if (!std::isfinite(row.values[level])) return fmt::format("values[{}]: is not a finite number", level);
    return std::nullopt;
}

}  // namespace

StatsMas* UpgradeList::GetStatMas(StatsList stat) { return m_Details ? FindRow(*m_Details, stat) : nullptr; }

const StatsMas* UpgradeList::GetStatMas(StatsList stat) const {
    return m_Details ? FindRow(*m_Details, stat) : nullptr;
}

void UpgradeList::ResetBonusValues() {
    if (!m_Details) return;
    for (auto& row : *m_Details) row.bonusvalue = 0;
}

UpgradeList UpgradeList::Parse(const std::string& text, const std::string& place) {
    engine::json::Value document;
    try {
        document = engine::json::Parse(text, place);
    } catch (const std::exception& error) {
        engine::log::Error("{}; every stat reads as 0", error.what());
        return {};
    }
    if (!document.IsArray()) {
        engine::log::Error("{}: expected a list of rows, found {}; every stat reads as 0", place,
                           engine::json::Value::KindName(document.GetKind()));
        return {};
    }
    UpgradeList list;
    std::set<StatsList> seen;
    const auto& entries = document.Items();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string entry = fmt::format("{}: [{}]", place, i);
        StatsMas row;
        // The try block sits inside the loop, so an entry that fails to convert costs its own row
        // and the following ones are still read.
        try {
            engine::json::ReadInto(entries[i], row, entry);
        } catch (const std::exception& error) {
            engine::log::Error("{}; the row is left out", error.what());
            continue;
        }
        // A new row holds six zeros, which an absent field would leave in place.
        if (!entries[i].Find("values")) row.values.clear();
        if (const auto fault = RowFault(row, seen)) {
            engine::log::Error("{}: {}; the row is left out", entry, *fault);
            continue;
        }
        // Recorded only once the row has passed. A faulty row therefore does not block a later
        // good row for the same stat, and the loop below reports the stat if none follows.
        seen.insert(row.stat);
        list.Add(std::move(row));
    }
    // The cast relies on the upgradeable stats being numbered 0 to 22 without gaps; a new stat
    // needs the count raised with it.
    for (int i = 0; i < UpgradeableStatCount; ++i) {
        const auto stat = static_cast<StatsList>(i);
        if (!seen.contains(stat))
            engine::log::Error("{}: no row for the stat {}; it reads as 0", place, engine::EnumName(stat));
    }
    return list;
}

UpgradeList UpgradeList::Load() {
    const std::string place = fmt::format("resources/{}", ResourcePath);
    const std::string* text = engine::resources::Text(ResourcePath);
    if (text) return Parse(*text, place);
    engine::log::Error("{}: the file is missing; every stat reads as 0", place);
    return {};
}

}  // namespace game::character::stats
