// The minimap's edge arrows, zoom and pan limits and long press; the menu's small widgets.

#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/sprite.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/text/text.h"
#include "game/interface/dressing/credits_manager.h"
#include "game/interface/dressing/curved_text.h"
#include "game/interface/dressing/menu_dressing.h"
#include "game/interface/dressing/ui_color_shine.h"
#include "game/interface/dressing/winner_stars_controller.h"
#include "game/interface/map/map_touches.h"
#include "game/interface/map/mark_for_mini_map.h"
#include "game/interface/map/mini_map.h"
#include "interface_fixture.h"

namespace {
namespace gi = game::interface;
using engine::Vec3;

// Sets up a small map that follows a player over a 1000 x 1000 area. The map starts small, and
// tests call ChangeMapSize(true) for the full one.
class Map : public interface_test::InterfaceFixture {
protected:
    Map() {
        auto& space = Make("Space");
        area = &space.Add<gi::WorldSpaceForMiniMap>();
        area->Size = {1000, 1000};
        rig = &Make("Rig");
        auto& eye = rig->AddChild("Eye");
        // The camera hangs 100 above the rig and is pitched by 90 degrees to look straight down;
        // moving the rig moves the view.
        eye.SetLocalPosition({0, 100, 0});
        eye.SetLocalEulerAngles({90, 0, 0});
        auto& camera = eye.Add<engine::Camera>();
        // The map is added and given its camera and area while the rig is inactive, so its
        // activation finds both.
        rig->SetActive(false);
        map = &rig->Add<gi::MiniMap>();
        map->MiniMapCamera = engine::Ref<engine::Camera>(camera);
        map->WorldSpace = engine::Ref<gi::WorldSpaceForMiniMap>(*area);
        rig->SetActive(true);
        player = &Make("Player");
        map->SetTarget(player);
    }
    // Puts a mark at a place, with an arrow sprite of its own. The object stays inactive until the
    // fields are set, since they decide what the mark draws.
    gi::MarkForMiniMap& MarkAt(Vec3 at, bool fullMapArrow = true) {
        auto& object = Make("Mark");
        object.SetPosition(at);
        object.SetActive(false);
        auto& mark = object.Add<gi::MarkForMiniMap>();
        mark.ArrowImage = std::make_shared<engine::Sprite>();
        mark.FullMapArrow = fullMapArrow;
        mark.NotFullMapVisibleRange = 200;
        object.SetActive(true);
        return mark;
    }

