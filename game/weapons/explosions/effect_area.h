#pragma once
// EffectArea: a trigger volume that keeps the list of colliders inside it while it is active.
// An area with no duration (below 0.001 s) is active exactly while its object is enabled; the
// others wait for Activate and switch themselves off EffectDuration seconds later. Its look, when it
// has one, runs as long as it does.
//
// EffectGrowingArea also grows (or shrinks) its sphere from one radius towards the other while
// active; DamageOverTimeArea hits every entity inside it once per TicPeriod.

#include <span>
#include <vector>

#include "engine/base/ref.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"
#include "game/character/damage/damage_type.h"
#include "game/character/damage/hit_entity.h"

namespace engine {
class Collider;
class SphereCollider;
}  // namespace engine

namespace game::weapons::effects {
class BaseFX;
}

namespace game::weapons::explosions {

class EffectArea : public engine::Component {
public:
    static constexpr int OverlapCapacity = 64;

    bool DebugLog = false;
    /// None: the collider on the area's own object.
    engine::Ref<engine::Collider> TriggerCollider;
    float EffectDuration = 0;  ///< Seconds; 0 lasts until deactivated.
    engine::LayerMask AffectedLayers = engine::Layers::Movers();
    engine::Ref<effects::BaseFX> VisualEffects;

    bool IsActive() const { return effectIsActive; }
    virtual void Activate();
    virtual void Activate(character::damage::HitEntity* initiator);
    virtual void Deactivate();
    virtual void StartEffect();
    virtual void StopEffect() {}
    /// Colliders never listed.
    void SetIgnorable(std::span<engine::Collider* const> colliders);
    /// The colliders on AffectedLayers inside a shape like the trigger collider's.
    virtual std::vector<engine::Collider*> CheckTrigger(engine::Collider& sensorCollider);

    const std::vector<engine::Ref<engine::Collider>>& AffectedColliders() const { return affectedColliders; }
    character::damage::HitEntity* AreaInitiator() const { return areaInitiator.Get(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void ListCollider(engine::Collider& collider);
    void UnlistCollider(engine::Collider& collider);

    std::vector<engine::Ref<engine::Collider>> affectedColliders;
    bool effectIsActive = false;
    std::vector<engine::Ref<engine::Collider>> ignoreColliders;
    double activationTime = 0;
    engine::Ref<character::damage::HitEntity> areaInitiator;
};

class EffectGrowingArea : public EffectArea {
public:
    bool DebugLog_EGArea = false;
    float MinRadius = 1;
    float MaxRadius = 1;
    float GrowPerSecond = 0;
    bool StartFromMin = true;

    using EffectArea::Activate;
    void Activate() override;
    void SetAreaRadius(float radius);
    float CurrentRadius() const { return currRadius; }

protected:
    void OnCreate() override;
    void OnStep() override;

    float defaultRadius = 1;
    float currRadius = 1;
    engine::Ref<engine::SphereCollider> sphereTriggerCollider;
};

class DamageOverTimeArea : public EffectGrowingArea {
public:
    bool DebugLog_DoTArea = false;
    float TicPeriod = 1;  ///< Seconds.
    float DamagePerTic = 100;
    character::damage::DamageType DamageType = character::damage::DamageType::Instant;

    using EffectGrowingArea::Activate;
    void Activate() override;
    void Deactivate() override;
    void StartEffect() override {}
    /// Entities never hit.
    void SetIgnorable(std::span<character::damage::HitEntity* const> entities);
    using EffectArea::SetIgnorable;

    const std::vector<engine::Ref<character::damage::HitEntity>>& AffectedHitEntities() const {
        return affectedHitEntities;
    }

protected:
    void OnStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Hit();
    void ListEntity(character::damage::HitEntity* entity);
    void UnlistEntity(character::damage::HitEntity* entity);

    std::vector<engine::Ref<character::damage::HitEntity>> affectedHitEntities;
    std::vector<engine::Ref<character::damage::HitEntity>> ignoreHitEntities;
    double lastTicTime = 0;
};

}  // namespace game::weapons::explosions
