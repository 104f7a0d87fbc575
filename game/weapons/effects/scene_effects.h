#pragma once
// The scene-wide effect objects: one object each, moved to where something happens and burst
// there (their particle systems start again at the new place, their lights flash). The weapon
// manager holds the three muzzle flashes (GunSFX) and places the shot traces; the victim of a hit
// picks the blood or the sparks; the explosion shows its blast through ExplosionSFX.
//
// Each registers itself as its class's Instance when created (except GunSFX, of which there are
// three) and gives the place back when destroyed.

#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "game/weapons/core/shot_effect.h"

namespace engine {
class Template;
}

namespace game::weapons::effects {

/// Moves `effect` to `pos` (facing `direction` when it is not zero) and bursts what it carries:
/// every particle system below it plays from its start, every Burstable part bursts.
void BurstAt(engine::SceneObject& effect, engine::Vec3 pos, engine::Vec3 direction = engine::Vec3(0));

/// A muzzle flash: moves to the muzzle and turns its forward axis along the shot.
class GunSFX : public engine::Component, public ShotEffect {
public:
    void Emit(engine::Vec3 pos, engine::Vec3 direction) override;
};

/// A bullet's trace along the shot.
class TraceSFX final : public GunSFX {
public:
    static TraceSFX* Instance();

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// A laser shot's trace.
class LaserTraceSFX final : public GunSFX {
public:
    static LaserTraceSFX* Instance();

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// The two effects of a hit, chosen by the victim's HitEffect.
class BaseHitEffect : public engine::Component {
public:
    virtual void Emit(engine::Vec3 pos);

protected:
    void OnCreate() override;
};

class SparksHitEffect final : public BaseHitEffect {
public:
    static SparksHitEffect* Instance();

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// Blood: the effect object bursts at the point, and one splash picked at random from
/// BloodSFXPrefabs is lent from the pool there for 5 s.
class BloodHitEffect final : public BaseHitEffect {
public:
    static constexpr float SplashLifeTime = 5;
    static BloodHitEffect* Instance();

    std::vector<const engine::Template*> BloodSFXPrefabs;

    void Emit(engine::Vec3 pos) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// Lends one of `splashes` at random at `pos` and takes it back after `lifeTime` seconds.
void LendSplash(const std::vector<const engine::Template*>& splashes, engine::Vec3 pos, float lifeTime);

/// Spare effects that nothing in the game calls yet; placed in a scene they burst at Emit.
class SparksSFX final : public engine::Component {
public:
    static SparksSFX* Instance();
    void Emit(engine::Vec3 pos);

private:
    void OnCreate() override;
    void OnDestroy() override;
};

class WaterSpraySFX final : public engine::Component {
public:
    static WaterSpraySFX* Instance();
    void Emit(engine::Vec3 pos);

private:
    void OnCreate() override;
    void OnDestroy() override;
};

class BloodSFX final : public engine::Component {
public:
    static BloodSFX* Instance();
    std::vector<const engine::Template*> BloodSFXPrefabs;
    void Emit(engine::Vec3 pos);

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace game::weapons::effects
