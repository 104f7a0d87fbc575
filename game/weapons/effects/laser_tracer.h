#pragma once
// LaserTracer: draws the shots of the ranged weapon beside it as a beam. After every ray the beam
// runs from the muzzle to the hit (100 m along the shot when nothing was hit), jagged with a small
// kink every SegmentLength metres, and vanishes LifeTime seconds after the last shot. The line is
// lent from the pool at the first shot and given back when the tracer is switched off.
//
// FireEyesTracer draws a second beam from the eye-beam weapon's second muzzle.

#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace game::weapons::effects {

/// The beam's points from `muzzle` along `direction` for `length` metres: a kink every
/// `segment` metres, moved by up to `scatter` along `right` and `up`, the last point exactly at the end.
std::vector<engine::Vec3> LaserPoints(engine::Vec3 muzzle, engine::Vec3 right, engine::Vec3 up, engine::Vec3 direction,
                                      float length, float segment, float scatter);

class LaserTracer : public engine::Component {
public:
    static constexpr float NoHitLength = 100;

    const engine::Template* LaserPrefab = nullptr;
    float SegmentLength = 5;
    float LaserScatter = 0.2f;
    float LifeTime = 0.5f;

    virtual void ShootLaser();
    void LineFromMuzzle(engine::SceneObject& muzzle, engine::Ref<engine::LineRenderer>& laser);
    void AttackEvent(Weapon* weapon);

    engine::LineRenderer* CurrentLaser() const { return currentLaser.Get(); }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    static void Hide(engine::Ref<engine::LineRenderer>& laser);
    static void GiveBack(engine::Ref<engine::LineRenderer>& laser);

    engine::Ref<RangedWeapon> currentRangedWeapon;
    engine::Ref<engine::LineRenderer> currentLaser;
    double lastLaserTime = 0;
};

class FireEyesTracer final : public LaserTracer {
public:
    void ShootLaser() override;
    engine::LineRenderer* SecondLaser() const { return secondLaser.Get(); }

private:
    void OnFrame() override;
    void OnDisable() override;

    engine::Ref<engine::LineRenderer> secondLaser;
};

}  // namespace game::weapons::effects
