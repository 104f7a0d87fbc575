// The framework's top-down, role-play, orbit and look-at cameras under the real director, driven by
// injected fingers through the touch gesture layer and the framework's input presets: they follow,
// orbit, pan, twist and pinch.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/input_injector.h"
#include "engine/math/plane.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/camera/config/config.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/framework/look_at_camera_mode.h"
#include "game/camera/modes/framework/orbit_camera_mode.h"
#include "game/camera/modes/framework/rpg_camera_mode.h"
#include "game/camera/modes/framework/rts_camera_mode.h"
#include "game/controls/input/input_manager.h"
#include "game/controls/touch/mobile_controls.h"
#include "game/controls/utils/camera_math.h"
#include "play/playtest.h"
#include "tests/game/camera/volumes/camera_volume_scene.h"

namespace {
using engine::Vec2;
using engine::Vec3;
using game::camera::Modes::Type;
using game::controls::InputPreset;
using game::controls::MobileControls;

// Turns a pitch or yaw written in positive degrees into the signed radians that RotX and RotY
// report: 50 * DegreesDown is about -0.873. The factor carries the minus sign, so expected angles
// in the tests stay positive.
constexpr float DegreesDown = -std::numbers::pi_v<float> / 180.0f;
// Middle of the 1280 by 720 screen that SetUp gives the injector. The two have to change together,
// because the gestures and mouse positions below are laid out in these pixels.
constexpr Vec2 Centre{640, 360};

// Each test gets a freshly booted game with the volume scene loaded, picks a camera mode through
// Use, lays gesture areas over the screen and then moves injected fingers, reading the result from
// the mode and from the director's camera. Frames only pass when a test asks for them, so every
// injected input needs frames after it before its effect can be read.
class FrameworkModes : public play::Playtest {
protected:
    // The order matters: the injector and the world are used only after Boot, and the scene runs
    // for half a second before the director and the figure are looked up. A failed ASSERT here
    // keeps the test body from running with null pointers.
    void SetUp() override {
        Boot();
        Game().Injector().SetScreenSize(Vec2(1280, 720));
        camera_testing::LoadVolumeScene(World());
        Seconds(0.5);
        director = game::camera::CameraManager::Instance();
        ASSERT_NE(director, nullptr);
        figure = World().Find("Player");
        // The finger gestures depend on touch input being on. The one test that needs a desktop
        // key switches the flag off itself.
        ASSERT_TRUE(game::controls::InputManager::Instance().MobileInput) << "the game runs as on a device";
    }
    template <class M>
    M& Use(Type type, InputPreset preset) {
        // The preset is set before the mode changes, so the frames that run during the blend
        // already read input through it.
        game::controls::InputManager::Instance().InputPreset = preset;
        // The cast gives null when the director answers with a mode of another class than M, which
        // catches a type paired with the wrong class.
        auto* mode = dynamic_cast<M*>(director->SetMode(type));
        EXPECT_NE(mode, nullptr);
        Seconds(1.5);  // the change of mode has blended in
        return *mode;
    }
    /// A gesture area over the whole screen, answering to its own name.
    void Area(game::controls::BaseControl& control) {
        control.Position = {0, 0};
        control.Size = {1, 1};
    }
    engine::InputInjector& Fingers() { return Game().Injector(); }
    /// Two fingers about the screen's middle, from `from` apart to `to` apart, turned by `degrees`.
    void TwoFingers(float from, float to, float degrees, int frames, Vec2 shift = Vec2(0)) {
        // Finger positions at progress s, from 0 to 1. The fingers sit opposite each other, so
        // their midpoint is Centre + shift * s whatever the spread or angle. With from 200, to 600
        // and no turn, s = 0.5 gives a spread of 400 and fingers at x 440 and 840.
        auto at = [&](float s) {
            const float spread = from + (to - from) * s, angle = glm::radians(degrees * s);
            const Vec2 half = Vec2(std::cos(angle), std::sin(angle)) * (spread / 2);
            return std::pair{Centre - half + shift * s, Centre + half + shift * s};
        };
        // Both fingers land and rest for two frames, so the gesture starts from the positions at s
        // = 0 and not from its first move.
        Fingers().TouchDown(0, at(0).first);
        Fingers().TouchDown(1, at(0).second);
        Frames(2);
        // Starts at 1 because the fingers already rest at s = 0; the last step gives exactly s =
        // 1.
        for (int i = 1; i <= frames; ++i) {
            const auto [a, b] = at(static_cast<float>(i) / static_cast<float>(frames));
            Fingers().TouchMove(0, a);
            Fingers().TouchMove(1, b);
            Frames(1);
        }
        // Lifted where the last move left them, so the release adds no motion of its own. The
        // frames after it let the release be handled before the caller measures or starts another
        // gesture.
        Fingers().TouchUp(0, at(1).first);
        Fingers().TouchUp(1, at(1).second);
        Frames(3);
    }
    engine::Camera& Cam() { return *director->QuendaCamera; }
    Vec3 Eye() { return Cam().Owner().Position(); }
    /// The ground at `height` under a screen point.
    std::optional<Vec3> Ground(Vec2 screen, float height = 0) {
        // Casts the camera's ray through the pixel and cuts it with a horizontal plane. The result
        // depends on the camera's present pose, so the same pixel gives another point once the
        // camera has moved.
        const engine::Ray ray = Cam().ScreenPointToRay(screen);
        const auto along =
            engine::RayPlane(ray.Origin, ray.Direction, engine::Plane::Through(engine::VecUp, Vec3(0, height, 0)));
        // A ray that never meets the plane has no ground point; callers assert on the result
        // before using it.
        if (!along) return std::nullopt;
        return ray.Point(*along);
    }

