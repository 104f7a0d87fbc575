// The third-person camera following a steadily walking body on a simulated clock, at 30 and at 60
// frames a second (physics at its fixed 50 steps a second), with the game's tuned presets.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/camera/camera_rig.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/modes_type.h"
#include "game/camera/modes/third_person_camera_mode.h"

namespace {
using engine::Vec3;

/// Walks along +x at a steady speed in the physics steps, as a body does.
class Walker final : public engine::Component {
public:
    float Speed = 4;

private:
    void OnStep() override {
        Owner().SetPosition(Owner().Position() + Vec3(Speed * engine::Time::FixedDeltaTime(), 0, 0));
    }
};

struct FollowRun {
    float worstOffsetDrift = 0;  ///< Largest change of the camera-to-target offset between frames, metres.
    float worstSpeedError = 0;   ///< Departure of the camera's mean speed from the target's, share.
};

FollowRun Follow(float frameTime) {
    engine::SimulatedClock clock;
    engine::World world{clock};
    engine::PhysicsWorld physics{world};
    auto& eye = world.CreateObject("MainCamera");
    eye.SetTag("MainCamera");
    eye.SetPosition({0, 1.7f, -4});
    auto& camera = eye.Add<engine::Camera>();
    auto& target = world.CreateObject("Target");
    target.SetEulerAngles({0, 90, 0});  // facing the way it walks
    auto& root = world.CreateObject("GameCamera");
    content::BuildCameraRig(root, camera, target);
    target.Add<Walker>();

    FollowRun run;
    Vec3 lastOffset(0), settledEye(0), settledTarget(0);
    const int frames = static_cast<int>(4 / frameTime);
    for (int i = 0; i < frames; ++i) {
        clock.Advance(frameTime);
        world.RunFrame(frameTime);
        const Vec3 offset = eye.Position() - target.Position();
        if (i * frameTime > 2) {  // settled behind the target
            // The target moves by whole steps, so a frame may see none or two of them; the camera
            // moves with it exactly, keeping its offset.
            run.worstOffsetDrift = std::max(run.worstOffsetDrift, glm::length(offset - lastOffset));
        } else {
            settledEye = eye.Position();
            settledTarget = target.Position();
        }
        lastOffset = offset;
    }
    const float targetWay = glm::length(target.Position() - settledTarget);
    run.worstSpeedError = std::abs(glm::length(eye.Position() - settledEye) - targetWay) / targetWay;
    world.Quit();
    return run;
}

/// A body sliding at a steady 6 m/s, as the hero runs or a car drives: drawn between its steps,
/// so the view must follow it where it is drawn. Returns the largest frame-to-frame move of the
/// body in the camera's view (metres), read after drawing.
float ViewShiftOfABody(float frameTime, game::camera::Modes::Type type) {
    engine::SimulatedClock clock;
    engine::World world{clock};
    engine::PhysicsWorld physics{world};
    physics.SetGravity(Vec3(0));
    auto& eye = world.CreateObject("MainCamera");
    eye.SetTag("MainCamera");
    eye.SetPosition({0, 1.7f, -4});
    auto& camera = eye.Add<engine::Camera>();
    auto& target = world.CreateObject("Target");
    target.SetEulerAngles({0, 90, 0});
    target.Add<engine::SphereCollider>(0.4f);
    auto& body = target.Add<engine::Rigidbody>();
    body.SetVelocity(Vec3(6, 0, 0));
    body.Drag = 0;
    auto& root = world.CreateObject("GameCamera");
    content::BuildCameraRig(root, camera, target);
    std::vector<Vec3> inView;
    engine::Object probe;
    world.AddPhase(engine::Phase::Render, probe,
                   [&] { inView.push_back(glm::inverse(eye.Rotation()) * (target.DrawnPosition() - eye.Position())); });
    for (int i = 0; i < 10; ++i) world.RunFrame(frameTime);
    game::camera::CameraManager::Instance()->SetMode(type, true);
    const int frames = static_cast<int>(4 / frameTime);
    float worst = 0;
    for (int i = 0; i < frames; ++i) {
        clock.Advance(frameTime);
        world.RunFrame(frameTime);
        if (i * frameTime > 2) worst = std::max(worst, glm::length(inView.back() - inView[inView.size() - 2]));
    }
    world.Quit();
    return worst;
}

TEST(CameraFollow, ABodyDrawnBetweenStepsHoldsItsPlaceInTheViewOnFootInACarAndInFlight) {
    engine::log::SetConsole(false);
    using game::camera::Modes::Type;
    for (Type type : {Type::ThirdPerson, Type::ThirdPersonVehicle, Type::Fly})
        for (float frameTime : {1.0f / 30, 1.0f / 60}) {
            SCOPED_TRACE(testing::Message() << int(type) << " at " << 1 / frameTime);
            // Following the steps instead, the body moved by up to 10 cm a frame in the view.
            EXPECT_LT(ViewShiftOfABody(frameTime, type), 0.005f);
        }
    engine::log::SetConsole(true);
}

TEST(CameraFollow, SmoothAtThirtyAndSixtyFramesASecond) {
    engine::log::SetConsole(false);
    for (float frameTime : {1.0f / 30, 1.0f / 60}) {
        SCOPED_TRACE(1 / frameTime);
        const FollowRun run = Follow(frameTime);
        EXPECT_LT(run.worstOffsetDrift, 0.005f);
        EXPECT_LT(run.worstSpeedError, 0.03f);
    }
    engine::log::SetConsole(true);
}

}  // namespace
