#include "content/camera/camera_effects.h"

#include <cmath>

#include "content/camera/camera_rig.h"
#include "engine/input/input_system.h"
#include "engine/math/random_source.h"
#include "engine/math/rotation.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera/camera_ports.h"
#include "game/camera/effects/effect_manager.h"
#include "game/camera/effects/effect_presets.h"
#include "game/camera/effects/post_effect_drawing_crosshatch.h"
#include "game/camera/effects/rotation_effects.h"
#include "game/camera/effects/speed_effect.h"
#include "game/camera/effects/spring_effects.h"
#include "game/controls/input/input_manager.h"

namespace content {
using engine::Vec3;
using engine::Vec4;

namespace {

// ---- Speed lines --------------------------------------------------------------------------------

/// Keeps the overlay camera's view as wide as a 16:9 screen at 60° on every wider screen, so the
/// lines, laid out just outside that view, are out of sight at rest on any phone.
class OverlayLens final : public engine::Component {
    void OnFrame() override {
        auto* camera = Get<engine::Camera>();
        if (!camera) return;
        const float aspect = camera->Aspect();
        constexpr float wide = 16.0f / 9.0f;
        const float halfWidth = std::tan(glm::radians(30.0f)) * wide;
        camera->FieldOfView = aspect > wide ? 2 * glm::degrees(std::atan(halfWidth / aspect)) : 60.0f;
    }
};

/// One streak along +z, 2.6 m long and 6 cm wide, fading out toward both tips; its face looks
/// along +y (a line turns it to face the view axis).
std::shared_ptr<engine::Mesh> StreakMesh() {
    engine::MeshData data;
    const float half = 1.3f, width = 0.03f;
    data.Positions = {{0, 0, -half}, {-width, 0, 0}, {width, 0, 0}, {0, 0, half}};
    data.Normals.assign(4, engine::VecUp);
    data.Colors = {{1, 1, 1, 0}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 0}};
    data.Indices = {0, 1, 2, 2, 1, 3};
    return engine::Mesh::Create(std::move(data));
}

void BuildSpeedLines(engine::SceneObject& root, engine::Camera& camera) {
    const int overlay = engine::Layers::NameToLayer("Overlay");
    camera.CullingMask &= ~engine::Layers::Bit(overlay);

    auto& lens = root.AddChild("SpeedLines");
    auto& view = lens.Add<engine::Camera>();
    view.Depth = camera.Depth + 1;
    view.CullingMask = engine::Layers::Bit(overlay);
    view.Clear = engine::CameraClear::DepthOnly;
    view.Fog = false;
    view.Shadows = false;
    view.NearClip = 0.3f;
    view.FarClip = 40;
    lens.Add<OverlayLens>();
    lens.Add<game::camera::PostEffectDrawingCrosshatch>().SetEnabled(false);

    auto& holder = lens.AddChild("SpeedEffect");
    auto& effect = holder.Add<game::camera::SpeedEffect>();
    holder.SetLocalPosition({0, 0, effect.minZPos});

    auto material = engine::Material::Create("Unlit");
    material->SetColor(Vec4(0.95f, 0.98f, 1.0f, 0.75f));
    material->DoubleSided = true;
    material->CastsShadows = false;
    const auto mesh = StreakMesh();
    // The same layout every run: just outside a 16:9 view at 60° while the lines stand 2 m ahead,
    // mostly at the sides, where a fast run shows them first.
    engine::RandomSource random(7);
    for (int i = 0; i < 30; ++i) {
        Vec3 at(0, 0, effect.lineLocalZPos);
        if (i < 22) {
            at.x = (i % 2 ? 1.0f : -1.0f) * random.Range(3.6f, 5.6f);
            at.y = random.Range(-3.2f, 3.2f);
        } else {
            at.x = random.Range(-3.4f, 3.4f);
            at.y = (i % 2 ? 1.0f : -1.0f) * random.Range(2.1f, 3.6f);
        }
        auto& line = holder.AddChild("Line");
        line.SetLocalPosition(at);
        // Face the view axis: the streak's face turns toward the line's own direction from it.
        line.SetLocalRotation(engine::FromToRotation(engine::VecUp, glm::normalize(Vec3(at.x, at.y, 0))));
        auto& renderer = line.Add<engine::MeshRenderer>(mesh, material);
        renderer.CastShadows = false;
        renderer.ReceiveShadows = false;
        effect.lines.emplace_back(line);
    }
    lens.SetLayerRecursively(overlay);
}

}  // namespace