    game::camera::CameraManager* director = nullptr;
    engine::SceneObject* figure = nullptr;
};

// The steps build on one another: the zoom left by the pinches is the one the drag starts with,
// and the Zoom, Pan and Rotate areas pile up over the same screen. The twists keep a constant
// spread of 300 so that they ask for no zoom.
TEST_F(FrameworkModes, TopDownCameraPinchesDragsTheGroundAndHoldsItsYawWhenTurningIsOff) {
    auto& rts = Use<game::camera::RTSCameraMode>(Type::RTS, InputPreset::RTS);
    game::camera::Config& store = *rts.Configuration();
    EXPECT_NEAR(rts.RotY(), 50 * DegreesDown, 1e-2f) << "the pitch of the zoom";
    EXPECT_NEAR(rts.TargetDistance(), 10, 0.01f);

    // Spreading two fingers zooms out, pinching zooms in; never nearer than "DistanceMin".
    Area(MobileControls::Instance().CreateZoom("Zoom"));
    TwoFingers(200, 600, 0, 20);
    Seconds(0.5);
    const float far = rts.TargetDistance();
    EXPECT_GT(far, 10.5f);
    // The reported distance has to match the real gap between eye and look point, not just the
    // number the zoom asked for.
    EXPECT_NEAR(glm::length(Eye() - rts.CameraTargetPoint()), far, 0.01f);
    for (int i = 0; i < 4; ++i) TwoFingers(700, 50, 0, 10);
    Seconds(0.5);
    EXPECT_LT(rts.TargetDistance(), far - 1);
    EXPECT_GE(rts.TargetDistance(), store.GetFloat("DistanceMin"));
    EXPECT_NEAR(rts.PendingZoom(), 0, 1e-4f) << "a pending zoom is used up";

    // One finger drags the map: the ground under the finger stays under it.
    Area(MobileControls::Instance().CreatePan("Pan"));
    const Vec2 from(500, 300), to(760, 420);
    // Taken before the finger lands, while the camera is still at rest. After the drag the same
    // world point is looked for under the finger's new pixel.
    const auto grabbed = Ground(from);
    ASSERT_TRUE(grabbed);
    const Vec3 look = rts.CameraTargetPoint();
    Fingers().TouchDown(0, from);
    Frames(2);
    for (int i = 1; i <= 10; ++i) {
        Fingers().TouchMove(0, glm::mix(from, to, static_cast<float>(i) / 10));
        Frames(1);
    }
    Frames(2);
    const auto under = Ground(to);
    ASSERT_TRUE(under);
    EXPECT_LT(glm::length(*under - *grabbed), 0.2f);
    EXPECT_GT(glm::length(rts.CameraTargetPoint() - look), 1.0f);
    Fingers().TouchUp(0, to);
    Seconds(1);
    EXPECT_FALSE(rts.Panning());
    EXPECT_TRUE(rts.IsInMapBounds(rts.CameraTargetPoint()));

    // A twist turns the view only while turning is on.
    Area(MobileControls::Instance().CreateRotation("Rotate"));
    store.SetBool("Default", "EnableRotation", false);
    TwoFingers(300, 300, 60, 20);
    // The yaw stays at its default of 45 degrees, about -0.785 radians, although the fingers
    // turned by 60.
    EXPECT_NEAR(rts.RotX(), 45 * DegreesDown, 1e-3f);
    store.SetBool("Default", "EnableRotation", true);
    TwoFingers(300, 300, 60, 20);
    // The same twist now has to move the yaw by more than 0.05 radians, about 3 degrees. Only the
    // fact of turning is checked, not its direction or its full size.
    EXPECT_GT(std::abs(rts.RotX() - 45 * DegreesDown), 0.05f);
}

TEST_F(FrameworkModes, TopDownDragHoldsRaisedGroundUnderTheFinger) {
    // The figure is moved before the mode is chosen, so the camera comes up over the raised
    // ground. Its height of 2 is the plane height passed to Ground below.
    figure->SetPosition({60, 2, 0});
    auto& rts = Use<game::camera::RTSCameraMode>(Type::RTS, InputPreset::RTS);
    Area(MobileControls::Instance().CreatePan("Pan"));
    const Vec2 from(600, 340), to(420, 250);
    const auto grabbed = Ground(from, 2);
    ASSERT_TRUE(grabbed);
    // Guards the setup: a grabbed point off the deck would no longer test raised ground.
    ASSERT_GT(grabbed->x, 46) << "over the deck";
    Fingers().TouchDown(0, from);
    Frames(2);
    for (int i = 1; i <= 10; ++i) {
        Fingers().TouchMove(0, glm::mix(from, to, static_cast<float>(i) / 10));
        Frames(1);
    }
    Frames(2);
    const auto under = Ground(to, 2);
    ASSERT_TRUE(under);
    // At a distance of 10 and a pitch of 50 degrees the eye is about 7.66 above the deck but 9.66
    // above the floor. A drag measured on the floor would shift the camera about 1.26 times too
    // far, and the grabbed point would slip from under the finger.
    EXPECT_LT(glm::length(*under - *grabbed), 0.2f) << "the deck's point, not one 2 m under the floor";
    EXPECT_NEAR(rts.CameraTargetPoint().y, 2, 1e-3f);
    Fingers().TouchUp(0, to);
}

// The engine's pointer rests at the bottom-left corner until a mouse moves it: on a touch screen
// that corner must not count as a pointer at the screen's edge, nor as a place to pick.
TEST_F(FrameworkModes, OnlyAMouseOnTheScreenScrollsAtAnEdgeOrPicksALookPoint) {
    auto& rts = Use<game::camera::RTSCameraMode>(Type::RTS, InputPreset::RTS);
    // With border scrolling off, the stillness checked first would prove nothing.
    ASSERT_TRUE(rts.Configuration()->GetBool("ScreenBorderMove"));
    const Vec3 look = rts.CameraTargetPoint();
    Seconds(2);
    EXPECT_LT(glm::length(rts.CameraTargetPoint() - look), 1e-3f) << "no mouse, no scrolling";

    Fingers().MoveMouseTo(Vec2(2, Centre.y));
    Seconds(1);
    const Vec3 scrolled = rts.CameraTargetPoint() - look;
    // Projecting on the camera's own right axis makes the check independent of the yaw; a negative
    // value means left.
    EXPECT_LT(glm::dot(scrolled, Cam().Owner().Right()), -0.5f) << "a mouse at the left edge scrolls left";
    Fingers().MoveMouseTo(Centre);
    Frames(2);
    const Vec3 still = rts.CameraTargetPoint();
    Seconds(1);
    EXPECT_LT(glm::length(rts.CameraTargetPoint() - still), 1e-3f) << "and stops in the middle";
}

TEST_F(FrameworkModes, OrbitResetPicksUnderTheMouseOnlyWhenThereIsOne) {
    auto& orbit = Use<game::camera::OrbitCameraMode>(Type::Orbit, InputPreset::Orbit);
    game::controls::InputManager::Instance().MobileInput = false;  // R asks for a reset on a desktop
    Fingers().PressKey("R");
    Frames(2);
    Fingers().ReleaseKey("R");
    // A negative value means that no glide is under way, a positive one that a glide is running.
    EXPECT_LT(orbit.Gliding(), 0) << "no mouse: nothing under a pointer to glide to";

    Fingers().MoveMouseTo(Centre + Vec2(100, -50));
    Fingers().PressKey("R");
    Frames(2);
    Fingers().ReleaseKey("R");
    EXPECT_GT(orbit.Gliding(), 0) << "the look point glides to what lies under the mouse";
}

// With both bounds at 5, a zoom fraction taken as (value - min) / (max - min) would be 0 / 0, and
// the NaN would spread into the pitch and the eye's position. The pitch must instead hold at
// AngleZoomMin, here 30 degrees or about -0.524 radians.
TEST_F(FrameworkModes, ZoomBoundsWithoutASpanHoldThePitchAtTheNearAngle) {
    auto& rts = Use<game::camera::RTSCameraMode>(Type::RTS, InputPreset::RTS);
    game::camera::Config& store = *rts.Configuration();
    store.SetFloat("Default", "AngleZoomMin", 30);
    // One pass for each projection: the Orthographic flag is set to match the pair of bounds being
    // collapsed.
    for (const char* bound : {"Distance", "Ortho"}) {
        store.SetBool("Default", "Orthographic", std::string_view(bound) == "Ortho");
        store.SetFloat("Default", std::string(bound) + "Min", 5);
        store.SetFloat("Default", std::string(bound) + "Max", 5);
        Seconds(0.5);
        ASSERT_TRUE(std::isfinite(rts.RotY())) << bound;
        EXPECT_NEAR(rts.RotY(), 30 * DegreesDown, 1e-3f) << bound;
        EXPECT_TRUE(std::isfinite(Eye().y)) << bound;
    }
}

TEST_F(FrameworkModes, OrbitPanGoesOnSmoothlyWhenItsTargetIsTakenAway) {
    auto& orbit = Use<game::camera::OrbitCameraMode>(Type::Orbit, InputPreset::Orbit);
    Area(MobileControls::Instance().CreatePan("Pan"));
    const Vec2 half(100, 0);
    Vec2 at = Centre;
    Fingers().TouchDown(0, at - half);
    Fingers().TouchDown(1, at + half);
    Frames(2);
    float steady = 0, after = 0;
    // Ten steps of 8 pixels with the target, then six without it. The fingers stay 200 apart, so
    // the gesture is a pure pan. The largest eye movement in one frame is kept separately for each
    // stretch.
    for (int i = 0; i < 16; ++i) {
        if (i == 10) orbit.SetCameraTarget(nullptr);  // the drag starts again from the fingers
        at.x -= 8;
        const Vec3 before = Eye();
        Fingers().TouchMove(0, at - half);
        Fingers().TouchMove(1, at + half);
        Frames(1);
        (i < 10 ? steady : after) = std::max(i < 10 ? steady : after, glm::length(Eye() - before));
    }
    Fingers().TouchUp(0, at - half);
    Fingers().TouchUp(1, at + half);
    ASSERT_GT(steady, 0.01f) << "the fingers pan the rig";
    // At the step where the target goes, the fingers' midpoint is at x 552. A drag restarted from
    // the corner would see a move of hundreds of pixels instead of 8, far beyond the half again
    // allowed here.
    EXPECT_LE(after, steady * 1.5f) << "no jump as if the drag had begun at the corner";
}

TEST_F(FrameworkModes, RolePlayCameraFollowsZoomsTurnsAndBlendsItsDistanceWithThePreset) {
    auto& rpg = Use<game::camera::RPGCameraMode>(Type::RPG, InputPreset::RPG);
    game::camera::Config& store = *rpg.Configuration();
    figure->SetPosition({6, 0, 4});
    Seconds(1);
    EXPECT_LT(glm::length(rpg.FollowPoint() - Vec3(6, 0, 4)), 0.01f);
    EXPECT_LT(glm::length(rpg.CameraTargetPoint() - Vec3(6, 0, 4)), 0.01f);
    EXPECT_NEAR(glm::length(Eye() - rpg.CameraTargetPoint()), 10, 0.05f);

    Area(MobileControls::Instance().CreateRotation("Rotate"));
    const float yaw = rpg.RotX();
    TwoFingers(300, 300, 60, 20);
    EXPECT_GT(std::abs(rpg.RotX() - yaw), 0.05f) << "a twist turns it round the figure";
    EXPECT_NEAR(glm::length(Eye() - rpg.CameraTargetPoint()), 10, 0.05f);
    store.SetBool("Default", "EnableRotation", false);
    Frames(2);
    TwoFingers(300, 300, 60, 20);
    // The yaw must come back to 45 degrees from where the earlier twist left it, and ignore the
    // new twist as well.
    EXPECT_NEAR(rpg.RotX(), 45 * DegreesDown, 1e-3f) << "turning off holds the default yaw";

    Area(MobileControls::Instance().CreateZoom("Zoom"));
    TwoFingers(600, 150, 0, 20);
    Seconds(0.5);
    EXPECT_LT(rpg.TargetDistance(), 9.5f);

    // A preset with another distance blends the distance along.
    store.SetFloat("Interior", "Distance", 4);
    rpg.SetCameraConfigMode("Interior");
    std::vector<float> seen;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        seen.push_back(rpg.TargetDistance());
    }
    EXPECT_NEAR(seen.back(), 4, 0.01f);
    // A distance that jumped would leave no frame above 4.2. At least three such frames, with the
    // last one at 4, show a blend that also finishes.
    EXPECT_GT(std::count_if(seen.begin(), seen.end(), [](float d) { return d > 4.2f; }), 2) << "not at once";
}

