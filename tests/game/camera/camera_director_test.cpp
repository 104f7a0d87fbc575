// The director and the small modes on the game's rig, in a bare world on a simulated clock.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content/camera/camera_rig.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/immediate_gui.h"
#include "game/camera/config/config.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/simple_modes.h"
#include "game/camera/modes/third_person_camera_mode.h"
#include "game/camera/modes/vehicle_camera_mode.h"
#include "game/controls/input/custom_input.h"
#include "game/controls/input/input_manager.h"
#include "game/controls/utils/camera_math.h"

namespace {
using namespace game::camera;
using engine::Vec3;

/// Drives in the physics steps, as a vehicle's body does.
class Drive final : public engine::Component {
public:
    // In metres per second along the world axes; tests change it between frames to steer the
    // target.
    Vec3 Velocity{0};

private:
    // The fixed step length, not the frame time, scales the move, so the distance covered follows
    // simulated time at whatever frame length a test runs.
    void OnStep() override { Owner().SetPosition(Owner().Position() + Velocity * engine::Time::FixedDeltaTime()); }
};

// Gives each test its own world with the rig built and the start mode already running, so a test
// body begins from a settled camera instead of the first frame.
class CameraDirector : public ::testing::Test {
protected:
    CameraDirector() {
        engine::log::SetConsole(false);
        eye = &world.CreateObject("MainCamera");
        eye->SetTag("MainCamera");
        eye->SetPosition({0, 1.7f, -4});
        camera = &eye->Add<engine::Camera>();
        target = &world.CreateObject("Target");
        auto& root = world.CreateObject("GameCamera");
        content::BuildCameraRig(root, *camera, *target);
        director = CameraManager::Instance();
        // Thirty frames at 1/60 s are half a second of simulated time, run after the director is
        // looked up.
        Frames(30);
    }
    ~CameraDirector() override {
        // The destructor body runs before the members are destroyed, so the world shuts down while
        // the clock and the physics still exist.
        world.Quit();
        engine::log::SetConsole(true);
    }
    // Clock and world move by the same amount each frame. Tests that need a paused frame call
    // RunFrame(0) directly, which leaves the clock where it is.
    void Frames(int count, float frameTime = 1.0f / 60) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(frameTime);
            world.RunFrame(frameTime);
        }
    }

    // Declaration order matters: the world takes the clock and the physics takes the world, and
    // members are built in this order and destroyed in reverse.
    engine::SimulatedClock clock;
    engine::World world{clock};
    engine::PhysicsWorld physics{world};
    engine::SceneObject* eye = nullptr;
    engine::Camera* camera = nullptr;
    engine::SceneObject* target = nullptr;
    CameraManager* director = nullptr;
};

