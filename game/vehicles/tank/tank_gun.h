#pragma once
// TankGun: the turret and its gun while the tank is driven. The turret turns toward where the
// camera aims, the gun lifts toward it within its limits, and "Fire" sends a shell out of the
// muzzle through the weapons' projectile code once the gun has reloaded; the hull rocks back.

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace game::vehicles::tank {

class DrivableTank;

class TankGun : public engine::Component {
public:
    static constexpr const char* FireButtonName = "Fire";

    const engine::Template* ShellPrefab = nullptr;
    float ShellSpeed = 90;    ///< m/s out of the muzzle
    float ShellDamage = 300;  ///< to what it strikes; the blast is the shell's own
    float ReloadTime = 2.5f;  ///< s
    float TurretSpeed = 60;   ///< degrees a second
    float MinPitch = -8, MaxPitch = 20;
    float RecoilImpulse = 30000;  ///< N·s back along the gun

    void Init(DrivableTank& tank);
    void DeInit();
    /// Seconds until the next shot; 0 when loaded.
    float Reloading() const { return reload; }
    /// Fires now when loaded; true when a shell left the muzzle.
    bool Fire();

private:
    void OnFrame() override;
    void Aim(float frameTime);

    engine::Ref<DrivableTank> tank;
    float reload = 0;
};

}  // namespace game::vehicles::tank
