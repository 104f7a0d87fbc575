#pragma once
// The upgrade table: one row (StatsMas) per upgradeable stat with its value at each level 0 to 5,
// read from resources/character/upgrades.json, the only place the values live. A level outside the
// row reads its nearest end; a stat without a usable row reads as 0.

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/character/stats/stats_list.h"
#include "game/core/objects/list_asset.h"

namespace game::character::stats {

struct StatsMas {
    /// Levels run from 0 to this; a row holds one value per level (values past it are never stored).
    static constexpr int MaxLevel = 5;

    std::string name;
    StatsList stat = StatsList::none;
    std::vector<float> values = std::vector<float>(MaxLevel + 1, 0.0F);
    /// The current level, from the save.
    int SpentPoints = 0;
    /// Added by the equipped outfit; 0 when reset.
    float bonusvalue = 0;

    /// values[SpentPoints] + bonusvalue. A stored level outside the row (an edited or older save)
    /// reads the row's nearest end; the stored level is left as it is.
    float ActualValue() const;

    bool operator==(const StatsMas&) const = default;
};
BOOST_DESCRIBE_STRUCT(StatsMas, (), (name, stat, values))

class UpgradeList : public core::BaseListScriptable<StatsMas> {
public:
    static constexpr std::string_view ResourcePath = "character/upgrades.json";

    /// The first row of the stat, or nullptr.
    StatsMas* GetStatMas(StatsList stat);
    const StatsMas* GetStatMas(StatsList stat) const;
    void ResetBonusValues();

    /// The table of the game's resources (see Parse). A missing file is logged and every stat
    /// reads as 0.
    static UpgradeList Load();
    /// Reads a table from JSON text. A faulty row (an unknown or repeated stat, fewer than six
    /// values, a value that is not a number) is logged naming `place`, the entry and the field, and
    /// left out, so only its stat reads as 0; every stat without a row is logged too. Text that is
    /// not a list of rows is logged and gives an empty table. Never throws.
    static UpgradeList Parse(const std::string& text, const std::string& place);
};

}  // namespace game::character::stats
