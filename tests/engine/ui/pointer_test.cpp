/*
 * Feeds fingers and a wheel into the UI and checks which object hears what. A test queues touches
 * with Finger, using At to turn canvas positions into pointer positions, and Frame then delivers
 * them; press, move and release go into separate frames. Results are read from the fixture's
 * `clicks`, from widget state, or from Listener components that note their events in order.
 */
#include <stdexcept>

#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using UiPointer = UiFixture;

// Records what one object hears.
class Listener final : public Component,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public DragHandler,
                       public PointerExitHandler {
public:
    std::vector<std::string> Heard;
    // Holds the event beyond the handler call, so a test can look at it after the finger has gone.
    std::shared_ptr<PointerEventData> Kept;
    bool Throw = false;
    void OnPointerDown(PointerEventData& e) override {
        Kept = e.Share();
        // Noted before the throw, so a failing handler still shows that it was reached.
        Heard.push_back("down");
        if (Throw) throw std::runtime_error("broken handler");
    }
    void OnPointerUp(PointerEventData&) override { Heard.push_back("up"); }
    void OnDrag(PointerEventData&) override { Heard.push_back("drag"); }
    void OnPointerExit(PointerEventData&) override { Heard.push_back("exit"); }
};

TEST_F(UiPointer, ThreeFingersHoldThreeWidgetsAtOnce) {
    Button& a = MakeButton("A", {-400, 0}, {200, 200});
    Button& b = MakeButton("B", {0, 0}, {200, 200});
    Button& c = MakeButton("C", {400, 0}, {200, 200});
    Frame();
    Finger(0, TouchPhase::Began, At({-400, 0}));
    Finger(1, TouchPhase::Began, At({0, 10}));
    Finger(2, TouchPhase::Began, At({400, -20}));
    Frame();
    EXPECT_TRUE(a.IsPressed() && b.IsPressed() && c.IsPressed());
    // The middle finger lifts; the others still hold theirs.
    Finger(0, TouchPhase::Stationary, At({-400, 0}));
    // The click of B comes in this frame, while the other two stay pressed; C's finger even moves
    // by 2 without losing its button.
    Finger(1, TouchPhase::Ended, At({0, 10}));
    Finger(2, TouchPhase::Moved, At({402, -20}));
    Frame();
    EXPECT_TRUE(a.IsPressed());
    EXPECT_FALSE(b.IsPressed());
    EXPECT_TRUE(c.IsPressed());
    EXPECT_EQ(clicks, std::vector<std::string>{"B"});
    Finger(0, TouchPhase::Ended, At({-400, 0}));
    Finger(2, TouchPhase::Ended, At({402, -20}));
    Frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"B", "A", "C"}));
}

// A press alone is not enough: the release must be over the same button, and both the button and
// the group above it must allow input. The button reaches 100 to each side, so a release at 500 is
// outside.
TEST_F(UiPointer, ClickNeedsReleaseOverThePressedButtonWhileInteractable) {
    struct Case {
        const char* name;
        Vec2 release;
        bool interactable;
        bool groupAllows;
        bool clicks;
    };
    const Case cases[] = {
        {"release on it", {10, 0}, true, true, true},
        {"release outside", {500, 0}, true, true, false},
        {"not interactable", {0, 0}, false, true, false},
        {"group forbids", {0, 0}, true, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        clicks.clear();
        auto& holder = Node(std::string("Holder ") + test.name, {0, 0}, {1920, 1080});
        holder.Add<CanvasGroup>().SetInteractable(test.groupAllows);
        Button& button = MakeButton("Target", {0, 0}, {200, 100}, &holder);
        button.SetInteractable(test.interactable);
        Frame();
        Finger(0, TouchPhase::Began, At({0, 0}));
        Frame();
        Finger(0, TouchPhase::Ended, At(test.release));
        Frame();
        // `clicks` is emptied for each case, so anything in it now comes from this press.
        EXPECT_EQ(!clicks.empty(), test.clicks);
        // The holder is removed and a frame is run, so the next case's press at the same spot
        // meets only its own button.
        holder.SetActive(false);
        world.Destroy(holder);
        Frame();
    }
}

TEST_F(UiPointer, DragFromAButtonInAListScrollsItAndCancelsTheClick) {
    auto& view = Node("Scroll", {0, 0}, {400, 300});
    view.Add<Image>();
    auto& viewport = Node("Viewport", {0, 0}, {400, 300}, &view);
    viewport.Get<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    viewport.Get<RectTransform>()->SetSizeDelta({0, 0});
    auto& content = Node("Content", {0, 0}, {400, 0}, &viewport);
    // Stretched across the viewport and hung from its top edge with the pivot on top, so a growing
    // list extends downwards and an offset of 0 means scrolled to the top.
    content.Get<RectTransform>()->Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& list = content.Add<VerticalLayoutGroup>();
    list.SetFitContent(true);
    list.SetSpacing(10);
    Button* first = nullptr;
    for (int i = 0; i < 8; ++i) {
        Button& row = MakeButton("Row" + std::to_string(i), {0, 0}, {400, 100}, &content);
        if (i == 0) first = &row;
    }
    auto& scroll = view.Add<ScrollRect>();
    Frame();
    EXPECT_FLOAT_EQ(content.Get<RectTransform>()->Size().y, 8 * 100 + 7 * 10);
    // 1 is the top of the list and 0 the bottom.
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1);

    // Press the first row (near the top of the view) and drag up by 120 pixels.
    Vec2 press = At({0, 100});
    Finger(0, TouchPhase::Began, press);
    Frame();
    EXPECT_TRUE(first->IsPressed());
    // Four moves of 30, one per frame, as a real drag would arrive. The list takes over the finger
    // on the way, the button lets go, and the content ends up moved by the full 120.
    for (int step = 1; step <= 4; ++step) {
        Finger(0, TouchPhase::Moved, press + Vec2(0, 30 * step));
        Frame();
    }
    EXPECT_FALSE(first->IsPressed());
    EXPECT_TRUE(scroll.IsDragging());
    Finger(0, TouchPhase::Ended, press + Vec2(0, 120));
    Frame();
    EXPECT_TRUE(clicks.empty());
    EXPECT_FLOAT_EQ(content.Get<RectTransform>()->AnchoredPosition().y, 120);
    EXPECT_LT(scroll.NormalizedPosition().y, 1);

    // The wheel scrolls too, and the content never leaves the viewport's edges.
    pointers.wheel = -100;
    pointers.wheelAt = At({0, 0});
    Frame();
    EXPECT_FLOAT_EQ(content.Get<RectTransform>()->AnchoredPosition().y, 870 - 300);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 0);

    // A tap without a drag still clicks a row.
    Finger(1, TouchPhase::Began, At({0, -100}));
    Frame();
    Finger(1, TouchPhase::Ended, At({0, -100}));
    Frame();
    ASSERT_EQ(clicks.size(), 1u);
    // True only if the name starts with "Row"; the test leaves open which row it was.
    EXPECT_EQ(clicks[0].rfind("Row", 0), 0u);
}

