/*
 * Drives bindings, a slider, a toggle and a button through the fixture's world, by direct setter
 * calls and by simulated fingers. Listeners append what they hear to a local vector, so each check
 * covers the order and number of notifications as well as the final state. Finger input takes
 * effect only through the Frame() call that follows it.
 */
#include "engine/ui/widgets/binding.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using UiWidget = UiFixture;

TEST_F(UiWidget, BindingsRunInOrderWithConstantsAndReachInactiveOwners) {
    auto& sleeper = world.CreateObject("Sleeper");
    sleeper.SetActive(false);
    auto& gone = world.CreateObject("Gone");
    std::vector<std::string> calls;
    Binding<int> binding;
    binding.Add(sleeper, [&](int v) { calls.push_back("first " + std::to_string(v)); });
    binding.AddConstant(sleeper, [&](std::string text) { calls.push_back(text); }, std::string("constant"));
    binding.Add(gone, [&](int) { calls.push_back("gone"); });
    binding.Add(sleeper, [&](int) -> void { throw Error("one bad action"); });
    binding.Add(sleeper, [&](int v) { calls.push_back("last " + std::to_string(v)); });
    // Destroyed after binding but before Invoke, so its action must be skipped, whereas the merely
    // inactive sleeper still gets its calls.
    world.DestroyImmediate(gone);
    binding.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 7", "constant", "last 7"}));
    // Five actions were added and the destroyed owner's no longer counts, which leaves 4; the one
    // that throws stays bound.
    EXPECT_EQ(binding.Count(), 4u);
    ASSERT_EQ(lines.size(), 1u);
}

TEST_F(UiWidget, SliderClampsChangesRangeAndNotifiesOnlyOnRealChanges) {
    auto& node = Node("View distance", {0, 0}, {400, 40});
    auto& fillNode = Node("Fill", {0, 0}, {0, 0}, &node);
    fillNode.Get<RectTransform>()->Place({0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    auto& slider = node.Add<Slider>();
    slider.Fill = *fillNode.Get<RectTransform>();
    std::vector<float> heard;
    // The slider has to store the new value before it notifies, or the nested SetValue would see a
    // change each time and recurse without end.
    slider.OnValueChanged.Add(node, [&](float v) {
        heard.push_back(v);
        slider.SetValue(v);  // a listener that sets it again re-enters harmlessly
    });
    slider.SetRange(100, 650);
    EXPECT_FLOAT_EQ(slider.Value(), 100);
    slider.SetValue(460);
    slider.SetValue(460);
    slider.SetValue(9000);
    slider.SetValueWithoutNotify(200);
    // SetRange lifts the value to 100 and notifies, the repeated 460 is heard once, 9000 clamps to
    // 650, and the silent 200 is absent.
    EXPECT_EQ(heard, (std::vector<float>{100, 460, 650}));
    EXPECT_FLOAT_EQ(slider.Value(), 200);
    // 200 lies 100 above the minimum in a span of 550, so the fill covers about 72.7 of the 400
    // units.
    EXPECT_NEAR(fillNode.Get<RectTransform>()->Size().x, 400 * (100.0f / 550.0f), 1e-3f);

    slider.SetRange(0, 0);  // empty range: value 0, shown empty, nothing divides by zero
    EXPECT_FLOAT_EQ(slider.Value(), 0);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0);

    // Pressing along the track sets the value; display-only sliders ignore fingers.
    slider.SetRange(0, 100);
    Frame();
    node.Add<Image>();
    Frame();
    // The 400-wide track is centred on 0 and runs from -200 to 200, so x = 100 is 300 / 400 = 0.75
    // of the range.
    Finger(0, TouchPhase::Began, At({100, 0}));  // three quarters along
    Frame();
    EXPECT_NEAR(slider.Value(), 75, 1e-3f);
    Finger(0, TouchPhase::Ended, At({100, 0}));
    Frame();
    slider.SetInteractable(false);
    // The left end would give 0 if the press counted, so an unchanged 75 shows it was ignored.
    Finger(0, TouchPhase::Began, At({-200, 0}));
    Frame();
    EXPECT_NEAR(slider.Value(), 75, 1e-3f);
}

TEST_F(UiWidget, ToggleFlipsOnClickAndHasASilentSetter) {
    auto& node = Node("Sound", {0, 0}, {160, 80});
    node.Add<Image>();
    auto& markNode = Node("Check", {0, 0}, {40, 40}, &node);
    auto& mark = markNode.Add<Image>();
    auto& toggle = node.Add<Toggle>();
    toggle.Checkmark = mark;
    std::vector<bool> heard;
    toggle.OnValueChanged.Add(node, [&](bool on) { heard.push_back(on); });
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    EXPECT_TRUE(mark.Enabled());
    // Leaves the toggle off, so the click below turns it on.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(mark.Enabled());
    Frame();
    Finger(0, TouchPhase::Began, At({0, 0}));
    Frame();
    Finger(0, TouchPhase::Ended, At({0, 0}));
    Frame();
    EXPECT_TRUE(toggle.IsOn());
    // One true comes from the first SetIsOn and one from the click; the repeat and the silent
    // setter add nothing.
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
}

TEST_F(UiWidget, DisabledButtonIsGreyedAndComesBack) {
    Button& button = MakeButton("Buy", {0, 0}, {300, 100});
    auto& label = button.Owner().AddChild("Label").Add<Text>();
    Vec4 face{0.851f, 0.345f, 0.122f, 1};
    Vec4 cream{0.969f, 0.933f, 0.859f, 1};
    button.Owner().Get<Image>()->SetColor(face);
    label.SetColor(cream);
    button.SetInteractable(false);
    EXPECT_EQ(button.Owner().Get<Image>()->Color(), button.DisabledColor);
    EXPECT_EQ(label.Color(), button.DisabledTextColor);
    button.Click();
    EXPECT_TRUE(clicks.empty());
    button.SetInteractable(true);
    // Disabling must remember the colours set beforehand, since both are compared exactly here.
    EXPECT_EQ(button.Owner().Get<Image>()->Color(), face);
    EXPECT_EQ(label.Color(), cream);
    button.Click();
    EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace
}  // namespace engine::testing
