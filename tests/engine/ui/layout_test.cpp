/*
 * Checks where layout components put their children and how little work an unchanged screen costs.
 * Most tests build nodes through the fixture, step a frame so that layout runs, then compare
 * corners, sizes or the system's counters; a setter shows its effect only after the next frame.
 * The last two tests make their own world instead, because they depend on when the UI system is
 * created or on scenes being loaded.
 */
#include "engine/ui/draw/sprite.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/layout/layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using UiLayout = UiFixture;

// Corner 1 is the upper left one; the conversion drops the depth. Y grows upwards, so places
// further down have smaller values.
Vec2 TopLeft(SceneObject& node) { return Vec2(node.Get<RectTransform>()->WorldCorners()[1]); }

TEST_F(UiLayout, ColumnSkipsInactiveChildrenAndRedoesOnChange) {
    auto& column = Node("Column", {0, 0}, {300, 600});
    auto& group = column.Add<VerticalLayoutGroup>();
    // Left, right, top, bottom: the first child starts 10 in and 20 down, and a controlled width
    // is 300 - 10 - 10 = 280.
    group.SetPadding({10, 10, 20, 0});
    group.SetSpacing(12);
    auto& a = Node("A", {0, 0}, {100, 50}, &column);
    auto& b = Node("B", {0, 0}, {100, 60}, &column);
    auto& c = Node("C", {0, 0}, {100, 70}, &column);
    Frame();
    Vec2 top = TopLeft(column);
    EXPECT_EQ(TopLeft(a), top + Vec2(10, -20));
    EXPECT_EQ(TopLeft(b), top + Vec2(10, -20 - 50 - 12));
    EXPECT_EQ(TopLeft(c), top + Vec2(10, -20 - 50 - 12 - 60 - 12));

    // An inactive child gives up its height and its spacing, so C rises from -154 to -82.
    b.SetActive(false);
    Frame();
    EXPECT_EQ(TopLeft(c), top + Vec2(10, -20 - 50 - 12));
    group.SetControlChildSize(true);
    Frame();
    EXPECT_FLOAT_EQ(c.Get<RectTransform>()->Size().x, 280);

    // Disabled, the group leaves its children where they are.
    group.SetEnabled(false);
    // With the group enabled this would push C back down to -154; it has to stay at -82.
    b.SetActive(true);
    Frame();
    EXPECT_EQ(TopLeft(c), top + Vec2(10, -20 - 50 - 12));
}

TEST_F(UiLayout, GridAndRowPlaceTheirCells) {
    // 340 is exactly three cells of 100 and two gaps of 20, so this also covers a fit with nothing
    // to spare. The fourth cell wraps one row down, 80 + 10.
    auto& grid = Node("Grid", {0, 0}, {340, 400});
    auto& cells = grid.Add<GridLayoutGroup>();
    cells.SetCellSize({100, 80});
    cells.SetGridSpacing({20, 10});
    std::vector<SceneObject*> items;
    for (int i = 0; i < 5; ++i) items.push_back(&Node("Cell" + std::to_string(i), {0, 0}, {1, 1}, &grid));
    Frame();
    Vec2 top = TopLeft(grid);
    EXPECT_EQ(TopLeft(*items[2]), top + Vec2(240, 0));  // three columns fit in 340
    EXPECT_EQ(TopLeft(*items[3]), top + Vec2(0, -90));
    cells.SetColumns(2);
    Frame();
    EXPECT_EQ(TopLeft(*items[2]), top + Vec2(0, -90));

    auto& row = Node("Row", {0, -300}, {600, 100});
    auto& line = row.Add<HorizontalLayoutGroup>();
    line.SetSpacing(16);
    line.SetFitContent(true);
    Node("Coins", {0, 0}, {200, 60}, &row);
    Node("Gems", {0, 0}, {150, 60}, &row);
    Frame();
    // The row shrinks from 600 to its content: 200 + 16 + 150.
    EXPECT_FLOAT_EQ(row.Get<RectTransform>()->Size().x, 366);
}

TEST_F(UiLayout, AspectFitterKeepsItsWritableRatio) {
    auto& frame = Node("Frame", {0, 0}, {800, 400});
    auto& picture = Node("Picture", {0, 0}, {10, 10}, &frame);
    auto& fitter = picture.Add<AspectRatioFitter>();
    // The largest size of the given ratio inside 800 x 400: at 1 the height limits it to 400 x
    // 400, at 4 the width limits it to 800 x 200.
    fitter.SetMode(AspectMode::FitInParent);
    fitter.SetAspectRatio(1);
    Frame();
    EXPECT_EQ(picture.Get<RectTransform>()->Size(), Vec2(400, 400));
    fitter.SetAspectRatio(4);
    Frame();
    EXPECT_EQ(picture.Get<RectTransform>()->Size(), Vec2(800, 200));
    // Once disabled, a new ratio must not resize the picture, so 800 x 200 remains.
    fitter.SetEnabled(false);
    fitter.SetAspectRatio(1);
    Frame();
    EXPECT_EQ(picture.Get<RectTransform>()->Size(), Vec2(800, 200));
}

