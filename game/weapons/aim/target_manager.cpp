// TargetManager: start, the auto-aim choice and search, and the crosshair.
#include "game/weapons/aim/target_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/widgets/toggle.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/character/damage/hit_entity.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/profile/base_profile.h"
#include "game/weapons/core/weapons_ports.h"

namespace game::weapons {

namespace {
// The middle of a rectangle in screen pixels from the bottom left (the interface's world space).
engine::Vec2 CentreOf(const engine::RectTransform& rect) {
    // The mean of the four corners is the centre whatever the rectangle's pivot or rotation.
    const auto corners = rect.WorldCorners();
    engine::Vec2 sum(0);
    for (const auto& corner : corners) sum += engine::Vec2(corner);
    return sum / 4.0f;
}
}  // namespace

TargetManager* TargetManager::Instance() { return core::RegisteredInstance<TargetManager>().Get(); }

void TargetManager::OnCreate() {
    core::RegisteredInstance<TargetManager>() = engine::Ref<TargetManager>(*this);
    characterLayer = engine::Layers::NameToLayer("Character");
}

void TargetManager::OnDestroy() {
    // Clears the entry only if it is still this object, so a manager registered later is not lost.
    if (core::RegisteredInstance<TargetManager>().Get() == this) core::RegisteredInstance<TargetManager>().Reset();
}

void TargetManager::OnStart() {
    if (auto* body = Ports().Player ? Ports().Player() : nullptr) player = engine::Ref<HitEntity>(*body);
    castResult = CastResult{};
    if (!Camera)
        if (auto* director = camera::CameraManager::Instance(); director && director->QuendaCamera)
            Camera = director->QuendaCamera;
    if (!CrosshairImage) engine::log::Warn("Crosshair Image is not set!");
    if (CrosshairImage && CrosshairStart) {
        // Both positions start at home, so the crosshair does not glide in from the screen corner
        // on the first frames.
        crosshairImagePosition = HomePoint();
        ropeAimPosition = crosshairImagePosition;
        InvokeRepeating(0, aimingUpdateRate, [this] { SlowUpdate(); }, "AutoAim");
        LoadAutoAim();
    } else {
        // Only the live flag is turned off; the player's stored choice stays as it was.
        UseAutoAim = false;
    }
}

engine::Camera* TargetManager::TheCamera() const {
    if (Camera) return Camera.Get();
    return engine::Camera::Main();
}

float TargetManager::FarClip() const {
    auto* camera = TheCamera();
    return camera ? camera->FarClip : 1000.0f;
}

// The resting place of the crosshair: the start marker, else the middle of the camera's picture,
// else zero.
engine::Vec2 TargetManager::HomePoint() const {
    if (CrosshairStart) return CentreOf(*CrosshairStart);
    auto* camera = TheCamera();
    return camera ? camera->PixelSize() / 2.0f : engine::Vec2(0);
}

engine::Vec2 TargetManager::ImagePosition() const {
    if (!CrosshairImage) return HomePoint();
    auto* rect = CrosshairImage->Get<engine::RectTransform>();
    return rect ? CentreOf(*rect) : HomePoint();
}

void TargetManager::SetImagePosition(engine::Vec2 screen) {
    if (!CrosshairImage) return;
    auto* rect = CrosshairImage->Get<engine::RectTransform>();
    if (!rect) return;
    // Screen pixels to the canvas's reference pixels: the rectangle's own scale.
    const auto corners = rect->WorldCorners();
    const float worldWidth = glm::length(engine::Vec2(corners[2]) - engine::Vec2(corners[1]));
    // Screen pixels per canvas unit. A rectangle 100 units wide that covers 200 pixels gives 2, so
    // a move of 30 pixels becomes 15 units. A zero width falls back to 1 and avoids a division by
    // zero.
    const float scale = rect->Size().x > 0 && worldWidth > 0 ? worldWidth / rect->Size().x : 1.0f;
    const engine::Vec2 delta = (screen - CentreOf(*rect)) / scale;
    // Tiny moves are dropped, so a crosshair at rest does not rewrite its layout each frame.
    if (glm::length(delta) < 0.01f) return;
    rect->SetAnchoredPosition(rect->AnchoredPosition() + delta);
}

engine::Vec2 TargetManager::CurrCrosshairPosition() const { return ImagePosition(); }

engine::Vec3 TargetManager::TargetLocalOffset() const {
    if (!AutoAimTarget) return engine::Vec3(0);
    const auto& t = *AutoAimTarget;
    // The offset is laid along the target's own axes, so it turns with the target.
    return t.Right() * autoAimOffset.x + t.Up() * autoAimOffset.y + t.Forward() * autoAimOffset.z;
}

bool TargetManager::CrosshairIsRed() const {
    // Reads the state back from the image; the exact comparison works because UpdateCrosshair
    // assigns this same colour.
    return CrosshairImage && CrosshairImage->Color() == TargetColor && CrosshairImage->Enabled();
}

engine::Ray TargetManager::GetCameraScreenPointToRay() const {
    auto* camera = TheCamera();
    if (!camera) return engine::Ray{};
    // Cast through the home point and not the drawn crosshair; otherwise a crosshair drawn toward
    // a target would shift the search that found it.
    return camera->ScreenPointToRay(HomePoint());
}

void TargetManager::LoadAutoAim() {
    UseAutoAim = StoredAutoAim();
    // Set without notifying, so listeners do not take the loaded value for a new choice.
    if (AutoAimToggle) AutoAimToggle->SetIsOnWithoutNotify(UseAutoAim);
}

void TargetManager::SaveAutoAim() const { core::BaseProfile::StoreValue(UseAutoAim, AutoAimKey); }

void TargetManager::ChangeAutoAim() {
    UseAutoAim = !UseAutoAim;
    if (AutoAimToggle) AutoAimToggle->SetIsOnWithoutNotify(UseAutoAim);
    // OnFrame moves the image only while auto-aim is on, so switching off must bring it home here.
    SetImagePosition(HomePoint());
    SaveAutoAim();
}

void TargetManager::ChooseAutoAim(bool on) {
    if (auto* aim = Instance()) {
        // Goes through ChangeAutoAim so that toggle, crosshair and stored value change together;
        // an equal value does nothing.
        if (aim->UseAutoAim != on) aim->ChangeAutoAim();
        return;
    }
    // With no manager alive the choice is only stored, and LoadAutoAim picks it up at the next
    // start.
    core::BaseProfile::StoreValue(on, AutoAimKey);
}

// Auto-aim is on until the player has stored a choice.
bool TargetManager::StoredAutoAim() { return core::BaseProfile::ResolveValue<bool>(AutoAimKey, true); }

void TargetManager::SlowUpdate() {
    // Cleared first, so every early return below leaves no target, and a target lasts only while
    // each search finds it again.
    AutoAimTarget.Reset();
    if (!IsActiveAndEnabled()) return;
    auto* physics = TheWorld().Service<engine::PhysicsWorld>();
    if (!physics || !TheCamera()) return;
    const engine::Ray ray = GetCameraScreenPointToRay();
    engine::RaycastHit hit;
    // Takes the hit the ray reports within the mask, so a struck object without a HitEntity also
    // means no target.
    if (!physics->Raycast(ray.Origin, ray.Direction, hit, FarClip(), AimingLayerMask)) return;
    auto* entity = hit.Object ? hit.Object->Get<HitEntity>() : nullptr;
    // The shooter's own body is no target.
    if (!entity || entity->IsDead() || entity == player.Get()) return;
    AutoAimTarget = engine::Ref<engine::SceneObject>(entity->Owner());
    // Copied along with the target, since TargetLocalOffset reads the two together.
    autoAimOffset = entity->NpcShootVectorOffset;
}

void TargetManager::OnFrame() {
    // The share of the gap closed this frame: a speed of 5 over 0.02 s closes a tenth. The clamp
    // makes a long frame land on the goal instead of passing it.
    const float t = std::clamp(autoAimPositioningSpeed * engine::Time::DeltaTime(), 0.0f, 1.0f);
    // Follows the goal UpdateCrosshair set in the previous frame, as that runs last here.
    ropeAimPosition += (crosshairImagePosition - ropeAimPosition) * t;
    if (UseAutoAim) SetImagePosition(ropeAimPosition);
    UpdateCrosshair();
}

void TargetManager::UpdateCrosshair() {
    if (!CrosshairImage) return;
    if (HideCrosshair) {
        CrosshairImage->SetEnabled(false);
        return;
    }
    CrosshairImage->SetEnabled(true);
    auto* camera = TheCamera();
    // SlowUpdate finds targets even with auto-aim off, so the colour below tests UseAutoAim as
    // well.
    if (AutoAimTarget && camera) {
        crosshairImagePosition =
            MoveCrosshair ? engine::Vec2(camera->WorldToScreenPoint(AutoAimTarget->Position() + TargetLocalOffset()))
                          : HomePoint();
        CrosshairImage->SetColor(ColorCrosshair && UseAutoAim ? TargetColor : CrosshairColor);
    } else {
        // Only the goal jumps home when the target is lost; with auto-aim on, the drawn crosshair
        // eases back through OnFrame.
        crosshairImagePosition = HomePoint();
        CrosshairImage->SetColor(CrosshairColor);
    }
}

}  // namespace game::weapons
