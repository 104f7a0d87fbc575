/*
 * Loads icon sheets from disk into a sprite library and checks both outcomes: a real baked sheet
 * yields named white sprites at the requested scale, and an absent or damaged one adds nothing.
 */
#include "engine/ui/draw/icon_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ui/draw/sprite.h"

namespace {

// Starts from the running program's own path, so the working directory does not matter. The /proc
// link exists on Linux; elsewhere read_symlink throws.
std::filesystem::path Baked(const char* name) {
    auto program = std::filesystem::read_symlink("/proc/self/exe");
    return program.parent_path() / ".." / "resources" / "Icons" / name;
}

}  // namespace

TEST(UiIconSheet, BakedWidgetIconsBecomeWhiteSpritesByName) {
    if (!std::filesystem::exists(Baked("widgets.png"))) GTEST_SKIP() << "the icon sheets are not baked in this build";
    engine::SpriteLibrary library;
    EXPECT_EQ(engine::LoadIconSheet(library, Baked("widgets.png").string(), 2), 14);
    auto check = library.Find("check-circle-fill");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->Width, 64);
    EXPECT_FLOAT_EQ(check->PixelsPerUnit, 2);
    // Drawn white on clear, so an Image tints it: the middle row has opaque white and clear texels.
    int opaque = 0, clear = 0;
    for (int x = 0; x < check->Width; ++x) {
        // Four bytes per texel, row 32 of the icon: x = 0 starts at byte 32 * 64 * 4 = 8192.
        // Texels with alpha from 20 to 200 are soft edges and count for neither side.
        const std::uint8_t* p = &check->Rgba[static_cast<std::size_t>((32 * check->Width + x) * 4)];
        opaque += p[3] > 200 && p[0] > 200 && p[1] > 200 && p[2] > 200;
        clear += p[3] < 20;
    }
    EXPECT_GT(opaque, 10);
    EXPECT_GT(clear, 2);
    EXPECT_NE(library.Find("caret-right-fill"), nullptr);
}

TEST(UiIconSheet, AMissingOrBrokenSheetAddsNothing) {
    const auto folder = std::filesystem::temp_directory_path() / "kestrel-icon-sheet-test";
    std::filesystem::create_directories(folder);
    // Each temporary stream closes at the end of its statement, so the bytes are on disk before
    // the loader looks.
    std::ofstream(folder / "broken.json") << "{\"icons\": ";
    std::ofstream(folder / "broken.png") << "not a picture";
    engine::SpriteLibrary library;
    EXPECT_EQ(engine::LoadIconSheet(library, (folder / "absent.png").string()), 0);
    EXPECT_EQ(engine::LoadIconSheet(library, (folder / "broken.png").string()), 0);
    std::filesystem::remove_all(folder);
}
