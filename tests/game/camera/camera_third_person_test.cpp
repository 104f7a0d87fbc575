// The third-person camera on the game's rig in a bare world, fed through the hub's custom preset:
// the spring of the follow point, the pitch limits and turning, the hold after activation, the
// automatic return behind the body and the auto-aim pull.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "content/camera/camera_rig.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/camera/config/config.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/auto_aim.h"
#include "game/camera/modes/third_person_camera_mode.h"
#include "game/controls/input/custom_input.h"
#include "game/controls/input/input_manager.h"
#include "game/controls/utils/camera_math.h"

namespace {
using namespace game::camera;
using engine::Vec3;

constexpr float Degrees = 180 / std::numbers::pi_v<float>;

class CameraThirdPerson : public ::testing::Test {
protected:
    CameraThirdPerson() {
        engine::log::SetConsole(false);
        eye = &world.CreateObject("MainCamera");
        eye->SetTag("MainCamera");
        eye->SetPosition({0, 1.7f, -4});
        auto& camera = eye->Add<engine::Camera>();
        target = &world.CreateObject("Target");  // faces +z
        auto& root = world.CreateObject("GameCamera");
        content::BuildCameraRig(root, camera, *target);
        auto& hub = game::controls::InputManager::Instance();
        input = &hub.Owner().Add<game::controls::CustomInput>();
        hub.InputPreset = game::controls::InputPreset::Custom;
        mode = static_cast<ThirdPersonCameraMode*>(CameraManager::Instance()->GetCurrentCameraMode());
        store = mode->Configuration();
        // The slot stays valid, so every frame runs the rotation step (as the game's preset does).
        input->OnRotate(0, 0);
        Frames(90);  // past the hold after activation
    }
    ~CameraThirdPerson() override {
        CameraAutoAim() = {};
        world.Quit();
        engine::log::SetConsole(true);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(1.0f / 60);
            world.RunFrame(1.0f / 60);
        }
    }
    /// The view's yaw and elevation, degrees.
    float Yaw() const {
        float yaw = 0, pitch = 0;
        game::controls::Math::ToSpherical(eye->Forward(), yaw, pitch);
        return yaw * Degrees;
    }
    float Elevation() const { return std::asin(eye->Forward().y) * Degrees; }
    /// Degrees between the view and the way from the eye to `point`.
    float OffView(Vec3 point) const {
        return std::acos(glm::dot(eye->Forward(), glm::normalize(point - eye->Position()))) * Degrees;
    }
    void Turn(float x, float y, int frames = 1) {
        input->OnRotate(x, y);
        Frames(frames);
        input->OnRotate(0, 0);
    }

    engine::SimulatedClock clock;
    engine::World world{clock};
    engine::PhysicsWorld physics{world};
    engine::SceneObject* eye = nullptr;
    engine::SceneObject* target = nullptr;
    game::controls::CustomInput* input = nullptr;
    ThirdPersonCameraMode* mode = nullptr;
    Config* store = nullptr;
};

TEST_F(CameraThirdPerson, TheSpringEasesTheFollowPointOntoTheAverage) {
    // Without a spring the follow point is the average of the target's last positions, which holds
    // nine of them: a step of the target is met exactly once nine physics steps have seen it. With
    // one, the point eases after the average and arrives later.
    struct Case {
        float spring;
        float afterQuarterSecond;  ///< Share of the 2 m step covered after 0.25 s, at least / at most.
        bool atLeast;
    } cases[] = {{0, 1, true}, {0.4f, 0.6f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spring);
        store->SetFloat("Default", "Spring", c.spring);
        store->AdvanceTransition(1);
        const Vec3 from = target->Position();
        target->SetPosition(from + Vec3(2, 0, 0));
        Frames(15);
        const float covered = glm::dot(mode->FollowPoint() - from, Vec3(1, 0, 0)) / 2;
        if (c.atLeast)
            EXPECT_NEAR(covered, 1, 1e-4f);
        else
            EXPECT_LT(covered, c.afterQuarterSecond);
        Frames(180);
        EXPECT_NEAR(glm::length(mode->FollowPoint() - target->Position()), 0, 0.01f);
    }
}