TEST_F(UiLayout, AFrameWhereNothingChangedDoesNoLayoutAndNoMesh) {
    auto& column = Node("Column", {0, 0}, {300, 600});
    column.Add<VerticalLayoutGroup>();
    for (int i = 0; i < 4; ++i) {
        Button& b = MakeButton("B" + std::to_string(i), {0, 0}, {300, 100}, &column);
        b.Owner().AddChild("Label").Add<Text>().SetText("确定");
    }
    // The first frame does the pending layout and meshing; only the second one can show zeros.
    Frame();
    Frame();
    EXPECT_EQ(ui.FrameStats().LayoutPasses, 0);
    EXPECT_EQ(ui.FrameStats().MeshRebuilds, 0);

    // A colour change rebuilds the mesh without layout; a deactivation lays out again.
    column.Child(0)->Get<Image>()->SetColor({1, 0, 0, 1});
    Frame();
    EXPECT_EQ(ui.FrameStats().LayoutPasses, 0);
    EXPECT_EQ(ui.FrameStats().MeshRebuilds, 1);
    column.Child(1)->SetActive(false);
    Frame();
    EXPECT_EQ(ui.FrameStats().LayoutPasses, 1);
    Frame();
    EXPECT_EQ(ui.FrameStats().LayoutPasses, 0);
    EXPECT_EQ(ui.FrameStats().MeshRebuilds, 0);

    // Fingers moving over the screen change nothing either.
    Finger(0, TouchPhase::Began, At({-700, 0}));
    Frame();
    Finger(0, TouchPhase::Moved, At({-650, 20}));
    Frame();
    EXPECT_EQ(ui.FrameStats().LayoutPasses, 0);
    EXPECT_EQ(ui.FrameStats().MeshRebuilds, 0);
}

TEST_F(UiLayout, GroupAlphaFadesASubtreeAndFadesLandExactly) {
    auto& panel = Node("Panel", {0, 0}, {300, 300});
    auto& group = panel.Add<CanvasGroup>();
    auto& image = Node("Back", {0, 0}, {300, 300}, &panel).Add<Image>();
    group.SetAlpha(0.5f);
    // A quarter second is 15 frames of 1/60. After one frame the fade stands at 14/15, and with
    // the group's half that gives 255 * 0.5 * 14/15 = 119.
    image.CrossFadeAlpha(0, 0.25f);
    Frame();
    const UiMesh* mesh = ui.MeshOf(*canvas);
    ASSERT_TRUE(mesh);
    ASSERT_FALSE(mesh->Vertices.empty());
    // Alpha is the top byte of the packed vertex colour.
    std::uint32_t alpha = mesh->Vertices[0].Color >> 24;
    EXPECT_NEAR(alpha, 255 * 0.5f * (1 - 1.0f / 15), 2);
    // 21 frames in all, well past the end of the fade. The value must then be exactly zero, since
    // a fully faded image is expected to emit no vertices at all.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(image.FadeAlpha(), 0.0f);
    EXPECT_FALSE(image.Fading());
    EXPECT_TRUE(ui.MeshOf(*canvas)->Vertices.empty());
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// The canvas exists before the UiSystem does, so the system has to find it by itself. One plain
// image makes a single quad, hence four vertices.
TEST(UiCanvasList, CanvasesMadeBeforeTheSystemAndEnabledAgainAreDrawn) {
    SimulatedClock clock;
    World world(clock);
    auto& root = world.CreateObject("Early");
    auto& canvas = root.Add<Canvas>();
    auto& node = root.AddChild("Back");
    node.Add<RectTransform>();
    node.Add<Image>();
    UiSystem ui(world);
    world.RunFrame(1.0f / 60);
    ASSERT_TRUE(ui.MeshOf(canvas));
    EXPECT_EQ(ui.MeshOf(canvas)->Vertices.size(), 4u);
    canvas.SetEnabled(false);
    world.RunFrame(1.0f / 60);
    EXPECT_FALSE(ui.MeshOf(canvas));
    canvas.SetEnabled(true);
    world.RunFrame(1.0f / 60);
    EXPECT_TRUE(ui.MeshOf(canvas));
}

TEST(UiSpriteAtlas, SpritesNobodyHoldsMakeRoomLoadAfterLoad) {
    std::vector<std::string> warnings;
    const int listener = log::AddListener([&](log::Level level, std::string_view text) {
        if (level == log::Level::Warning) warnings.emplace_back(text);
    });
    // Each round stands for a scene that makes its own three large sprites and then goes.
    SpriteAtlas atlas;
    // The vector is the sprites' only owner here, so they lose it at the end of each round and
    // their room can be used again. Without that, 18 sprites of 900 x 900 would pile up.
    for (int round = 0; round < 6; ++round) {
        std::vector<std::shared_ptr<Sprite>> scene;
        for (int i = 0; i < 3; ++i)
            scene.push_back(Sprite::FromPixels("big", 900, 900, std::vector<std::uint8_t>(900 * 900 * 4, 255)));
        for (auto& sprite : scene) EXPECT_EQ(atlas.SlotOf(sprite).Width, 900) << "round " << round;
    }
    // The same with a scene system: the atlas starts again once a scene has gone.
    SimulatedClock clock;
    World world(clock);
    world.RegisterScene({"Scene", [](SceneBuilder& scene) { scene.Root("Thing"); }, {}});
    UiSystem ui(world);
    world.LoadScene("Scene");
    // Copied before the second load, so that a changed number shows the page was started afresh.
    const auto generation = ui.SpritePage().Page().Generation();
    world.LoadScene("Scene");
    EXPECT_NE(ui.SpritePage().Page().Generation(), generation);
    // The listener refers to the local `warnings` and must be gone before that is destroyed.
    log::RemoveListener(listener);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

}  // namespace
}  // namespace engine::testing
