/*
 * Checks the lookups between enumerators, values and names built on Boost.Describe, and the names
 * of types with and without their namespace.
 */
#include "engine/base/enum_names.h"

#include <gtest/gtest.h>

namespace storetest::names {
// SoundVolume = 7 leaves a gap, so position and value differ: SoundVolume is at index 2 and
// MusicVolume, at index 3, has the value 8.
enum class Setting { QualityLevel, FarClipPlane, SoundVolume = 7, MusicVolume };
BOOST_DESCRIBE_ENUM(Setting, QualityLevel, FarClipPlane, SoundVolume, MusicVolume)
struct ThirdPersonConfig {};
template <class T>
struct Box {};
}  // namespace storetest::names

using storetest::names::Setting;

TEST(StoreEnumNames, NamesAndValuesInDeclarationOrder) {
    constexpr auto& names = engine::EnumNames<Setting>();
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], "QualityLevel");
    EXPECT_EQ(names[3], "MusicVolume");
    EXPECT_EQ(engine::EnumValues<Setting>()[2], Setting::SoundVolume);
    static_assert(engine::EnumName(Setting::FarClipPlane) == "FarClipPlane");
}

TEST(StoreEnumNames, BothWaysAndUnknowns) {
    EXPECT_EQ(engine::EnumName(Setting::MusicVolume), "MusicVolume");
    EXPECT_EQ(engine::EnumFromName<Setting>("SoundVolume"), Setting::SoundVolume);
    // 3 is a valid index but the value of no enumerator, so the name is empty.
    EXPECT_EQ(engine::EnumName(static_cast<Setting>(3)), "");
    EXPECT_FALSE(engine::EnumFromName<Setting>("soundvolume"));
    EXPECT_FALSE(engine::EnumFromName<Setting>(""));
}

TEST(StoreEnumNames, ClassNames) {
    EXPECT_EQ(engine::ClassName<storetest::names::ThirdPersonConfig>(), "ThirdPersonConfig");
    EXPECT_EQ(engine::TypeName<storetest::names::ThirdPersonConfig>(), "storetest::names::ThirdPersonConfig");
    // The outer namespace is dropped, the argument's is kept.
    EXPECT_EQ(engine::ClassName<storetest::names::Box<storetest::names::ThirdPersonConfig>>(),
              "Box<storetest::names::ThirdPersonConfig>");
}
