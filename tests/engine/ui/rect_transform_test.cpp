/*
 * Places rectangles under a 1920x1080 canvas and compares local, screen and canvas positions,
 * sizes and corners with figures worked out by hand. Values set through a rectangle or its node
 * are read back at once, with no frame between. A change of screen size is followed by Frame()
 * before anything is read. The fixture supplies the canvas, the Node helper and At, which turns an
 * offset from the canvas centre into screen pixels.
 */
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using UiRectTransform = UiFixture;

// The tolerance is absolute, a thousandth of a unit or pixel. Callers narrow 3D positions to Vec2
// first, so z is not compared.
void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST_F(UiRectTransform, LaidOutRectangleFollowsAnchorsPivotAndSize) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Vec2 size, localPosition;
    };
    // Parent: the 1920x1080 canvas, centred on its own origin.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {100, 50}, {10, 20}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-32, -32}, {200, 100}, {200, 100}, {928, 508}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-64, -64}, {1856, 1016}, {0, 0}},
        {"left column", {0, 0}, {0, 1}, {0, 0.5f}, {24, 0}, {128, -48}, {128, 1032}, {-936, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto& node = canvasObject->AddChild(test.name);
        auto& rect = node.Add<RectTransform>();
        // Size is the anchor span plus sizeDelta, and the position counts from the anchors. For
        // the left column the height is 1080 - 48 = 1032 and x is -960 + 24 = -936.
        rect.Place(test.anchorMin, test.anchorMax, test.pivot, test.position, test.sizeDelta);
        ExpectNear(rect.Size(), test.size);
        ExpectNear(Vec2(node.LocalPosition()), test.localPosition);
        ExpectNear(rect.AnchoredPosition(), test.position);
    }
}

TEST_F(UiRectTransform, AnchoredLocalAndWorldPositionsAgreeAtOnce) {
    auto& node = Node("Pill", {0, 0}, {200, 80});
    auto& rect = *node.Get<RectTransform>();
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetAnchoredPosition({-100, -40});
    // The top right anchor lies at (960, 540) from the canvas centre, so (-100, -40) from it is
    // (860, 500).
    ExpectNear(Vec2(node.LocalPosition()), {860, 500});
    ExpectNear(Vec2(node.Position()), {960 + 860, 540 + 500});  // screen pixels at 1920x1080

    // A local position written straight to the object reads back as anchored.
    node.SetLocalPosition({800, 400, 0});
    ExpectNear(rect.AnchoredPosition(), {-160, -140});

    // A wider screen keeps the anchored position: the pill stays 160 from the right edge.
    ui.SetScreenSize({2560, 1080});
    Frame();
    ExpectNear(rect.AnchoredPosition(), {-160, -140});
    ExpectNear(Vec2(node.Position()), {2560 - 160, 1080 - 140});
}

TEST_F(UiRectTransform, NodesPlacedInsideABuildKeepTheirPlaceAndReparentKeepsLocals) {
    world.BeginBuild();
    auto& root = world.CreateObject("Built");
    root.Add<Canvas>();
    auto& node = root.AddChild("Corner");
    node.Add<RectTransform>().Place({1, 0}, {1, 0}, {1, 0}, {-24, 24}, {100, 50});
    world.EndBuild();
    auto& rect = *node.Get<RectTransform>();
    ExpectNear(rect.AnchoredPosition(), {-24, 24});
    // Anchor and pivot are both the bottom right corner, so the node stands 24 in from the right
    // edge and 24 up.
    ExpectNear(Vec2(node.Position()), {1920 - 24, 24});
    ExpectNear(rect.CanvasPoint(), {960 - 24, -540 + 24});
    EXPECT_TRUE(node.KeepsLocalOnReparent);

    ui.SetScreenSize({1280, 720});
    Frame();
    // The scale is 1280 / 1920 = 2/3, which turns the margin of 24 units into 16 pixels.
    ExpectNear(Vec2(node.Position()), {1280 - 16, 16});
    // Both canvases measure 1920x1080 units at this screen size, so an unchanged local position
    // also means an unchanged anchored one.
    node.SetParent(canvasObject);
    ExpectNear(rect.AnchoredPosition(), {-24, 24});
}

TEST_F(UiRectTransform, CornersAndHitsFollowScaleAndRotation) {
    auto& node = Node("Dial", {100, 0}, {100, 50});
    auto& rect = *node.Get<RectTransform>();
    // Scaling works about the centre pivot at (100, 0): 100x50 becomes 200x100, covering x 0 to
    // 200 and y -50 to 50.
    rect.SetScale({2, 2});
    auto corners = rect.WorldCorners();
    ExpectNear(Vec2(corners[0]), At({0, -50}));   // bottom-left
    ExpectNear(Vec2(corners[1]), At({0, 50}));    // top-left
    ExpectNear(Vec2(corners[2]), At({200, 50}));  // top-right
    ExpectNear(Vec2(corners[3]), At({200, -50}));
    EXPECT_TRUE(rect.ContainsWorldPoint(At({190, 40})));

    rect.SetZRotation(90);  // counter-clockwise: the long side now stands up
    EXPECT_FALSE(rect.ContainsWorldPoint(At({190, 0})));
    EXPECT_TRUE(rect.ContainsWorldPoint(At({100, 90})));
    // Corner 0 stays the rectangle's own bottom-left and turns with it: the offset (-100, -50)
    // from the pivot becomes (50, -100).
    ExpectNear(Vec2(rect.WorldCorners()[0]), At({150, -100}));

    rect.SetZRotation(-450);  // kept as written, no wrapping
    EXPECT_FLOAT_EQ(rect.ZRotation(), -450);
}

TEST_F(UiRectTransform, OverlayScalesByTheSmallerRatioFrom4x3To21x9) {
    struct Case {
        Vec2 screen;
        float scale;
        Vec2 canvasSize;
    };
    // At 1024x768 the ratios are 0.533 and 0.711. The smaller one wins, and the canvas grows to
    // 768 / 0.533 = 1440 units high.
    const Case cases[] = {
        {{1280, 720}, 2.0f / 3.0f, {1920, 1080}},
        {{1024, 768}, 1024.0f / 1920.0f, {1920, 1440}},
        {{2560, 1080}, 1, {2560, 1080}},
        {{3840, 2160}, 2, {1920, 1080}},
    };
    auto& corner = Node("Pause", {0, 0}, {96, 96});
    corner.Get<RectTransform>()->Place({1, 1}, {1, 1}, {1, 1}, {-32, -32}, {96, 96});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.screen.x);
        ui.SetScreenSize(test.screen);
        Frame();
        EXPECT_NEAR(canvas->ScaleFactor(), test.scale, 1e-5f);
        ExpectNear(canvasObject->Get<RectTransform>()->Size(), test.canvasSize);
        // The top-right group keeps its margin in reference pixels at every ratio.
        auto corners = corner.Get<RectTransform>()->WorldCorners();
        ExpectNear(Vec2(corners[2]), test.screen - Vec2(32 * test.scale));
    }
}

}  // namespace
}  // namespace engine::testing
