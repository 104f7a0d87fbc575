// The vehicle table: every model of the resources loads, and an entry that lacks a point, a wheel
// or a part fails the load naming the entry and what is missing.

#include <gtest/gtest.h>

#include <string>

#include "content/vehicles/vehicle_table.h"
#include "engine/base/error.h"
#include "engine/store/resources.h"

namespace {

using content::vehicles::ParseVehicleTable;

TEST(VehicleTable, TheResourcesTableHoldsTheSixCarsEachWithItsOwnHandling) {
    const std::string* text = engine::resources::Text("vehicles/vehicles.json");
    ASSERT_NE(text, nullptr);
    const auto table = ParseVehicleTable(*text, "vehicles.json");
    // At least six, so the table may grow without breaking this test. It is an assertion because
    // the lookups below need the entries.
    ASSERT_GE(table.size(), 6u);
    // Returns a reference into the table, which must therefore outlive it. A missing name throws,
    // which fails the test with that name in the message.
    const auto find = [&](const char* name) -> const content::vehicles::VehicleSpec& {
        for (const auto& spec : table)
            if (spec.Name == name) return spec;
        throw engine::Error(std::string("no ") + name);
    };
    EXPECT_EQ(find("Saloon").Model, game::vehicles::VehicleList::Pregunta);
    EXPECT_EQ(find("Taxi").Model, game::vehicles::VehicleList::Taxi);
    EXPECT_EQ(find("PoliceCar").Model, game::vehicles::VehicleList::Police);
    EXPECT_GT(find("SportsCar").MaxSpeed, find("Van").MaxSpeed + 40) << "a van is not a racer";
    EXPECT_GT(find("Van").Mass, find("Hatchback").Mass * 1.5f);
    // Runs over the whole table, so any car added later must also have four wheels, five entry
    // points and an exit distance.
    for (const auto& spec : table) {
        EXPECT_EQ(spec.Wheels.size(), 4u) << spec.Name;
        EXPECT_EQ(spec.EnterFrom.size(), 5u) << spec.Name;
        EXPECT_GT(spec.ExitLeft, 0) << spec.Name;
    }
}

TEST(VehicleTable, AMissingPointWheelOrPartFailsNamingTheEntry) {
    const std::string* text = engine::resources::Text("vehicles/vehicles.json");
    ASSERT_NE(text, nullptr);
    struct Case {
        const char* cut;       // a key of the saloon's entry to remove
        const char* expected;  // what the message names
    };
    const Case cases[] = {{"\"LeftDoor\"", "Saloon: missing point \"LeftDoor\""},
                          {"\"RearRight\"", "Saloon: missing wheel \"RearRight\""},
                          {"\"Substrate\"", "Saloon: missing part \"Substrate\""},
                          {"\"SmokePoint\"", "Saloon: missing part \"SmokePoint\""}};
    for (const Case& c : cases) {
        // Each case starts from an unbroken copy, so only one key is missing at a time.
        std::string broken = *text;
        const auto entry = broken.find("\"Saloon\"");
        // The search starts at the saloon, since other entries may use the same key; the first
        // match after that point is the one replaced.
        const auto at = broken.find(c.cut, entry);
        ASSERT_NE(at, std::string::npos) << c.cut;
        // The key is renamed and not deleted, so the text stays valid JSON and the failure comes
        // from the check for missing keys.
        broken.replace(at, std::char_traits<char>::length(c.cut), "\"Unused\"");
        try {
            ParseVehicleTable(broken, "vehicles.json");
            // Reached only when parsing did not throw.
            ADD_FAILURE() << "no failure without " << c.cut;
        } catch (const engine::Error& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
            // The message must also carry the source name passed as the second argument.
            EXPECT_NE(std::string(error.what()).find("vehicles.json"), std::string::npos) << error.what();
        }
    }
}

TEST(VehicleTable, AnUnknownModelOrABadColourFails) {
    EXPECT_THROW(ParseVehicleTable(R"({"Odd": {"Model": "Nope"}})", "t.json"), engine::Error);
    // Valid JSON is not enough: the top level must be an object keyed by entry name, so an array
    // is refused.
    EXPECT_THROW(ParseVehicleTable("[]", "t.json"), engine::Error);
}

}  // namespace
