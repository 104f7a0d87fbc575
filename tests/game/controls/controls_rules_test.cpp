// Rules of the controls that need no running game: easing, angles, files, the editor's number
// parsing, the debug ring, the stopwatches, the smoothing filters, the pads' maths and the touch
// layout file.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "content/controls/touch_layout.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "game/controls/input/input_filter.h"
#include "game/controls/utils/camera_math.h"
#include "game/controls/utils/file_io.h"
#include "game/controls/utils/gui_utils.h"
#include "game/controls/utils/interpolation.h"
#include "game/controls/utils/profiler.h"
#include "game/controls/utils/ring_primitive.h"
#include "game/controls/widgets/joy_pad.h"
#include "game/controls/widgets/pad_motion.h"

namespace {
using engine::Vec2;
using engine::Vec3;
using namespace game::controls;

// LerpS3 runs backwards: it gives the end value 10 at 0 and the start value 0 at 1, so it cannot
// be swapped for another curve without reversing the motion.
TEST(ControlsUtils, EasingCurves) {
    struct Case {
        float got, want;
    } cases[] = {
        {Interpolation::Lerp(0, 10, 0.25f), 2.5f},
        {Interpolation::LerpS(0.0f, 10.0f, 0.5f), 5},
        {Interpolation::LerpS2(0.0f, 10.0f, 0.5f), 6.25f},
        {Interpolation::LerpS2(0.0f, 10.0f, 1.0f), 10},
        {Interpolation::LerpS3(0, 10, 0), 10},
        {Interpolation::LerpS3(0, 10, 1), 0},
        {Interpolation::Lerp(0, 10, 2), 20},  // not clamped
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.got, c.want);
    EXPECT_EQ(Interpolation::LerpS(Vec2(0), Vec2(10, 20), 0.5f), Vec2(5, 10));
}

TEST(ControlsUtils, SphericalAnglesRoundTrip) {
    // Both angles start at 1, so the zeros expected below can only come from ToSpherical writing
    // them. Yaw grows from +Z toward +X: (0, 0, 1) gives 0 and (1, 0, 0) gives pi / 2.
    float yaw = 1, pitch = 1;
    Math::ToSpherical(Vec3(0, 0, 1), yaw, pitch);
    EXPECT_FLOAT_EQ(yaw, 0);
    EXPECT_FLOAT_EQ(pitch, 0);
    Math::ToSpherical(Vec3(1, 0, 0), yaw, pitch);
    EXPECT_FLOAT_EQ(yaw, std::numbers::pi_v<float> / 2);
    // The directions have unit length because two angles carry no length, so ToCartesian could not
    // give back a longer vector.
    for (Vec3 dir : {Vec3(1, 0, 0), glm::normalize(Vec3(0.3f, -0.5f, -0.8f)), glm::normalize(Vec3(-1, 2, 0.5f))}) {
        Math::ToSpherical(dir, yaw, pitch);
        Vec3 back;
        Math::ToCartesian(yaw, pitch, back);
        EXPECT_NEAR(glm::length(back - dir), 0, 1e-5f);
    }
    // A vertical vector has no horizontal part to normalise, so the answer is zero rather than
    // NaN. For (3, 7, 4) the y is dropped, (3, 4) has length 5, and the result is (0.6, 0, 0.8).
    EXPECT_EQ(Math::VectorXZ(Vec3(0, 5, 0)), Vec3(0));
    EXPECT_NEAR(glm::length(Math::VectorXZ(Vec3(3, 7, 4)) - Vec3(0.6f, 0, 0.8f)), 0, 1e-6f);
}

TEST(ControlsUtils, FilesAnswerNothingForMissingOnesAndRefuseOverwritesUnlessAsked) {
    // The process id keeps test processes that run side by side out of each other's folder, and
    // the removal clears what an earlier run under the same id may have left.
    const auto dir = std::filesystem::temp_directory_path() / ("kestrel-controls-io-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "sub");
    const std::string a = (dir / "a.JSON").string(), b = (dir / "sub/b.json").string();
    EXPECT_FALSE(IO::ReadTextFile(a).has_value()) << "missing is not empty";
    IO::WriteTextFile(a, "");
    ASSERT_TRUE(IO::ReadTextFile(a).has_value());
    EXPECT_EQ(*IO::ReadTextFile(a), "");
    IO::WriteTextFile(b, "old");
    // The source is empty and the target holds "old", so the next read shows that a refused copy
    // leaves its target alone.
    EXPECT_FALSE(IO::CopyFile(a, b, false));
    EXPECT_EQ(*IO::ReadTextFile(b), "old");
    EXPECT_TRUE(IO::CopyFile(a, b, true));
    EXPECT_FALSE(IO::CopyFile((dir / "none").string(), b, true));
    // The new name is given without a path and the file stays in its folder: sub/b.json becomes
    // sub/c.json.
    IO::RenameFile(b, "c.json");
    EXPECT_TRUE(IO::FileExists((dir / "sub/c.json").string()));
    IO::CopyDirs(dir.string(), (dir.string() + "-copy"));
    EXPECT_TRUE(IO::FileExists(dir.string() + "-copy/sub/c.json"));
    // The extension keeps its dot and comes back in lower case. The next check needs backslashes
    // to split a path even where the system's own separator is the slash.
    EXPECT_EQ(IO::GetExtension(a), ".json");
    EXPECT_EQ(IO::GetFileNameWithoutExtension("x\\y\\z.txt"), "z");
    EXPECT_TRUE(IO::DeleteFile(a));
    EXPECT_FALSE(IO::DeleteFile(a));
    IO::DeleteDir(dir.string());
    IO::DeleteDir(dir.string() + "-copy");
    EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST(ControlsUtils, VectorFieldsStopParsingAtTheFirstNonNumber) {
    struct Case {
        std::vector<std::string> texts;
        Vec3 want;
        bool changed;
    } cases[] = {
        {{"1", "x", "3"}, {1, 7, 8}, true},
        {{"5", "7", "8"}, {5, 7, 8}, false},
        {{"", "1", "1"}, {5, 7, 8}, false},
        {{"-2.5", "0", "1e1"}, {-2.5f, 0, 10}, true},
    };
    for (const Case& c : cases) {
        // The array is both input and output. With "1", "x", "3" it starts as 0, 7, 8: the parser
        // writes 1, stops at "x" and never uses "3", so y and z keep their old values.
        float v[3] = {c.texts[0] == "1" ? 0.0f : 5.0f, 7, 8};
        // The result tells whether a value changed, not whether the texts were valid: "5", "7",
        // "8" parse completely yet give false, because v already holds them.
        EXPECT_EQ(GUIUtils::ParseComponents(c.texts, v), c.changed) << c.texts[1];
        EXPECT_EQ(Vec3(v[0], v[1], v[2]), c.want) << c.texts[1];
    }
}

TEST(ControlsUtils, RingBandClampsAndClosesOnItself) {
    engine::MeshData mesh;
    RingPrimitive::GenerateGeometry(mesh, 2, 1, 0.5f, 1);  // segments clamp to 3
    // Three segments with an outer and an inner vertex each give 6 positions, and two triangles
    // per segment give 3 × 2 × 3 = 18 indices. There are no extra seam vertices, so the last
    // segment has to reuse the first pair.
    ASSERT_EQ(mesh.Positions.size(), 6u);
    EXPECT_EQ(mesh.Indices.size(), 18u);
    EXPECT_NEAR(glm::length(mesh.Positions[0] - Vec3(0, 0, 1)), 0, 1e-6f);
    EXPECT_NEAR(glm::length(mesh.Positions[1] - Vec3(0, 0, 0.5f)), 0, 1e-6f);
    for (auto i : mesh.Indices) EXPECT_LT(i, 6u);
    // The same mesh goes in again, and 200 positions show that its old contents are replaced, not
    // extended. The upper limits are 100 segments and a radius of 100.
    RingPrimitive::GenerateGeometry(mesh, 500, 500, 1, 1000);
    EXPECT_EQ(mesh.Positions.size(), 200u);
    EXPECT_FLOAT_EQ(mesh.Positions[0].z, 100);
}

TEST(ControlsUtils, StopwatchLinesAndUnknownKeys) {
    EXPECT_THROW(Profiler::Stop("never started"), engine::Error);
    Profiler::Start("mode");
    Profiler::Stop("mode");
    const auto lines = Profiler::GetResults();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.front().starts_with("mode ")) << lines.front();
    EXPECT_NE(lines.front().find(" [ms] | "), std::string::npos);
    EXPECT_TRUE(lines.front().ends_with(" [us]"));
}

TEST(ControlsFilter, NineNewestSamplesWeightedNewestFirst) {
    InputFilter pad(10, 0.6f);
    for (int i = 0; i < 12; ++i) pad.AddSample(1, 0);
    EXPECT_FLOAT_EQ(pad.GetValue().x, 1);
    // Released: the k-th zero frame keeps the weights of the ones still inside the window.
    float sum = 0;
    // The weights of a full window, 1 + 0.6 + 0.36 and so on, add up to about 2.475. After one
    // zero frame the newest weight no longer counts, leaving 1.475 / 2.475, about 0.596; after
    // nine nothing is left.
    for (int i = 0; i < 9; ++i) sum += std::pow(0.6f, static_cast<float>(i));
    for (int k = 1; k <= 9; ++k) {
        pad.AddSample(0, 0);
        float ones = 0;
        for (int i = k; i < 9; ++i) ones += std::pow(0.6f, static_cast<float>(i));
        EXPECT_NEAR(pad.GetValue().x, ones / sum, 1e-6f) << k;
    }
    // GetValue still returns what the last AddSample computed, here 0 after nine zero frames,
    // although the samples now hold 3.
    pad.Reset(3, 3);
    EXPECT_EQ(pad.GetValue(), Vec2(0)) << "reset refills the samples only";
    EXPECT_EQ(pad.GetSamples().back(), Vec2(3));
    PositionFilter position(3, 0.5f);
    position.AddSample(Vec3(3, 0, 0));
    position.AddSample(Vec3(0, 0, 0));
    EXPECT_NEAR(position.GetValue().x, 1, 1e-6f) << "two weighted samples: (0 + 0.5 × 3) / 1.5";
}

// Inside limit × range the result is 0, and the rest is stretched to start from 0: 60 with a dead
// zone of 50 gives (60 - 50) / (100 - 50) × 100 = 20. A limit of 1 or a range of 0 would leave
// nothing to divide by, so both give 0, as does a negative limit.
TEST(ControlsWidgets, TwoSidedClampIsADeadZoneStretchedToTheRange) {
    struct Case {
        float value, range, limit, want;
    } cases[] = {{60, 100, 0.5f, 20}, {-120, 100, 0.5f, -100}, {40, 100, 0.5f, 0}, {70, 100, 1, 0},
                 {70, 0, 0.2f, 0},    {70, 100, -0.1f, 0},     {-30, 100, 0, -30}, {250, 100, 0, 100}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(JoyPad::ClampTwoSided(c.value, c.range, c.limit), c.want) << c.value << " " << c.limit;
}

TEST(ControlsWidgets, PadMotionByStyle) {
    Vec3 down(0);
    // Swipe: a unit step, and nothing for a resting finger.
    EXPECT_EQ(PadMotion(2, Vec3(30, 40, 0), down, Vec3(0), 1000), Vec3(0.6f, 0.8f, 0));
    EXPECT_EQ(PadMotion(2, Vec3(30, 40, 0), down, Vec3(30, 40, 0), 1000), Vec3(0));
    // Look: pixels over the larger screen side.
    EXPECT_EQ(PadMotion(3, Vec3(20, 0, 0), down, Vec3(0), 1280), Vec3(20.0f / 1280, 0, 0));
    EXPECT_EQ(down, Vec3(0)) << "the press point follows the previous frame";
    // Absolute and Relative: the direction from the press point.
    down = Vec3(10, 10, 0);
    // The finger is 50 above the press point, hence (0, 1). Measured from the previous position at
    // the origin, the direction would lean to the right.
    EXPECT_EQ(PadMotion(0, Vec3(10, 60, 0), down, Vec3(0), 1280), Vec3(0, 1, 0));
}

TEST(ControlsLayout, AFaultyFileIsLoggedWithItsNameAndTheDefaultsStay) {
    std::vector<std::string> errors;
    const int listener = engine::log::AddListener([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error) errors.emplace_back(line);
    });
    const content::TouchLayout defaults = content::DefaultTouchLayout();
    // A complete file that moves the stick.
    std::string good = "{";
    // Building the text from the defaults keeps it complete when a control is added to them.
    for (const auto& [name, p] : defaults.Controls) {
        const Vec2 offset = name == "Stick" ? Vec2(300, 300) : p.Offset;
        good += "\"" + name + "\": {\"anchor\": [" + std::to_string(p.Anchor.x) + ", " + std::to_string(p.Anchor.y) +
                "], \"offset\": [" + std::to_string(offset.x) + ", " + std::to_string(offset.y) +
                "], \"diameter\": " + std::to_string(p.Diameter) + "},";
    }
    // The comma after the last entry becomes the closing brace, which keeps the JSON valid.
    good.back() = '}';
    EXPECT_EQ(content::ParseTouchLayout(good, "good.json").At("Stick").Offset, Vec2(300, 300));
    EXPECT_TRUE(errors.empty());

    std::string noFire = good;
    noFire.replace(noFire.find("\"Fire\""), 6, "\"Fyre\"");
    std::string badDiameter = good;
    // The minus lands directly before the first diameter's number, so the text still parses as
    // JSON and fails on the value alone.
    badDiameter.replace(badDiameter.find("\"diameter\": "), 12, "\"diameter\": -");
    const struct {
        std::string text, says;
    } faults[] = {{"{\"Stick\": ", "line"}, {"[1, 2]", "object"}, {noFire, "Fire"}, {badDiameter, "diameter"}};
    for (const auto& fault : faults) {
        errors.clear();
        const content::TouchLayout read = content::ParseTouchLayout(fault.text, "touch_layout.json");
        // Two of the faulty texts also move the stick to (300, 300), so finding the default offset
        // shows that a file is taken whole or not at all.
        EXPECT_EQ(read.At("Stick").Offset, defaults.At("Stick").Offset) << fault.says;
        EXPECT_EQ(read.Controls.size(), defaults.Controls.size());
        ASSERT_EQ(errors.size(), 1u) << fault.says;
        EXPECT_NE(errors[0].find("touch_layout.json"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(fault.says), std::string::npos) << errors[0];
    }
    engine::log::RemoveListener(listener);
}

}  // namespace
