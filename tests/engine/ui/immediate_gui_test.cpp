/*
 * Runs the OnGui hooks of components with no window or renderer behind them. Each test makes an
 * ImmediateGui on the fixture's world and steps frames, then reads the component's counters and
 * the caught log lines.
 */
#include "engine/ui/immediate_gui.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using UiImmediate = UiFixture;

struct Tools final : Component {
    int Shown = 0;
    int Selected = 1;
    std::string Name = "旧码头";
    void OnGui() override {
        if (gui::BeginWindow("Tools", {10, 10, 300, 300})) {
            gui::Label("标签", {1, 1, 1, 1}, 30);
            gui::TextField("name", Name);
            const std::string items[] = {"a", "b", "c"};
            gui::List("list", Selected, items);
            gui::SelectionGrid("grid", Selected, items, 2);
            gui::BeginScrollView("scroll", {200, 100});
            gui::Button("inside");
            gui::EndScrollView();
        }
        // Stands outside the `if`, so every BeginWindow gets its EndWindow even when it returns
        // false.
        gui::EndWindow();
        gui::Box({0, 0, 10, 10}, {1, 0, 0, 1});
        // Counted last, so only a hook that got through all its calls adds to it.
        ++Shown;
    }
};

TEST_F(UiImmediate, HooksRunHeadlessEveryFrameAlsoAtTimeScaleZero) {
    ImmediateGui gui(world, nullptr, nullptr, false);
    auto& tools = world.CreateObject("Tools").Add<Tools>();
    Time::SetTimeScale(0);
    for (int i = 0; i < 3; ++i) Frame();
    Time::SetTimeScale(1);
    EXPECT_EQ(tools.Shown, 3);
    EXPECT_EQ(gui.Frames(), 3);
    EXPECT_EQ(tools.Name, "旧码头");
    EXPECT_FALSE(gui.WantsKeyboard());
    EXPECT_TRUE(lines.empty());
}

// Throws with its window still open, which leaves the GUI to close it before another hook can
// draw.
struct Broken final : Component {
    void OnGui() override {
        gui::BeginWindow("Broken", {0, 0, 100, 100});
        throw Error("broken developer window");
    }
};

TEST_F(UiImmediate, AHookThatThrowsInsideAWindowCostsOnlyLogLines) {
    ImmediateGui gui(world, nullptr, nullptr, false);
    world.CreateObject("Broken").Add<Broken>();
    auto& tools = world.CreateObject("Tools").Add<Tools>();
    for (int i = 0; i < 2; ++i) Frame();
    // Repeated messages may be held back as folded, so they are flushed before `lines` is read.
    log::FlushFolded();
    EXPECT_EQ(tools.Shown, 2);
    EXPECT_EQ(gui.Frames(), 2);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("broken developer window"), std::string::npos);
}

}  // namespace
}  // namespace engine::testing
