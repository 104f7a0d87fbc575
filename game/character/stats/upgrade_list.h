#pragma once
// The upgrade table: one row (StatsMas) per upgradeable stat with its value at each level 0 to 5,
// read from resources/character/upgrades.json. A level outside the row reads its nearest end.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/character/stats/stats_list.h"
#include "game/core/objects/list_asset.h"

namespace game::character::stats {

struct StatsMas {
    /// Levels run from 0 to this; a row holds one value per level.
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

    /// The table of the game's resources. A missing or faulty file is logged, naming file, entry
    /// and field, and the game goes on with every stat held at its first level's value.
    static UpgradeList Load();
    /// Reads a table from JSON text; throws engine::Error naming `place`, the entry and the field.
    static UpgradeList Parse(const std::string& text, const std::string& place);
    /// Every stat at its first level's value for all levels.
    static UpgradeList Defaults();
};

}  // namespace game::character::stats