TEST_F(FrameworkModes, OrbitTwistsPinchesAndPansAroundItsLookPoint) {
    auto& orbit = Use<game::camera::OrbitCameraMode>(Type::Orbit, InputPreset::Orbit);
    const Vec3 look = orbit.CameraTargetPoint();
    EXPECT_LT(glm::length(look - figure->Position()), 0.01f) << "it orbits its target";

    // Until the first input the view stays where the change of mode left it; a first touch of a
    // twist puts it on its orbit.
    Area(MobileControls::Instance().CreateRotation("Rotate"));
    TwoFingers(300, 300, 5, 4);
    const float distance = glm::length(Eye() - look);
    EXPECT_NEAR(orbit.TargetDistance(), distance, 1e-3f);

    // A twist orbits round world up at the same distance, still facing the look point.
    const Vec3 before = Eye();
    TwoFingers(300, 300, 60, 20);
    EXPECT_GT(glm::length(Eye() - before), 0.3f);
    EXPECT_NEAR(glm::length(Eye() - look), distance, 0.01f);
    // An unchanged height together with an unchanged distance shows that the turn went round the
    // world's vertical axis.
    EXPECT_NEAR(Eye().y, before.y, 0.01f);
    EXPECT_GT(glm::dot(Cam().Owner().Forward(), glm::normalize(look - Eye())), 0.999f);

    // Two fingers moving the same way pan the rig: camera and look point shift alike.
    Area(MobileControls::Instance().CreatePan("Pan"));
    const Vec3 eye = Eye(), point = orbit.CameraTargetPoint();
    TwoFingers(200, 200, 0, 30, Vec2(-240, 0));
    const Vec3 moved = Eye() - eye;
    EXPECT_GT(glm::length(moved), 0.2f);
    // Compares the two displacements, so a pan that also turned or zoomed the camera would show up
    // as a difference.
    EXPECT_LT(glm::length((orbit.CameraTargetPoint() - point) - moved), 1e-3f);
    EXPECT_GT(glm::dot(moved, Cam().Owner().Right()), 0) << "the scene follows the fingers to the left";

    // Pinching in again and again comes close but never onto the look point.
    const Vec3 centre = orbit.CameraTargetPoint();
    const float away = glm::length(Eye() - centre);
    Area(MobileControls::Instance().CreateZoom("Zoom"));
    for (int i = 0; i < 6; ++i) TwoFingers(700, 40, 0, 8);
    EXPECT_LT(glm::length(Eye() - centre), away - 0.5f);
    // A camera that had passed through the look point would have it behind, and the product would
    // be negative.
    EXPECT_GT(glm::dot(centre - Eye(), Cam().Owner().Forward()), 0) << "still in front of the camera";
    EXPECT_NEAR(orbit.TargetDistance(), glm::length(Eye() - centre), 1e-3f);
}

