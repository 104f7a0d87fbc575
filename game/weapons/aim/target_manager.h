#pragma once
// TargetManager: the aiming service of the game scene. It owns the crosshair, picks an auto-aim
// target under the crosshair's home point twice a second, glides the crosshair towards it and
// colours it, stores the player's auto-aim choice ("AutoAim"), and casts every weapon ray: the
// player's shots from the camera through the crosshair and out of the muzzle, and the shots of NPCs
// and vehicle guns from a point along a direction. Each cast is classified into the one shared
// CastResult, which the caller reads before the next cast.
//
// Auto-aim locks on friends as well as foes; damage needs an Enemy classification.

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"
#include "game/character/damage/hit_entity.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class SceneObject;
class Toggle;
struct Ray;
}  // namespace engine

namespace game::weapons {

using character::damage::HitEntity;
class RangedWeapon;

enum class TargetType { Enemy = 0, Default = 1, UseObject = 2, None = 3 };

struct CastResult {
    engine::SceneObject* TargetObject = nullptr;
    engine::Vec3 HitPosition{0};
    TargetType TargetType = TargetType::None;
    HitEntity* HitEntity = nullptr;
    engine::Vec3 HitVector{0};
    float RayLength = 0;
};

class TargetManager final : public engine::Component {
public:
    static constexpr float VehiclePierceRange = 4;
    static constexpr const char* AutoAimKey = "AutoAim";

    engine::LayerMask AimingLayerMask = engine::Layers::Aiming();
    engine::LayerMask ShootingLayerMask = engine::Layers::Shooting();
    /// Set by the motor while a melee move plays.
    bool HideCrosshair = false;
    engine::Ref<engine::Image> CrosshairImage;
    engine::Vec4 CrosshairColor{1, 1, 1, 1};
    engine::Vec4 TargetColor{0.94f, 0.29f, 0.31f, 1};
    /// The crosshair's home point.
    engine::Ref<engine::RectTransform> CrosshairStart;
    float autoAimPositioningSpeed = 1;
    float aimingUpdateRate = 0.5f;
    bool UseAutoAim = true;
    engine::Ref<engine::Toggle> AutoAimToggle;
    bool MoveCrosshair = true;
    bool ColorCrosshair = true;
    engine::Ref<engine::SceneObject> AutoAimTarget;
    engine::Ref<engine::Camera> Camera;
    engine::Vec3 HumanoidWeaponHoldPosition{0, 1, 0};

    static TargetManager* Instance();

    /// Screen pixels (y down from the top), as the camera's screen rays take them.
    engine::Vec2 CurrCrosshairPosition() const;
    engine::Vec2 RopeAimPosition() const { return ropeAimPosition; }
    engine::Vec3 TargetLocalOffset() const;
    bool CrosshairIsRed() const;

    const CastResult& ShootFromCamera(HitEntity* owner, engine::Vec3 scatterVector, engine::Vec3& shotDirVector,
                                      float maxShotDistance, RangedWeapon* customWeapon, bool humanoidShoot);
    const CastResult& ShootFromCamera(HitEntity* owner, engine::Vec3 scatterVector, RangedWeapon* customWeapon);
    const CastResult& ShootAt(HitEntity* owner, engine::Vec3 direction, float maxShootDistance);
    const CastResult& ShootFromAt(HitEntity* owner, engine::Vec3 fromPos, engine::Vec3 direction,
                                  float maxShootDistance);
    const CastResult& CastWithRay(HitEntity* owner, const engine::Ray& ray, float maxDistance);
    engine::Ray GetCameraScreenPointToRay() const;

    void LoadAutoAim();
    void SaveAutoAim() const;
    void ChangeAutoAim();
    /// The settings' switch: sets the game's aim to `on` and stores the choice (only stores it
    /// where no game runs, as in the main menu).
    static void ChooseAutoAim(bool on);
    /// The stored choice (on in a new game).
    static bool StoredAutoAim();
    void SlowUpdate();
    void UpdateCrosshair();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;

    engine::Camera* TheCamera() const;
    float FarClip() const;
    engine::Vec2 HomePoint() const;
    engine::Vec2 ImagePosition() const;
    void SetImagePosition(engine::Vec2 screen);

    CastResult castResult;
    engine::Vec2 crosshairImagePosition{0};
    engine::Vec2 ropeAimPosition{0};
    engine::Ref<HitEntity> player;
    engine::Vec3 autoAimOffset{0};
    int characterLayer = -1;
};

}  // namespace game::weapons
