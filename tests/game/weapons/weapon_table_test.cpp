// The weapon table: the game's own loads whole and spans every class, ammunition kind and animation
// family; a faulty entry is left out with an error naming the file, the entry and the field.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/base/log.h"
#include "game/weapons/core/weapon_table.h"

namespace {

using game::weapons::WeaponEntry;
using game::weapons::WeaponKind;
using game::weapons::WeaponTable;

// The values go into sets as plain ints, so each size below counts distinct values. Two entries
// for one model would leave Entries at 26 but models at 25.
TEST(WeaponTable, TheGamesTableHoldsAll26ModelsAndUsesEveryKindOnce) {
    const WeaponTable& table = WeaponTable::Game();
    // The text after << is evaluated on failure alone, when Errors has a front element to show.
    ASSERT_TRUE(table.Errors.empty()) << table.Errors.front();
    ASSERT_EQ(table.Entries.size(), 26u);
    std::set<int> models, classes, ammo, ranged, melee, kinds, projectiles;
    std::set<std::string> names;
    for (const WeaponEntry& w : table.Entries) {
        models.insert(static_cast<int>(w.Model));
        names.insert(w.Name);
        classes.insert(static_cast<int>(w.Class));
        kinds.insert(static_cast<int>(w.Kind));
        // Ranged and melee families are counted apart, so a family number used on both sides
        // counts once in each set.
        if (w.IsRanged()) {
            ammo.insert(static_cast<int>(w.Ammo));
            ranged.insert(w.Family);
            // None is left out here, so the 3 expected below are real projectile kinds.
            if (w.Projectile != game::weapons::ProjectileKind::None) projectiles.insert(static_cast<int>(w.Projectile));
            // Support is optional and is tested before it is read. An entry without one passes,
            // and so does a hand exactly level with the muzzle.
            EXPECT_FALSE(w.Support && w.Support->z > w.Muzzle.z) << w.ModelName << ": the left hand beyond the muzzle";
        } else {
            melee.insert(w.Family);
            EXPECT_FALSE(w.Moves.empty()) << w.ModelName;
        }
    }
    EXPECT_EQ(models.size(), 26u) << "one entry per model 0 to 25";
    EXPECT_EQ(names.size(), 26u) << "every weapon its own name";
    EXPECT_EQ(classes.size(), 7u) << "the bare hands' None and the six classes";
    EXPECT_EQ(ammo.size(), 10u);
    EXPECT_EQ(ranged.size(), 10u);
    EXPECT_EQ(melee.size(), 4u);
    EXPECT_EQ(kinds.size(), 6u);
    EXPECT_EQ(projectiles.size(), 3u);
}

TEST(WeaponTable, AFaultyEntryIsLeftOutNamingItsEntryAndField) {
    engine::log::SetConsole(false);
    // This entry has to stay valid: it comes first in each list below, and the last case repeats
    // it to provoke the duplicate model error.
    const std::string good =
        R"({"model": "Glock", "name": "P", "kind": "Ranged", "class": "Pistol", "ammo": "mm9", "family": "Pistol",
            "damage": 10, "attackDelay": 0.2, "muzzle": [0, 0, 0.2]})";
    // Expected is a fragment that must occur somewhere in the error, not the whole message.
    struct Case {
        const char* What;
        std::string Entry;
        const char* Expected;
    };
    // Each row is built to yield exactly one error, so a new row should break one thing and keep
    // the rest acceptable. The unknown kind row shows that a bad kind is reported alone, although
    // ammo, family and muzzle are absent too.
    const Case cases[] = {
        {"unknown kind", R"({"model": "Uzi", "name": "U", "kind": "Laser", "class": "SMG"})",
         "\"Uzi\": kind: unknown \"Laser\""},
        {"missing muzzle",
         R"({"model": "Uzi", "name": "U", "kind": "Ranged", "class": "SMG", "ammo": "mm9", "family": "Pistol",
             "damage": 5})",
         "\"Uzi\": muzzle: is missing"},
        {"negative number",
         R"({"model": "Uzi", "name": "U", "kind": "Ranged", "class": "SMG", "ammo": "mm9", "family": "Pistol",
             "damage": -5, "muzzle": [0, 0, 0.3]})",
         "\"Uzi\": damage: must not be negative"},
        {"zero delay",
         R"({"model": "Uzi", "name": "U", "kind": "Ranged", "class": "SMG", "ammo": "mm9", "family": "Pistol",
             "attackDelay": 0, "muzzle": [0, 0, 0.3]})",
         "\"Uzi\": attackDelay: must be above 0"},
        {"text for a number",
         R"({"model": "Uzi", "name": "U", "kind": "Ranged", "class": "SMG", "ammo": "mm9", "family": "Pistol",
             "magazine": "lots", "muzzle": [0, 0, 0.3]})",
         "\"Uzi\": magazine: expected a number"},
        {"half a cartridge",
         R"({"model": "Uzi", "name": "U", "kind": "Ranged", "class": "SMG", "ammo": "mm9", "family": "Pistol",
             "magazine": 2.5, "muzzle": [0, 0, 0.3]})",
         "\"Uzi\": magazine: expected a whole number"},
        {"bad muzzle", R"({"model": "Uzi", "name": "U", "kind": "Ranged", "class": "SMG", "ammo": "mm9",
             "family": "Pistol", "muzzle": [0, "up", 0.3]})",
         "\"Uzi\": muzzle[1]: expected a number"},
        {"unknown move", R"({"model": "Bat", "name": "B", "kind": "Melee", "class": "Melee", "family": "DoubleHand",
             "moves": [{"move": "Uppercut"}]})",
         "\"Bat\": moves[0].move: unknown \"Uppercut\""},
        {"unknown model", R"({"model": "Cannon", "name": "C", "kind": "Melee"})", "model: unknown \"Cannon\""},
        {"a second entry of a model", good, "\"Glock\": model: has an entry already"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The good entry takes index 0 and the faulty one index 1, which is why the error must
        // contain "weapons.json: [1]". The second argument is the name that errors quote.
        const WeaponTable table = WeaponTable::Parse("[" + good + "," + c.Entry + "]", "weapons.json");
        ASSERT_EQ(table.Entries.size(), 1u) << "the good entry still loads";
        EXPECT_EQ(table.Entries[0].ModelName, "Glock");
        ASSERT_EQ(table.Errors.size(), 1u);
        EXPECT_NE(table.Errors[0].find("weapons.json: [1]"), std::string::npos) << table.Errors[0];
        EXPECT_NE(table.Errors[0].find(c.Expected), std::string::npos) << table.Errors[0];
    }
    // Valid JSON that is an object instead of a list gives one error for the whole text.
    EXPECT_EQ(WeaponTable::Parse("{}", "weapons.json").Errors.size(), 1u) << "not a list";
    engine::log::SetConsole(true);
}

}  // namespace