TEST_F(CameraDirector, StartsInTheThirdPersonModeAndBlendsChangesAtTheirSpeeds) {
    ASSERT_NE(director, nullptr);
    auto* onFoot = director->GetCurrentCameraMode();
    ASSERT_NE(dynamic_cast<ThirdPersonCameraMode*>(onFoot), nullptr);
    EXPECT_FALSE(director->InTransition());  // the start mode takes over without a blend

    // The second argument asks for the fast blend, 0.2 and 0.5 below; the plain change made by
    // ResetCameraMode gives 0.5 and 1.0.
    director->SetMode(Modes::Type::Dead, true);
    EXPECT_TRUE(director->InTransition());
    EXPECT_FLOAT_EQ(director->TransitionSpeed(), 0.2f);
    EXPECT_FLOAT_EQ(director->TransitionTimeMax(), 0.5f);
    // Asking for the running mode again neither restarts nor changes the kind of the blend.
    auto* dead = director->GetCurrentCameraMode();
    EXPECT_EQ(director->SetMode(dead, false), dead);
    EXPECT_TRUE(director->FastTranslation);

    director->ResetCameraMode();
    EXPECT_EQ(director->GetCurrentCameraMode(), onFoot);
    EXPECT_FLOAT_EQ(director->TransitionSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(director->TransitionTimeMax(), 1.0f);
    // 90 frames are 1.5 s, longer than the 1.0 maximum of the plain blend.
    Frames(90);
    EXPECT_FALSE(director->InTransition());

    // Caught by hand rather than with EXPECT_THROW because the message is compared too, letter for
    // letter, in the spelling the director uses.
    try {
        director->SetMode(Modes::Type::RTS);
        FAIL() << "no top-down mode on this rig";
    } catch (const engine::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Camera Manager not contains moode for 'RTS' mode type.");
    }
    // A refused change leaves the running mode in place.
    EXPECT_EQ(director->GetCurrentCameraMode(), onFoot);
}

/// Counts the ends of mode blends it hears of.
class BlendListener final : public engine::Component {
public:
    int Heard = 0;
    void OnBlendEnd() { ++Heard; }
};

TEST_F(CameraDirector, UnregisteringOneBlendListenerKeepsTheOthers) {
    auto& a = world.CreateObject("A").Add<BlendListener>();
    auto& b = world.CreateObject("B").Add<BlendListener>();
    director->RegisterTransitionCallback(a, &BlendListener::OnBlendEnd);
    director->RegisterTransitionCallback(b, &BlendListener::OnBlendEnd);
    director->SetMode(Modes::Type::Dead, true);
    // 1.5 s outlasts the fast blend, so each listener hears exactly one end.
    Frames(90);
    EXPECT_EQ(a.Heard, 1);
    EXPECT_EQ(b.Heard, 1);
    director->UnregisterTransitionCallback(a, &BlendListener::OnBlendEnd);
    director->ResetCameraMode();
    // The way back is a plain blend of up to 1.0, hence the longer run of 2 s; only b's count may
    // rise.
    Frames(120);
    EXPECT_EQ(a.Heard, 1) << "taken out";
    EXPECT_EQ(b.Heard, 2) << "still listening";
    // A listener that is gone is dropped, not called.
    b.Owner().Destroy();
    // From here neither counter is read: b's object has been destroyed, and the check is only that
    // ending another blend does not throw.
    director->SetMode(Modes::Type::Dead, true);
    EXPECT_NO_THROW(Frames(90));
}

TEST_F(CameraDirector, TheStandInNamesItsPresetsToTheOnFootCameraOnly) {
    auto& custom = game::controls::InputManager::Instance().Owner().Add<game::controls::CustomInput>();
    // With the custom preset the test presses and releases aim by calling OnAim, without a device.
    game::controls::InputManager::Instance().InputPreset = game::controls::InputPreset::Custom;
    target->Add<content::StandInWalker>();
    custom.OnAim(true);
    Frames(5);
    EXPECT_EQ(director->GetCurrentCameraMode()->Configuration()->GetCurrentMode(), "Aim");
    custom.OnAim(false);
    Frames(5);
    EXPECT_EQ(director->GetCurrentCameraMode()->Configuration()->GetCurrentMode(), "Default");
    // In a vehicle the vehicle names the preset; the walker's "Default" must not undo it.
    CameraMode* car = director->SetMode(Modes::Type::ThirdPersonVehicle);
    car->SetCameraConfigMode("Tank");
    // Aim is still released, so the walker has ten frames in which it could name "Default" over
    // "Tank".
    Frames(10);
    EXPECT_EQ(car->Configuration()->GetCurrentMode(), "Tank");
}

TEST_F(CameraDirector, PausedFrameKeepsThePoseButTheBlendStillSteps) {
    target->SetPosition({2, 0, 0});
    Frames(60);
    const Vec3 held = eye->Position();
    // Called directly with zero, so neither the clock nor the frame time advances; the pose is
    // compared exactly, without a tolerance.
    world.RunFrame(0);
    EXPECT_EQ(eye->Position(), held);
    director->SetMode(Modes::Type::Dead);
    world.RunFrame(0);
    EXPECT_TRUE(director->InTransition());
    Frames(120);
    EXPECT_FALSE(director->InTransition());
}

TEST_F(CameraDirector, HeadHeightZoomFactorAndTheDeadOrbit) {
    auto* mode = director->GetCurrentCameraMode();
    // Held by reference: writing the fields below presses and releases crouch. No frame runs
    // between a write and the next check, so the head height must come from the input at the
    // moment of the call.
    auto& crouch = game::controls::InputManager::Instance().GetInput(game::controls::InputType::Crouch);
    crouch.Valid = true;
    crouch.Value = true;
    EXPECT_NEAR(mode->GetTargetHeadPos().y, target->Position().y + 1.2f, 1e-5f);
    crouch.Value = false;
    EXPECT_NEAR(mode->GetTargetHeadPos().y, target->Position().y + 1.6f, 1e-5f);

    // The zoom factor: d below 1 as it is, d / (ln d + 1) above.
    for (auto [d, expected] :
         {std::pair{1.0f, 1.0f}, std::pair{std::numbers::e_v<float>, std::numbers::e_v<float> / 2}}) {
        // Puts the eye d metres straight behind the target point, and no frame runs before the
        // check, so the mode cannot move it. For d = e, ln d is 1 and the factor is e / 2, about
        // 1.36.
        eye->SetPosition(mode->CameraTargetPoint() - Vec3(0, 0, d));
        EXPECT_NEAR(mode->GetZoomFactor(), expected, 1e-4f);
    }

    // The dead orbit without collision keeps its distance and turns "RotationSpeed" a second.
    director->SetMode(Modes::Type::Dead);
    auto* dead = director->GetCurrentCameraMode();
    // Collision could shorten the orbit, and the distance is compared before and after the turn.
    dead->Configuration()->SetBool("Default", "Collision", false);
    dead->Configuration()->SetFloat("Default", "RotationSpeed", 0.5f);
    Frames(60);
    const float distance = dead->TargetDistance();
    float yaw0 = 0, pitch = 0, yaw1 = 0;
    game::controls::Math::ToSpherical(dead->Owner().TheWorld().Find("MainCamera")->Forward(), yaw0, pitch);
    Frames(60);
    game::controls::Math::ToSpherical(eye->Forward(), yaw1, pitch);
    // The remainder folds the difference into -π to π, so a turn across the seam still counts.
    // From 3.0 to -2.783 the raw difference is -5.783, which folds to 0.5: one second at 0.5
    // radians a second.
    EXPECT_NEAR(std::remainder(yaw1 - yaw0, 2 * std::numbers::pi_v<float>), 0.5f, 0.02f);
    EXPECT_NEAR(pitch, -40 * std::numbers::pi_v<float> / 180, 1e-3f);  // the tuned "Angle" of 40°
    EXPECT_FLOAT_EQ(dead->TargetDistance(), distance);
}

TEST_F(CameraDirector, ShopCameraCoversOnePercentOfTheWayPerFrame) {
    auto& item = world.CreateObject("Item");
    item.SetPosition({0, 1, 30});
    director->SetCameraTarget(&item);
    director->SetMode(Modes::Type::Shop);
    // The blend between modes moves the camera by its own rule, so the one-percent share is
    // measured only after it ends. The limit of 600 frames keeps a blend that never finishes from
    // hanging the test.
    for (int i = 0; i < 600 && director->InTransition(); ++i) Frames(1);
    ASSERT_FALSE(director->InTransition());
    const Vec3 finder = world.Find("Position Finder")->Position();
    EXPECT_NEAR(finder.x, -2, 1e-4f);
    // A share of the way per frame, whatever the frame's length.
    for (float frameTime : {1.0f / 30, 1.0f / 120}) {
        // Each frame leaves 99% of the remaining way, so ten frames leave 0.99^10, about 90.4%,
        // whether they last a third of a second or a twelfth.
        const float before = glm::length(finder - eye->Position());
        Frames(10, frameTime);
        EXPECT_NEAR(glm::length(finder - eye->Position()), before * std::pow(0.99f, 10.0f), before * 0.002f);
    }
}

TEST_F(CameraDirector, VehicleCameraDrawsBackWithSpeedAndTurnsBehindTheTravel) {
    auto& car = world.CreateObject("Car");
    auto& drive = car.Add<Drive>();
    director->SetCameraTarget(&car);
    auto* mode = static_cast<VehicleCameraMode*>(director->SetMode(Modes::Type::ThirdPersonVehicle));
    ASSERT_NE(mode, nullptr);
    Config& store = *mode->Configuration();
    const float distance = store.GetFloat("Distance");

    // Straight on at 20 m/s: the camera settles "Distance" × (1 + "SpeedRollback" × 20) behind.
    drive.Velocity = {0, 0, 20};
    Frames(240);
    // The share added by speed is capped at 1, so the camera never draws back by more than one
    // further "Distance". With a distance of 5 and a "SpeedRollback" of 0.02, 20 m/s would give
    // 0.4, thus 2 m more and 7 m in all.
    const float rollback = distance * std::min(1.0f, store.GetFloat("SpeedRollback") * 20);
    EXPECT_NEAR(mode->RollbackDistance(), rollback, 0.02f);
    EXPECT_NEAR(mode->TargetDistance(), distance + rollback, 0.05f);

    // Sliding sideways at 25 km/h (above "WhenRotateSpeed"): the view turns behind the travel
    // direction, the turn rate growing but never past its maximum.
    store.SetFloat("Default", "WhenRotateSpeed", 20);
    // Floats written to a preset reach the current values at a blend step, so one is taken before
    // driving on.
    store.AdvanceTransition(1);
    // The division by 3.6 turns km/h into m/s: 25 km/h is about 6.94 m/s. The threshold set above
    // is in km/h.
    drive.Velocity = {25 / 3.6f, 0, 0};
    float fastest = 0;
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        // Sampled after every frame, since the turn rate at the end of the run says nothing about
        // its peak.
        fastest = std::max(fastest, mode->AutoRotSpeed());
    }
    EXPECT_TRUE(mode->FollowsTravel());
    // Yaw is measured from +z, so travel along +x means a quarter turn.
    EXPECT_NEAR(mode->RotX(), std::numbers::pi_v<float> / 2, 0.05f);
    EXPECT_LE(fastest, store.GetFloat("AutoTurnMaxSpeed") + 1e-3f);
    // 3 km/h is still above a tenth of the threshold; 1 km/h is not.
    drive.Velocity = {3 / 3.6f, 0, 0};
    Frames(30);
    // Following was already switched on by the 25 km/h slide. The limit for letting go is 20 / 10
    // = 2 km/h, which lies between the two speeds tried here.
    EXPECT_TRUE(mode->FollowsTravel());
    drive.Velocity = {1 / 3.6f, 0, 0};
    Frames(30);
    EXPECT_FALSE(mode->FollowsTravel());
}