TEST_F(UiPointer, TopmostBlockingGraphicTakesThePressAndEveryHandlerOnItHears) {
    auto& back = Node("Back", {0, 0}, {400, 400});
    back.Add<Image>();
    auto& backEar = back.Add<Listener>();
    auto& front = Node("Front", {0, 0}, {200, 200});
    front.Add<Image>();
    auto& ear1 = front.Add<Listener>();
    auto& ear2 = front.Add<Listener>();
    ear1.Throw = true;  // logged, and the second handler still hears
    // Made last and larger than the others, so it lies on top, yet with raycasts off it must not
    // show up among the hits.
    auto& glass = Node("Glass", {0, 0}, {600, 600});
    glass.Add<Image>().RaycastTarget = false;
    Frame();

    // Topmost first. Front was added after Back and so comes before it.
    auto hits = ui.RaycastAll(At({0, 0}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Object, &front);
    EXPECT_EQ(hits[1].Object, &back);

    Finger(3, TouchPhase::Began, At({0, 0}));
    Frame();
    EXPECT_EQ(ear1.Heard, std::vector<std::string>{"down"});
    EXPECT_EQ(ear2.Heard, std::vector<std::string>{"down"});
    // The press stops at the front object; what lies behind it hears nothing.
    EXPECT_TRUE(backEar.Heard.empty());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("broken handler"), std::string::npos);

    // Up and drag follow the pressed object even off it; the shared event stays readable.
    Finger(3, TouchPhase::Moved, At({300, 0}));
    Frame();
    Finger(3, TouchPhase::Ended, At({320, 0}));
    Frame();
    // At 300 the finger is off the 200 wide front, so the exit is heard first and the drag after
    // it in the same frame.
    EXPECT_EQ(ear2.Heard, (std::vector<std::string>{"down", "exit", "drag", "up"}));
    ASSERT_TRUE(ear2.Kept);
    // Kept was stored at the press, yet shows the release position: the event is one shared object
    // that is updated as the finger moves, not a snapshot.
    EXPECT_EQ(ear2.Kept->Position, At({320, 0}));
    EXPECT_TRUE(ear2.Kept->Released);
    EXPECT_EQ(ear2.Kept->PointerId, 3);

    // Re-sending an event reaches every handler again.
    EXPECT_TRUE(UiSystem::SendPointerDown(front, *ear2.Kept));
    // The first handler throws here again, and the second one must still be reached.
    EXPECT_EQ(ear2.Heard.back(), "down");
}

TEST_F(UiPointer, InputAndClicksGoOnAtTimeScaleZero) {
    Button& button = MakeButton("Pause", {0, 0}, {200, 200});
    // The scale is set through a static call, not on the fixture's world, so it is put back to 1
    // before the last check and does not carry over into other tests.
    Time::SetTimeScale(0);
    Frame();
    Finger(0, TouchPhase::Began, At({0, 0}));
    Frame();
    EXPECT_TRUE(button.IsPressed());
    Finger(0, TouchPhase::Ended, At({0, 0}));
    Frame();
    Time::SetTimeScale(1);
    EXPECT_EQ(clicks, std::vector<std::string>{"Pause"});
}

}  // namespace
}  // namespace engine::testing
