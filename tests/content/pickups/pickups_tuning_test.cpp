// The pickups' tuning file: read over the defaults, and a fault named by file, entry and field.

#include <gtest/gtest.h>

#include <string>

#include "content/pickups/pickups_tuning.h"
#include "engine/base/error.h"

namespace {
using content::pickups::ParsePickupsTuning;

TEST(PickupsTuning, ReadsOverTheDefaults) {
    const auto tuning = ParsePickupsTuning(
        R"({"Drops": {"CustomMoney": 2500}, "Collections": {"ItemsPerCollection": 3}, "Balloon": {"Lift": 9}})",
        "pickups.json");
    EXPECT_EQ(tuning.CustomMoney, 2500);
    // Energy is not in the text, so it keeps its default even though its entry's neighbours are
    // absent or changed.
    EXPECT_FLOAT_EQ(tuning.Energy, 35);
    EXPECT_EQ(tuning.ItemsPerCollection, 3);
    // The "Balloon" entry fills Bands[2]. Giving Lift alone leaves Low of the same band at its
    // default 15, so values are merged field by field.
    EXPECT_FLOAT_EQ(tuning.Bands[2].Lift, 9);
    EXPECT_FLOAT_EQ(tuning.Bands[2].Low, 15);
}

TEST(PickupsTuning, AFaultNamesFileEntryAndField) {
    // Each text holds one fault of a different kind: a wrong type, a fraction where a whole number
    // belongs, a limit set by another field (High 20 under Low 40), and a number in place of an
    // object.
    const struct {
        const char* Text;
        const char* Message;
    } cases[] = {
        {R"({"Drops": {"Energy": "lots"}})", R"(pickups.json: Drops: "Energy" must be a number)"},
        {R"({"Collections": {"ItemsPerCollection": 2.5}})",
         R"(pickups.json: Collections: "ItemsPerCollection" must be a whole number)"},
        {R"({"Mask": {"Low": 40, "High": 20}})", R"(pickups.json: Mask: "High" must be at least 40.000000)"},
        {R"({"Supplies": 60})", R"(pickups.json: Supplies: "Supplies" must be an object)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        try {
            ParsePickupsTuning(c.Text, "pickups.json");
            ADD_FAILURE() << "accepted";
        } catch (const engine::Error& error) {
            // The whole message is compared, so a change of wording in the parser has to be made
            // here as well.
            EXPECT_EQ(std::string(error.what()), c.Message);
        }
    }
}

}  // namespace
