/*
 * Keeps one muzzle light and a few effects that all shots share. StartShootSFX moves the light to
 * the firing muzzle and arms a countdown, OnFrame runs it down, and StopShootSFX puts the light
 * out. OnCreate publishes the component for Instance, and OnDestroy withdraws it.
 */
#include "game/weapons/core/weapon_manager.h"

#include "engine/render/light.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/core/objects/registered_instance.h"
#include "game/interface/panels/ui_game.h"
#include "game/weapons/core/shot_effect.h"

namespace game::weapons {

namespace {
// Gives null both for an unset reference and for a component that does not implement ShotEffect,
// so callers test the result before emitting.
ShotEffect* AsEffect(const engine::Ref<engine::Component>& component) {
    return dynamic_cast<ShotEffect*>(component.Get());
}
}  // namespace

WeaponManager* WeaponManager::Instance() { return core::RegisteredInstance<WeaponManager>().Get(); }

void WeaponManager::OnCreate() {
    core::RegisteredInstance<WeaponManager>() = engine::Ref<WeaponManager>(*this);
    if (FlashLight) FlashLight->Intensity = 0;
}

void WeaponManager::OnDestroy() {
    // Another manager may have registered itself in the meantime; its registration must survive
    // this one's end.
    if (core::RegisteredInstance<WeaponManager>().Get() == this) core::RegisteredInstance<WeaponManager>().Reset();
}

void WeaponManager::StartShootSFX(engine::SceneObject& parent, ShotSFXType type) {
    if (FlashLight) {
        // There is a single light, so a second shot during the countdown takes it from the first
        // muzzle and restarts the full FlashDuration.
        FlashLight->Owner().SetParent(&parent, false);
        FlashLight->Owner().SetLocalPosition(engine::Vec3(0));
        FlashLight->Intensity = 1;
    }
    isFlashing = true;
    flashTimeout = FlashDuration;
    if (auto* effect = GetShotSFX(type)) effect->Emit(parent.Position(), parent.Forward());
}

void WeaponManager::OnFrame() {
    if (!DoFlash || !isFlashing) return;
    flashTimeout -= engine::Time::DeltaTime();
    if (flashTimeout < 0) StopShootSFX();
}

void WeaponManager::StopShootSFX() {
    if (FlashLight) FlashLight->Intensity = 0;
    isFlashing = false;
}

void WeaponManager::ResetShootSFX() {
    StopShootSFX();
    // StopShootSFX leaves the light parented to the last muzzle; this takes it back under the
    // manager.
    if (FlashLight) FlashLight->Owner().SetParent(&Owner(), false);
    for (auto* effect : {GunShotSfx.Get(), LaserShotSfx.Get(), AlternativeLaserShotSfx.Get()})
        if (effect) effect->Owner().SetParent(&Owner(), false);
}

ShotEffect* WeaponManager::GetShotSFX(ShotSFXType type) const {
    switch (type) {
        case ShotSFXType::AlternativeLaser:
            return AsEffect(AlternativeLaserShotSfx);
        case ShotSFXType::Laser:
            return AsEffect(LaserShotSfx);
        default:
            return AsEffect(GunShotSfx);
    }
}

void WeaponManager::StartTraceSfx(engine::SceneObject& parent, engine::Vec3 shootDirection, float, bool energy) {
    if (auto* effect = AsEffect(energy ? LaserTraceSfx : TraceSfx)) effect->Emit(parent.Position(), shootDirection);
}

void WeaponManager::CloseWeaponPanel() {
    if (chooseWeaponPanel) chooseWeaponPanel->SetActive(false);
    if (auto* ui = interface::UIGame::Instance()) ui->Resume();
}

}  // namespace game::weapons
