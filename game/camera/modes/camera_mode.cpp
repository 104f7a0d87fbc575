/*
 * Gives the camera modes their common ground: Init binds the camera, input hub, look point and
 * collision solver, and the other methods work from those. GameUpdate runs the orthographic
 * switch, the look-point marker and the preset's transition each frame. The camera, hub and solver
 * pointers are null until Init and may stay null after it, so the helpers test them before use.
 */
#include "game/camera/modes/camera_mode.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/ui_system.h"
#include "game/camera/collision/camera_collision.h"
#include "game/camera/config/config.h"
#include "game/camera/director/camera_manager.h"
#include "game/controls/input/input_manager.h"
#include "game/controls/utils/camera_math.h"
#include "game/controls/utils/profiler.h"

namespace game::camera {
using engine::Vec3;

void CameraMode::Init() {
    CameraManager* director = CameraManager::Instance();
    QuendaCamera = director ? director->QuendaCamera.Get() : engine::Camera::Main();
    InputManager = &game::controls::InputManager::Instance();
    // A target that is already set wins; the director's is only the fallback.
    if (!Target && director) Target = director->CameraTarget;
    if (engine::SceneObject* target = Target.Get()) {
        cameraTarget = target->Position();
        if (QuendaCamera) targetDistance = glm::length(QuendaCamera->Owner().Position() - cameraTarget);
    }
    collision = CameraCollision::Instance();
}

void CameraMode::SetCameraConfigMode(const std::string& modeName) {
    if (config) config->SetCameraMode(modeName);
}

void CameraMode::GameUpdate() {
    static const engine::Scancode KeyO = engine::ScancodeFromName("O");
    if (engine::Input::GetKeyDown(KeyO)) EnableOrthoCamera(!IsOrthoCamera());
    UpdateTargetDummy();
    if (config) {
        config->EnableLiveGUI(EnableLiveGUI);
        config->AdvanceTransition();
        // This comes after the O key, so a preset that holds "Orthographic" as a bool overrides
        // the key's toggle within the same frame.
        if (config->IsBool("Orthographic")) EnableOrthoCamera(config->GetBool("Orthographic"));
    }
}

void CameraMode::EnableOrthoCamera(bool status) {
    // GameUpdate may call this every frame with the same value. Returning early keeps the
    // orthographic size from being recomputed and the camera from being moved each time.
    if (!QuendaCamera || QuendaCamera->Orthographic == status) return;
    engine::SceneObject& eye = QuendaCamera->Owner();
    if (status) {
        QuendaCamera->Orthographic = true;
        // The size is half the distance and the way back doubles it: 10 m becomes size 5, and then
        // 10 m behind the look point again. A size changed in the meantime changes the distance
        // returned to.
        QuendaCamera->OrthographicSize = glm::length(eye.Position() - cameraTarget) / 2;
    } else {
        QuendaCamera->Orthographic = false;
        eye.SetPosition(cameraTarget - eye.Forward() * (QuendaCamera->OrthographicSize * 2));
    }
}

bool CameraMode::IsOrthoCamera() const { return QuendaCamera && QuendaCamera->Orthographic; }

void CameraMode::EnableCollision(bool status) {
    if (collision) collision->Enable(status);
}

Vec3 CameraMode::GetTargetHeadPos() const {
    const engine::SceneObject* target = Target.Get();
    // The steps follow the simulated target, the frame's pose the target where it is drawn.
    const Vec3 base = !target ? cameraTarget : engine::Time::InStep() ? target->Position() : target->DrawnPosition();
    // Crouching replaces this height instead of lowering it by an amount. A slot that is not
    // valid, or holds something other than a bool, leaves it as it is.
    float height = collision ? collision->GetHeadOffset() : 1.6f;
    if (InputManager) {
        const auto& crouch = InputManager->GetInput(game::controls::InputType::Crouch);
        if (crouch.Valid)
            if (const bool* down = std::get_if<bool>(&crouch.Value); down && *down) height = 1.2f;
    }
    return base + engine::VecUp * height;
}

float CameraMode::GetZoomFactor() const {
    float d = 0;
    if (IsOrthoCamera())
        d = QuendaCamera->OrthographicSize;
    else if (QuendaCamera)
        d = glm::length(QuendaCamera->Owner().Position() - cameraTarget);
    // At 10 m this is 10 / (2.303 + 1), about 3.03. Both branches give 1 at d = 1, so the factor
    // does not jump there; below that the formula would reach a zero divisor near d = 0.37.
    return d > 1 ? d / (std::log(d) + 1) : d;
}

void CameraMode::DrawProfile() {
    if (!engine::gui::Available()) return;
    auto* ui = TheWorld().Service<engine::UiSystem>();
    const float width = ui ? ui->ScreenSize().x : 1280;
    float y = 10;
    for (const std::string& line : game::controls::Profiler::GetResults()) {
        engine::gui::LabelAt({width - 300, y}, line);
        y += 20;
    }
}

void CameraMode::CreateTargetDummy() {
    // A second call keeps the existing marker, so there is one sphere per mode.
    if (targetDummy) return;
    auto& dummy = Owner().AddChild("TargetDummy");
    auto material = engine::Material::Create("Diffuse");
    material->SetColor({1, 0, 1, 1});
    dummy.Add<engine::MeshRenderer>(engine::Mesh::Sphere(), material);
    dummy.SetPosition(cameraTarget);
    dummy.SetActive(ShowTargetDummy);
    targetDummy = dummy;
}

void CameraMode::UpdateTargetDummy() {
    engine::SceneObject* dummy = targetDummy.Get();
    if (!dummy) return;
    dummy->SetActive(ShowTargetDummy);
    dummy->SetPosition(cameraTarget);
    const float toCamera = QuendaCamera ? glm::length(QuendaCamera->Owner().Position() - cameraTarget) : 0;
    // The scale grows with the distance, so the marker looks about equally large up to 70 m: 35 m
    // gives 0.5. Beyond 70 m it stays at 1.
    dummy->SetLocalScale(Vec3(std::min(toCamera, 70.0f) / 70));
}

// The flattened axes keep the camera's pitch from turning a forward offset into height. Without a
// camera the offset is taken in world axes.
Vec3 CameraMode::OffsetAlongView(Vec3 offset) const {
    if (!QuendaCamera) return offset;
    const engine::SceneObject& eye = QuendaCamera->Owner();
    const Vec3 forward = game::controls::Math::VectorXZ(eye.Forward());
    const Vec3 right = game::controls::Math::VectorXZ(eye.Right());
    return forward * offset.z + right * offset.x + engine::VecUp * offset.y;
}

}  // namespace game::camera