TEST_F(CameraDirector, FlyCameraLooksAlongTheFlightAndStartsFromFreshPresets) {
    auto& glider = world.CreateObject("Glider");
    glider.SetPosition({0, 40, 0});
    auto& drive = glider.Add<Drive>();
    drive.Velocity = {0, -6, 8};  // down at about 37°
    director->SetCameraTarget(&glider);
    auto* fly = director->SetMode(Modes::Type::Fly);
    ASSERT_NE(fly, nullptr);
    // Written after SetMode because activating the fly mode rebuilds its store and would discard
    // an earlier change.
    fly->Configuration()->SetFloat("Default", "Distance", 9.5f);
    Frames(45);
    float yaw = 0, pitch = 0;
    game::controls::Math::ToSpherical(eye->Forward(), yaw, pitch);
    EXPECT_NEAR(pitch, std::atan2(-6.0f, 8.0f), 0.05f);
    EXPECT_GT(fly->TargetDistance(), 9.5f);  // and farther with speed
    // A run-time change is gone the next time the mode runs.
    director->ResetCameraMode();
    Frames(5);
    director->SetMode(Modes::Type::Fly, true);
    // Only a difference from 9.5 is required, so the tuned distance may change freely as long as
    // it is not 9.5 itself.
    EXPECT_NE(fly->Configuration()->GetFloat("Default", "Distance"), 9.5f);
}