    gi::WorldSpaceForMiniMap* area = nullptr;
    engine::SceneObject* rig = nullptr;
    engine::SceneObject* player = nullptr;
    gi::MiniMap* map = nullptr;
};

// A mark beyond the visible range is replaced by an arrow on the edge of the circle, in the mark's
// direction. Exactly one of arrow and icon is checked to be active on the small map.
TEST_F(Map, AFarMarkBecomesAnArrowOnTheEdgeOfTheSmallMapOnly) {
    auto& mark = MarkAt({150, 0, 0});
    // The mark at 150 lies beyond this range and the one at 100 within it, which is what flips
    // arrow and icon below.
    EXPECT_FLOAT_EQ(mark.VisibleRange(), 107);
    Frames(2);
    ASSERT_NE(mark.DrawnArrow(), nullptr);
    EXPECT_TRUE(mark.DrawnArrow()->ActiveSelf());
    EXPECT_FALSE(mark.DrawnIcon()->ActiveSelf());
    // The arrow is pulled in from 150 to 107 along the x axis, the direction from the player at
    // the origin to the mark.
    EXPECT_NEAR(mark.DrawnArrow()->Position().x, 107, 1e-3);
    EXPECT_NEAR(mark.DrawnArrow()->Position().z, 0, 1e-3);

    mark.Owner().SetPosition({100, 0, 0});
    Frames(2);
    EXPECT_FALSE(mark.DrawnArrow()->ActiveSelf());
    EXPECT_TRUE(mark.DrawnIcon()->ActiveSelf());

    mark.Owner().SetPosition({150, 0, 0});
    // The position is the same 150 that gave an arrow before; only the size of the map has
    // changed.
    map->ChangeMapSize(true);
    Frames(2);
    EXPECT_FALSE(mark.DrawnArrow()->ActiveSelf()) << "the full map shows the mark itself";
}

TEST_F(Map, WithoutFullMapArrowAVeryFarMarkKeepsItsIcon) {
    // 300 is beyond both the visible range and the 200 set in MarkAt, so distance alone would call
    // for an arrow.
    auto& mark = MarkAt({300, 0, 0}, false);
    Frames(2);
    // The arrow object may never have been made, or may exist inactive; both count as not shown.
    EXPECT_TRUE(mark.DrawnArrow() == nullptr || !mark.DrawnArrow()->ActiveSelf());
    EXPECT_TRUE(mark.DrawnIcon()->ActiveSelf());
}

TEST_F(Map, TheSmallMapFollowsAndTurnsWithItsTarget) {
    auto& arrow = Make("PlayerIcon");
    map->PlayerIcon = engine::Ref<engine::RectTransform>(arrow.Add<engine::RectTransform>());
    // The height of 3 is there to show that the rig takes over x and z only and keeps its own y of
    // 0.
    player->SetPosition({40, 3, -25});
    player->SetEulerAngles({0, 30, 0});
    Frames(1);
    EXPECT_NEAR(rig->Position().x, 40, 1e-4);
    EXPECT_NEAR(rig->Position().y, 0, 1e-4);
    EXPECT_NEAR(rig->Position().z, -25, 1e-4);
    // The sign turns over between the player's yaw and the icon's z rotation: 30 becomes -30.
    EXPECT_NEAR(map->PlayerIcon->ZRotation(), -30, 1e-3);
}

TEST_F(Map, ZoomStopsAtHalfTheMapAndABorderAndPanningOutOfTheCircleIsRefused) {
    map->ChangeMapSize(true);
    // The full map opens at 550, which is half of the 1000 wide area plus 50.
    EXPECT_FLOAT_EQ(map->HalfHeight(), 550);
    // The third argument zooms, positive values widening the view. Fifty steps are more than
    // enough to run into the limit, so the value checked is the limit itself: 1500 outwards and
    // 250 inwards.
    for (int i = 0; i < 50; ++i) map->FullMapStep(0, 0, 10);
    EXPECT_FLOAT_EQ(map->HalfHeight(), 1500);
    for (int i = 0; i < 50; ++i) map->FullMapStep(0, 0, -10);
    EXPECT_FLOAT_EQ(map->HalfHeight(), 250);
    // A step that leaves the circle is refused as a whole, not shortened to its edge, so the
    // position must stay exactly equal.
    const Vec3 before = rig->Position();
    map->FullMapStep(-10, 0, 0);  // 10 x 2 x 250 = 5 km east: far outside
    EXPECT_EQ(rig->Position(), before);
    // The same rule on a small scale: 0.1 x 2 x 250 = 50. A negative first argument moves the rig
    // towards positive x.
    map->FullMapStep(-0.1f, 0, 0);
    EXPECT_NEAR(rig->Position().x, before.x + 50, 1e-3);
}

TEST_F(Map, ALongStillPressSetsTheUserMarkAndEachPressCountsAfresh) {
    auto& user = Make("UserMark");
    user.SetActive(false);
    map->UserMark = engine::Ref<engine::SceneObject>(user);
    auto& square = Make("Square");
    auto& rect = square.Add<engine::RectTransform>();
    auto& pad = square.Add<gi::TouchPadForUserMark>();
    pad.MainRect = engine::Ref<engine::RectTransform>(rect);
    // The pad goes on reading this event while a press lasts, so a test moves the finger by
    // changing Position, and the event has to live that long.
    auto event = std::make_shared<engine::PointerEventData>();
    pad.OnPointerDown(*event);
    Frames(60);
    pad.OnPointerUp(*event);
    pad.OnPointerDown(*event);
    // Both presses together make 120 frames, more than the 101 that end a press below. The pad is
    // still touching only because the second press counts from 0.
    Frames(60);
    EXPECT_TRUE(pad.Touching()) << "a second press starts its own second";
    event->Position += engine::Vec2(11, 0);
    Frames(1);
    EXPECT_FALSE(pad.Touching()) << "moving more than 10 pixels is a drag";
    // Back at the starting point before the next press, so that the press is a still one.
    event->Position = engine::Vec2(0);
    pad.OnPointerDown(*event);
    // The finger neither moves nor lifts, so time alone ends this press.
    Frames(101);
    EXPECT_FALSE(pad.Touching()) << "the long press has ended";
}

class Dressing : public interface_test::InterfaceFixture {};

// GetAngle takes the corners, a range of characters and the index of one of them; step only
// weakens the angle it returns.
TEST_F(Dressing, ACurvedTextFlattensItsArcByStep) {
    auto& object = Make("Title");
    auto& curve = object.Add<gi::CurvedText>();
    curve.curvedRadius = 100;
    // Three characters of four corners each, 10 wide and 12 apart. Their centres lie at x = 5, 17
    // and 29, so the second one is the middle of the text.
    std::vector<Vec3> quads;
    for (int i = 0; i < 3; ++i)
        for (Vec3 corner : {Vec3(0, 10, 0), Vec3(10, 10, 0), Vec3(10, 0, 0), Vec3(0, 0, 0)})
            quads.push_back(corner + Vec3(12.0f * static_cast<float>(i), 0, 0));
    curve.step = 0;
    const float flat = curve.GetAngle(quads, 0, 3, 2);
    curve.step = 1;
    // A step of 1 divides the angle by 1.3, compared with the undivided value at step 0.
    EXPECT_NEAR(curve.GetAngle(quads, 0, 3, 2), flat / 1.3f, 1e-4);
    // Needed beside the ratio check, which would also hold if both angles were 0.
    EXPECT_GT(flat, 0);
    EXPECT_NEAR(curve.GetAngle(quads, 0, 3, 1), 0, 1e-4) << "the middle character stays upright";
}

// Follows a shine from activation, through a sweep in a paused game, to its removal, and then
// tries a shader that cannot be drawn.
TEST_F(Dressing, AShineGivesItsGraphicTheShineShaderAndSweepsItOnRealTime) {
    auto& object = Make("Title");
    object.SetActive(false);
    auto& image = object.Add<engine::Image>();
    image.MaterialValues = {{"_ColorR", 0.5f}};
    auto& shine = object.Add<gi::UIColorShine>();
    shine.m_Shader = engine::Graphic::ShineShader;
    shine.shineWidth = 0.1f;
    auto& sweep = object.Add<gi::ShineAnimation>();
    // Rises from 0 to 1 over two seconds, so one second of real time puts the shine at 0.5.
    sweep.animCurve = engine::Curve::Linear(0, 0, 2, 1);
    object.SetActive(true);
    EXPECT_EQ(image.Shader(), "UI/Shine");
    EXPECT_EQ(image.MaterialName, "UISprite/UIColorShine");
    EXPECT_FLOAT_EQ(image.MaterialValues.at("_ColorR"), 0.5f) << "the old material's colour is kept";
    engine::Time::SetTimeScale(0);  // paused: the shine still moves
    Seconds(1);
    EXPECT_NEAR(image.MaterialValues.at("_ShineLocation"), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(image.MaterialValues.at("_ShineWidth"), 0.1f);
    // Nothing in the test sets the gain; 0.3 is what the component brings along.
    EXPECT_FLOAT_EQ(image.MaterialValues.at("_EmissionGain"), 0.3f);
    shine.SetEnabled(false);
    EXPECT_EQ(image.Shader(), "UI/Default");
    EXPECT_EQ(image.MaterialName, "UI/Default");

    // A shader the interface cannot draw turns the shine off with a warning.
    auto& other = Make("Other");
    other.SetActive(false);
    other.Add<engine::Image>();
    auto& spot = other.Add<gi::UIColorShine>();
    spot.m_Shader = "UI/Spotlight";
    // The check happens on activation: the component disables itself and the image keeps its
    // default shader.
    other.SetActive(true);
    EXPECT_FALSE(spot.Enabled());
    EXPECT_EQ(other.Get<engine::Image>()->Shader(), "UI/Default");
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.back(), "Shader 'UI/Spotlight' not supported, UIColorShine disabled.");
}

TEST_F(Dressing, StarsAndAwardRings) {
    auto& panel = Make("Won");
    panel.SetActive(false);
    auto& stars = panel.Add<gi::WinnerStarsController>();
    for (int i = 0; i < 3; ++i) stars.Stars.emplace_back(panel.AddChild("Star"));
    panel.SetActive(true);
    // Activation hides all the stars, which were active when they were added.
    for (auto& star : stars.Stars) EXPECT_FALSE(star->ActiveSelf());
    // Shows the first two stars in list order. A later call replaces the count and does not add to
    // it, as the 0 below shows.
    stars.SetStarts(2);
    EXPECT_TRUE(stars.Stars[0]->ActiveSelf());
    EXPECT_TRUE(stars.Stars[1]->ActiveSelf());
    EXPECT_FALSE(stars.Stars[2]->ActiveSelf());
    stars.SetStarts(0);
    for (auto& star : stars.Stars) EXPECT_FALSE(star->ActiveSelf());

    engine::Template ray("Ray", [](engine::SceneObject& root) { root.Add<engine::RectTransform>(); });
    auto& ring = Make("Ring");
    ring.SetActive(false);
    auto& awards = ring.Add<gi::GenerateAwar>();
    awards.AwarGameObject = &ray;
    // Four copies share the full turn, 90 degrees apart, and the first one stands at 90 and not at
    // 0.
    awards.Count = 4;
    ring.SetActive(true);
    EXPECT_EQ(ring.ChildCount(), 4);
    EXPECT_FLOAT_EQ(ring.Child(0)->Get<engine::RectTransform>()->ZRotation(), 90);
    ring.SetActive(false);
    ring.SetActive(true);
    EXPECT_EQ(ring.ChildCount(), 8) << "every enabling adds its copies again";
}

TEST_F(Dressing, CreditsStartOverThreeSecondsAfterTheLastLine) {
    engine::Template line("Line", [](engine::SceneObject& root) {
        // Each line is 40 high, so at a speed of 41 a frame there is room for the next line on
        // every frame.
        root.Add<engine::RectTransform>().SetSizeDelta({400, 40});
        root.Add<engine::Text>();
    });
    auto& panel = Make("Credits");
    panel.Add<engine::RectTransform>();
    auto& start = panel.AddChild("Start");
    auto& end = panel.AddChild("End");
    start.Add<engine::RectTransform>();
    // In about 200 frames at 41 each, lines travel some 8000, far short of this end. None is
    // removed, and ShownCount only grows.
    end.Add<engine::RectTransform>().SetAnchoredPosition({0, 200000});  // lines live long
    panel.SetActive(false);
    auto& credits = panel.Add<gi::CreditsManager>();
    credits.CreditsLines = {"a", "b", "c"};
    credits.TextSample = &line;
    credits.ScrollSpeed = 41;  // one line height a frame
    credits.StartTextPosition = engine::Ref<engine::RectTransform>(*start.Get<engine::RectTransform>());
    credits.EndTextPosition = engine::Ref<engine::RectTransform>(*end.Get<engine::RectTransform>());
    credits.CreditsPanel = engine::Ref<engine::SceneObject>(panel);
    panel.SetActive(true);
    // The list: a, b, c, then " ", "用到的音乐:", " " (no music in this world): six lines.
    Frames(6);
    // The index has already wrapped to the first line, although that line is held back for three
    // seconds.
    EXPECT_EQ(credits.CurrentLineIndex(), 0);
    ASSERT_EQ(credits.ShownCount(), 6);
    Seconds(2.9);
    EXPECT_EQ(credits.ShownCount(), 6) << "still waiting";
    // 2.9 + 0.2 passes the three seconds. The frames left over may bring more than one line, hence
    // at least 7 and not exactly 7.
    Seconds(0.2);
    ASSERT_GE(credits.ShownCount(), 7);
    EXPECT_EQ(credits.ShownTexts()[6], "a");
}

}  // namespace
