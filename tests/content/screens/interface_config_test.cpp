// The interface's tunables: the shipped file reads, and a bad one names where it is wrong.

#include <gtest/gtest.h>

#include <string>

#include "content/screens/interface_config.h"
#include "engine/store/resources.h"

namespace {
using content::screens::ParseInterfaceConfig;

TEST(InterfaceConfig, TheShippedFileReadsWithTheQuestSearchesKind) {
    const std::string* text = engine::resources::Text("Config/Interface.json");
    // The lookup gives a pointer, checked before the parser is handed what it points to.
    ASSERT_NE(text, nullptr);
    const auto config = ParseInterfaceConfig(*text, "Config/Interface.json");
    EXPECT_EQ(config.MaxMessageCount, 4);
    // Reading Marks[0] of an empty list would be undefined, so this check has to stop the test.
    ASSERT_FALSE(config.Marks.empty());
    // The entry is found by position, so the "Kill" mark has to stay first in the shipped file.
    EXPECT_EQ(config.Marks[0].Type, "Kill");
    EXPECT_TRUE(config.Marks[0].Crosshair);
}

TEST(InterfaceConfig, ABadEntryNamesFileEntryAndField) {
    const struct {
        const char* Text;
        const char* Expected;
    } cases[] = {
        {R"({"log": {"MaxMessageCount": 1}})", "test.json: log: \"MaxMessageCount\""},
        {R"({"marks": [{"markType": "Kill", "icon": "bullseye", "color": "red"}]})", "marks[0]: \"color\""},
        {R"({"marks": [{"markType": "Kill", "icon": "x", "color": "#FFFFFF", "offset": [1]}]})", "\"offset\""},
        {R"({"marks": [{"icon": "x", "color": "#FFFFFF"}]})", "marks[0]: \"markType\""},
    };
    for (const auto& entry : cases) {
        try {
            ParseInterfaceConfig(entry.Text, "test.json");
            ADD_FAILURE() << entry.Text << " was taken";
        } catch (const std::exception& error) {
            // Only a fragment is looked for: the place and the field must be named, as in marks[0]
            // and "color", while the rest of the wording may change. A message that lacks the
            // fragment is printed whole.
            EXPECT_NE(std::string(error.what()).find(entry.Expected), std::string::npos) << error.what();
        }
    }
}

}  // namespace
