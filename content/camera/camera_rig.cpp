#include "content/camera/camera_rig.h"

#include "content/camera/camera_volumes.h"

#include <algorithm>
#include <cmath>

#include "content/camera/camera_effects.h"
#include "content/kit/colour.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera/collision/camera_collision.h"
#include "game/camera/collision/transparency_manager.h"
#include "game/camera/config/game_configs.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/director/smooth_damp.h"
#include "game/camera/modes/camera_mode.h"
#include "game/camera/modes/simple_modes.h"
#include "game/camera/modes/third_person_camera_mode.h"
#include "game/camera/modes/vehicle_camera_mode.h"
#include "game/controls/input/input_manager.h"

namespace content {
using engine::Vec2;
using engine::Vec3;
using kit::Rgb;

namespace {
/// The presets the walker names are those of the on-foot store; other modes keep their own.
bool OnFootCamera(const game::camera::CameraMode& mode) {
    return mode.Type() == game::camera::Modes::Type::ThirdPerson ||
           mode.Type() == game::camera::Modes::Type::ThirdPersonBig;
}
}  // namespace

void StandInWalker::OnStep() {
    auto* hub = game::controls::InputManager::InstanceOrNull();
    if (!hub) return;
    // Like the hero's body it moves in the physics steps and reads the slots of the last frame.
    const Vec2 move = hub->GetInput(game::controls::InputType::Move, Vec2(0));
    const bool sprint = hub->GetInput(game::controls::InputType::Sprint, false);
    const float dt = engine::Time::FixedDeltaTime();
    if (dt <= 0) return;
    auto& body = Owner();
    // The camera preset of the move state, as the hero's control will choose it.
    const char* preset = hub->GetInput(game::controls::InputType::Aim, false)      ? "Aim"
                         : hub->GetInput(game::controls::InputType::Crouch, false) ? "Crouch"
                         : sprint && glm::length(move) > 0.1f                      ? "Sprint"
                                                                                   : "Default";
    // Named on a change of state only, as the hero does: a camera volume's preset holds meanwhile.
    // Another mode forgets the last name, so the on-foot camera hears the state again on its return.
    if (auto* director = game::camera::CameraManager::Instance())
        if (auto* mode = director->GetCurrentCameraMode()) {
            if (!OnFootCamera(*mode))
                statePreset = {};
            else if (preset != statePreset) {
                mode->SetCameraConfigMode(preset);
                statePreset = preset;
            }
        }
    // Walk relative to the view, as the hero will.
    Vec3 forward = engine::VecForward;
    if (auto* director = game::camera::CameraManager::Instance(); director && director->QuendaCamera) {
        const Vec3 view = director->QuendaCamera->Owner().Forward();
        if (std::abs(view.x) + std::abs(view.z) > 1e-4f) forward = glm::normalize(Vec3(view.x, 0, view.z));
    }
    const Vec3 right(forward.z, 0, -forward.x);
    Vec3 step = forward * move.y + right * move.x;
    const float amount = std::min(1.0f, glm::length(step));
    if (amount < 0.05f) return;
    step = glm::normalize(step);
    Vec3 at = body.Position() + step * (amount * (sprint ? SprintSpeed : Speed) * dt);
    at.x = std::clamp(at.x, AreaMin.x, AreaMax.x);
    at.z = std::clamp(at.z, AreaMin.y, AreaMax.y);
    at.y = body.Position().y;  // it keeps its height: what stands it on the ground sets that
    const float yaw = body.EulerAngles().y;
    const float goal = glm::degrees(std::atan2(step.x, step.z));
    const float turned = game::camera::SmoothDampAngle(yaw, goal, yawVelocity, TurnSeconds, dt);
    body.SetPose(at, engine::Euler({0, turned, 0}));
}

engine::SceneObject& BuildStandInTarget(engine::SceneBuilder& scene, Vec3 position) {
    auto& figure = scene.Root("Player");
    figure.SetTag("Player");
    figure.SetPosition(position);
    kit::MeshBuilder builder;
    // A courier in a teal jacket with a satchel: legs, body, head, so the picture shows which way
    // the figure faces.
    kit::BevelledBox(builder, {-0.12f, 0.42f, 0}, {0.18f, 0.84f, 0.22f}, 0.05f, Rgb(0x2F3A4A));
    kit::BevelledBox(builder, {0.12f, 0.42f, 0}, {0.18f, 0.84f, 0.22f}, 0.05f, Rgb(0x2F3A4A));
    kit::BevelledBox(builder, {0, 1.15f, 0}, {0.52f, 0.62f, 0.3f}, 0.08f, Rgb(0x2C8C8A), 2);
    kit::BevelledBox(builder, {0, 1.05f, -0.2f}, {0.34f, 0.36f, 0.14f}, 0.04f, Rgb(0x8A5A34));
    kit::Blob(builder, {0, 1.62f, 0.02f}, {0.15f, 0.17f, 0.15f}, 0.02f, 7, [](float) { return Rgb(0xE2B48E); });
    kit::BevelledBox(builder, {0, 1.74f, -0.02f}, {0.3f, 0.1f, 0.3f}, 0.04f, Rgb(0x3A2A22));
    static auto material = engine::Material::Create("Diffuse");
    figure.Add<engine::MeshRenderer>(engine::Mesh::Create(builder.Take()), material);
    figure.Add<StandInWalker>();
    AddCameraProbe(figure);
    return figure;
}

engine::SceneObject& BuildCameraRig(engine::SceneObject& root, engine::Camera& camera, engine::SceneObject& target) {
    using namespace game::camera;
    root.Add<CollisionConfig>();
    root.Add<CameraCollision>();
    root.AddChild("TransparencyManager").Add<TransparencyManager>();

    auto& onFoot = root.AddChild("ThirdPerson");
    onFoot.Add<ThirdPersonConfig>();
    auto& footMode = onFoot.Add<ThirdPersonCameraMode>();

    auto& big = root.AddChild("ThirdPersonBig");
    big.Add<ThirdPersonConfigBIG>();
    big.Add<ThirdPersonCameraModeBIG>();

    auto& vehicle = root.AddChild("ThirdPersonVehicle");
    vehicle.Add<CarConfig>();
    vehicle.Add<VehicleCameraMode>();

    auto& fly = root.AddChild("Fly");
    fly.Add<FlyConfig>();
    fly.Add<FlyCameraMode>();

    auto& dead = root.AddChild("Dead");
    dead.Add<DeadConfig>();
    dead.Add<DeadCameraMode>();

    root.AddChild("Shop").Add<ShopCameraMode>();

    // Last, so that every mode above exists when it gathers them; woken only once it is set up.
    auto& directorObject = root.AddChild("CameraManager");
    directorObject.SetActive(false);
    auto& director = directorObject.Add<CameraManager>();
    director.QuendaCamera = camera;
    director.CameraTarget = target;
    director.ActivateModeOnStart = footMode;
    directorObject.SetActive(true);
    BuildCameraEffects(root, camera, target);
    return directorObject;
}

}  // namespace content
