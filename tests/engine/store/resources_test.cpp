/*
 * Tests looking up files under a resource root, reading them as cached text or raw bytes, and
 * loading JSON ones into a described struct. The fixture writes a small tree into a temporary
 * folder and points the root at it, so each test sees the same files.
 */
#include "engine/store/resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/store/json_resource.h"
#include "store_test_support.h"

namespace storetest::res {
// The defaults matter: the test's JSON gives only Speed, so Count must still be 2 after loading.
struct Tuning {
    float Speed = 1;
    int Count = 2;
};
// Boost.Describe needs this in the struct's own namespace; it supplies the member names that the
// JSON is matched against.
BOOST_DESCRIBE_STRUCT(Tuning, (), (Speed, Count))
}  // namespace storetest::res

namespace {

namespace resources = engine::resources;

class StoreResources : public testing::Test {
protected:
    void SetUp() override {
        // The root is shared by the whole process, so it is remembered here and put back in
        // TearDown for the tests that follow.
        previous = resources::Root();
        Write("Config/ThirdPersonConfig.json", R"({"Speed":3.5})");
        Write("Tables/Notes.txt", "hello");
        Write("Tables/Bad.json", R"({"Count":"many"})");
        // The length is given because the first byte is zero, which would otherwise end the string
        // at once.
        Write("Clips/beep.ogg", std::string("\0\1\2", 3));
        resources::SetRoot(folder.path);
    }
    void TearDown() override { resources::SetRoot(previous); }
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream(folder / path, std::ios::binary) << text;
    }

    storetest::TempFolder folder;
    std::filesystem::path previous;
};

TEST_F(StoreResources, FindsByPathWithOrWithoutTheExtension) {
    struct Case {
        const char* Path;
        std::initializer_list<std::string_view> Extensions;
        const char* Found;  // nullptr: none
    };
    // An extension is added only if the caller lists it: "Clips/beep" matches through ".ogg",
    // while "Config/ThirdPersonConfig" with an empty list finds nothing. Absolute paths must give
    // none even where the file exists.
    const Case cases[] = {
        {"Config/ThirdPersonConfig", {".json"}, "Config/ThirdPersonConfig.json"},
        {"Config/ThirdPersonConfig.json", {}, "Config/ThirdPersonConfig.json"},
        {"Clips/beep", {".wav", ".ogg"}, "Clips/beep.ogg"},
        {"Config/ThirdPersonConfig", {}, nullptr},
        {"Config", {}, nullptr},  // a folder is not a resource
        {"Missing", {".json"}, nullptr},
        {"../outside", {}, nullptr},
        {"/etc/passwd", {}, nullptr},
        {"", {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        auto found = resources::Find(c.Path, c.Extensions);
        if (c.Found)
            EXPECT_EQ(found, folder / c.Found);
        else
            EXPECT_FALSE(found);
    }
}

TEST_F(StoreResources, TextIsCachedAndMissingGivesNone) {
    const std::string* first = resources::Text("Config/ThirdPersonConfig");
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, R"({"Speed":3.5})");
    Write("Config/ThirdPersonConfig.json", "changed");
    // Compares pointers, not text: the same string must come back although the file on disk has
    // changed.
    EXPECT_EQ(resources::Text("Config/ThirdPersonConfig"), first);  // a look-up, not a read
    ASSERT_TRUE(resources::Text("Tables/Notes"));
    EXPECT_EQ(*resources::Text("Tables/Notes"), "hello");
    EXPECT_EQ(resources::Text("Missing"), nullptr);
    // Asked again because a repeated miss must give null just like the first.
    EXPECT_EQ(resources::Text("Missing"), nullptr);
    auto bytes = resources::Bytes("Clips/beep", {".ogg"});
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 3u);
    EXPECT_FALSE(resources::Bytes("Clips/none", {".ogg"}));
}

TEST_F(StoreResources, JsonResourcesReadIntoTypesAndNameTheFileOnFaults) {
    auto tuning = engine::json::LoadResource<storetest::res::Tuning>("Config/ThirdPersonConfig");
    ASSERT_TRUE(tuning);
    EXPECT_EQ(tuning->Speed, 3.5f);
    EXPECT_EQ(tuning->Count, 2);
    EXPECT_FALSE(engine::json::LoadResource<storetest::res::Tuning>("Missing"));
    try {
        engine::json::LoadResource<storetest::res::Tuning>("Tables/Bad");
        ADD_FAILURE() << "read without error";
    } catch (const engine::json::Error& e) {
        // The file is valid JSON, so the fault arises only when "many" is read into an int. The
        // message names the resource as it was asked for, without its extension, and then the
        // member.
        EXPECT_STREQ(e.what(), "resources/Tables/Bad: Count: expected a number, found a string");
    }
}

}  // namespace