TEST_F(CameraDirector, TheVehicleCameraShowsItsDeadZoneRing) {
    auto* car = world.Find("GameCamera/ThirdPersonVehicle")->Get<VehicleCameraMode>();
    // Set before the mode is activated, because the ring is made at activation.
    car->dbgRing = true;
    auto& drive = target->Add<Drive>();
    director->SetMode(Modes::Type::ThirdPersonVehicle);
    engine::SceneObject* ring = world.Find("DebugRing");
    ASSERT_NE(ring, nullptr) << "made at activation";
    Config& store = *car->Configuration();
    store.SetVector2("Default", "DeadZone", {1.5f, 2.5f});
    store.AdvanceTransition(1);
    // In 60 frames the target covers 3 m, more than either half-axis of the zone, so the follow
    // point has to be dragged along.
    drive.Velocity = {3, 0, 0};
    Frames(60);
    // The ring rides 2 m over the follow point, shaped by the zone.
    EXPECT_NEAR(glm::length(ring->Position() - (car->FollowPoint() + Vec3(0, 2, 0))), 0, 0.1f);
    EXPECT_GT(glm::length(car->FollowPoint() - Vec3(0)), 1) << "drawn after the target";
}

TEST_F(CameraDirector, DeadZoneHoldsTheFollowPointInsideItsEllipse) {
    auto* mode = static_cast<ThirdPersonCameraMode*>(director->GetCurrentCameraMode());
    Config& store = *mode->Configuration();
    store.SetVector2("Default", "DeadZone", {1, 2});  // across and along the view
    // Without the spring nothing draws the follow point towards a target that stays inside the
    // zone, which the two cases expecting no move depend on.
    store.SetFloat("Default", "Spring", 0);
    store.AdvanceTransition(1);
    Frames(30);
    const Vec3 start = mode->FollowPoint();
    struct Case {
        Vec3 offset;
        // How far the target overshoots the ellipse, in metres: 0.8 across is inside 1 and 1.5
        // along is inside 2, so both give 0, while 1.5 across gives 1.5 - 1 = 0.5.
        float expectedMove;
    } cases[] = {{{0.8f, 0, 0}, 0}, {{0, 0, 1.5f}, 0}, {{1.5f, 0, 0}, 0.5f}};
    // The case that moves the follow point comes last. Afterwards the target returns to a place
    // 0.5 m from that point, still inside the zone, so the point is not brought back to the start
    // for a further case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset.x + c.offset.z);
        target->SetPosition(start + c.offset);
        Frames(30);
        EXPECT_NEAR(glm::length(mode->FollowPoint() - start), c.expectedMove, 0.02f);
        target->SetPosition(start);
        Frames(30);
    }
}

TEST_F(CameraDirector, LiveEditorDrawsEveryPresetOfTheRunningMode) {
    engine::ImmediateGui gui(world, nullptr, nullptr, false);
    std::vector<std::string> errors;
    // The listener writes to a local vector by reference, so it must be removed before the test
    // returns.
    const int listener = engine::log::AddListener([&](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Error) errors.emplace_back(text);
    });
    auto* mode = director->GetCurrentCameraMode();
    mode->EnableLiveGUI = true;
    Frames(3);
    engine::log::RemoveListener(listener);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(mode->Configuration()->LiveGUIEnabled());
    EXPECT_EQ(gui.Frames(), 3);
    mode->EnableLiveGUI = false;
    // The switch on the mode reaches its store during a frame, so one must run before the flag is
    // read.
    Frames(1);
    EXPECT_FALSE(mode->Configuration()->LiveGUIEnabled());
}

}  // namespace