// Counts finish callbacks, so a test can tell none from one and one from a repeat.
class FinishLog final : public engine::Component {
public:
    int Finished = 0;
    void OnFinished() { ++Finished; }
};

TEST_F(FrameworkModes, LookAtTurnsTowardItsTargetAndTellsWhenATurnIsDone) {
    figure->SetPosition({8, 0, 6});
    auto& look = Use<game::camera::LookAtCameraMode>(Type::LookAt, InputPreset::Orbit);
    Seconds(2);
    // The camera aims one unit above the figure's position, not at the position itself.
    const Vec3 aim = glm::normalize(figure->Position() + engine::VecUp - Eye());
    EXPECT_GT(glm::dot(Cam().Owner().Forward(), aim), 0.99f);

    auto& log = World().CreateObject("Log").Add<FinishLog>();
    look.RegisterFinishCallback(log, &FinishLog::OnFinished);
    director->SetCameraTarget(nullptr);
    // Both the director's target and the mode's own are cleared, leaving the point given to LookAt
    // as the one thing to turn to.
    look.Target = nullptr;
    look.LookAt(Eye() + Vec3(-10, 0, 0), 0.5f);
    // The turn takes 0.5 seconds. The count is read at 0.3, before the end, at 0.7, after it, and
    // at 1.2, to catch a callback that repeats.
    Seconds(0.3);
    EXPECT_EQ(log.Finished, 0);
    Seconds(0.4);
    EXPECT_EQ(log.Finished, 1);
    Seconds(0.5);
    EXPECT_EQ(log.Finished, 1) << "once a turn";
    look.UnregisterFinishCallback(log, &FinishLog::OnFinished);
    // This turn of 0.1 seconds has ample time to end within the next half second, so a count still
    // at 1 shows that the callback was really removed.
    look.LookAt(Eye() + Vec3(0, 0, 10), 0.1f);
    Seconds(0.5);
    EXPECT_EQ(log.Finished, 1);
}

}  // namespace