// ---- The stand-in's motion ----------------------------------------------------------------------

void StandInMotion::OnCreate() {
    engine::Ref<StandInMotion> self(*this);
    game::camera::GameCameraPorts().PlayerBodyVelocity = [self]() -> std::optional<Vec3> {
        const StandInMotion* motion = self.Get();
        if (!motion || !motion->Owner().ActiveInHierarchy()) return std::nullopt;
        return motion->velocity;
    };
}

void StandInMotion::OnDestroy() { game::camera::GameCameraPorts().PlayerBodyVelocity = nullptr; }

void StandInMotion::OnFrame() {
    auto* hub = game::controls::InputManager::InstanceOrNull();
    auto* registry = game::camera::EffectManager::Instance();
    if (!hub || !registry) return;
    const bool sprinting = hub->GetInput(game::controls::InputType::Sprint, false) &&
                           glm::length(hub->GetInput(game::controls::InputType::Move, engine::Vec2(0))) > 0.1f;
    auto& shake = registry->Create<game::camera::SprintShake>();
    if (sprinting && !shake.Playing()) shake.Play();
    if (!sprinting && shake.Playing()) shake.Stop();
}

void StandInMotion::OnAfterFrame() {
    const float dt = engine::Time::DeltaTime();
    const Vec3 at = Owner().Position();
    if (dt <= 0) return;
    // A jump of more than 2 m in a frame is a placement, not a speed.
    if (measured && glm::length(at - last) < 2.0f) {
        const Vec3 now = (at - last) / dt;
        velocity += (now - velocity) * std::min(1.0f, dt / 0.1f);
    }
    last = at;
    measured = true;
}

// ---- Developer keys -----------------------------------------------------------------------------

void CameraEffectKeys::OnFrame() {
    using namespace game::camera;
    auto* input = TheWorld().Service<engine::InputSystem>();
    auto* registry = EffectManager::Instance();
    if (!input || !registry) return;
    // The lone X, L, K, P, 7 and B belong to the publisher bridge and O to the camera modes.
    if (input->DeveloperKeyDown("Keypad -")) {
        auto& blast = registry->Create<ExplosionCFX>();
        // A blast ahead and to the right of the view.
        if (engine::Camera* eye = engine::Camera::Main())
            blast.position = eye->Owner().Position() + eye->Owner().Forward() * 12.0f + eye->Owner().Right() * 5.0f;
        blast.Play();
    }
    if (input->DeveloperKeyDown("M+S")) registry->Create<Stomp>().Play();
    if (input->DeveloperKeyDown("M+G")) {
        auto& fall = registry->Create<Fall>();
        fall.ImpactVelocity = 12;
        fall.Play();
    }
    if (input->DeveloperKeyDown("M+R")) {
        auto& kick = registry->Create<FireKick>();
        kick.KickAngle = 2;  // a pistol's kick, until the weapons give theirs
        kick.Play();
    }
    if (input->DeveloperKeyDown("M+T")) registry->Create<Earthquake>().Play();
    if (input->DeveloperKeyDown("M+V")) registry->Create<Yes>().Play();
    if (input->DeveloperKeyDown("M+H")) registry->Create<No>().Play();
    if (input->DeveloperKeyDown("M+C"))
        if (engine::SceneObject* lens = Owner().Root().Find("SpeedLines"))
            if (auto* drawing = lens->Get<PostEffectDrawingCrosshatch>()) drawing->SetEnabled(!drawing->Enabled());
}

// ---- Building -----------------------------------------------------------------------------------

engine::SceneObject& BuildCameraEffects(engine::SceneObject& root, engine::Camera& camera,
                                        engine::SceneObject& target) {
    auto& holder = root.AddChild("CameraEffects");
    game::camera::ApplyEffectPresets(holder.Add<game::camera::EffectManager>());
    BuildSpeedLines(root, camera);
    if (target.Get<StandInWalker>()) target.Add<StandInMotion>();
    return holder;
}

}  // namespace content