TEST_F(CameraThirdPerson, TurningKeepsThePitchInsideItsLimitsAndTheHoldAfterActivationWins) {
    const float up = -store->GetFloat("RotationYMin"), down = -store->GetFloat("RotationYMax");
    struct Case {
        float input;
        float elevation;
    } cases[] = {{50, up}, {-50, down}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        Turn(0, c.input);
        EXPECT_NEAR(Elevation(), c.elevation, 0.5f);
    }
    // Sideways input turns the yaw by "RotationSpeedX" per unit and step.
    const float before = Yaw();
    Turn(0.01f, 0);
    EXPECT_NEAR(Yaw() - before, store->GetFloat("RotationSpeedX") * 0.01f * Degrees, 0.3f);
    // Right after activation the view stays behind the body at the default pitch for a second,
    // whatever the input.
    CameraManager::Instance()->SetMode(Modes::Type::Dead);
    Frames(5);
    CameraManager::Instance()->ResetCameraMode();
    input->OnRotate(1, 1);
    Frames(40);
    // The director is still blending the shown pose; the mode's own angles are held.
    EXPECT_NEAR(mode->RotX(), 0, 1e-4f);
    EXPECT_NEAR(mode->RotY() * Degrees, -store->GetFloat("DefaultYRotation"), 1e-3f);
    input->OnRotate(0, 0);
}

TEST_F(CameraThirdPerson, TheViewReturnsBehindTheBodyAfterTheTurningStops) {
    struct Case {
        bool autoReset;
        bool returns;
    } cases[] = {{true, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.autoReset);
        mode->AutoReset = c.autoReset;
        Turn(0.1f, 0.02f, 5);
        const float turned = Yaw();
        ASSERT_GT(std::abs(turned), 20);
        Frames(54);  // 0.9 s: still waiting
        EXPECT_NEAR(Yaw(), turned, 0.5f);
        Frames(180);
        if (c.returns) {
            // It swings back until within 0.1 rad on both angles, and rests there.
            EXPECT_NEAR(Yaw(), 0, 0.1f * Degrees);
            EXPECT_NEAR(Elevation(), -store->GetFloat("DefaultYRotation"), 0.1f * Degrees);
            const float rested = Yaw();
            Frames(60);
            EXPECT_NEAR(Yaw(), rested, 0.1f);
        } else {
            EXPECT_NEAR(Yaw(), turned, 0.5f);
            // Back behind by hand for the next case.
            CameraManager::Instance()->SetMode(Modes::Type::Dead);
            Frames(2);
            CameraManager::Instance()->ResetCameraMode();
            Frames(90);
        }
    }
}

TEST_F(CameraThirdPerson, AimingPullsTheViewTowardTheAutoAimTargetForAMoment) {
    auto& enemy = world.CreateObject("Enemy");
    enemy.SetPosition(eye->Position() + Vec3(-4, 0, 8));  // ahead and to the side
    bool useAutoAim = true;
    CameraAutoAim().UseAutoAim = [&] { return useAutoAim; };
    CameraAutoAim().AutoAimTarget = [&] { return &enemy; };
    CameraAutoAim().TargetLocalOffset = [] { return Vec3(0); };
    const float start = OffView(enemy.Position());
    ASSERT_GT(start, 20);

    // Switched off, or the target inactive: no pull.
    struct Off {
        bool use, active;
    } offs[] = {{false, true}, {true, false}};
    for (const Off& o : offs) {
        useAutoAim = o.use;
        enemy.SetActive(o.active);
        input->OnAim(true);
        Frames(20);
        input->OnAim(false);
        Frames(2);
        EXPECT_NEAR(OffView(enemy.Position()), start, 0.5f);
    }
    useAutoAim = true;
    enemy.SetActive(true);

    // Aiming pulls for 0.2 s, then stops while the aim is held; the next aiming pulls again.
    input->OnAim(true);
    Frames(6);
    const float pulling = OffView(enemy.Position());
    EXPECT_LT(pulling, start - 1);
    Frames(10);
    const float pulled = OffView(enemy.Position());
    EXPECT_LT(pulled, pulling);
    Frames(30);
    EXPECT_NEAR(OffView(enemy.Position()), pulled, 2) << "one pull per aiming (the eye only orbits)";
    input->OnAim(false);
    Frames(2);
    input->OnAim(true);
    Frames(12);
    EXPECT_LT(OffView(enemy.Position()), pulled - 0.5f);
}

}  // namespace
