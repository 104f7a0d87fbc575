#pragma once
// RagdollStatus: the damage entity of a ragdoll episode, on the wake-up object under the ragdoll's
// hips. The source body's health goes on here while it lies: hits reach it through the bone
// receivers, a death here kills the source body, and once every bone has come to rest it asks the
// wake-up part to get the body up.

#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/routine.h"
#include "game/character/damage/hit_entity.h"

namespace engine {
class Rigidbody;
class SceneObject;
class Template;
}  // namespace engine

namespace game::character::sensors {
class CharacterWaterSensor;
}

namespace game::character::ragdoll {

class RagdollDamageReciever;
class RagdollWakeUper;

class RagdollStatus final : public damage::HitEntity {
public:
    static constexpr float CanNotWakeUpSpeedPlayer = 0.3f;  ///< m/s of the fastest bone.
    static constexpr float CanNotWakeUpSpeedNpc = 0.1f;
    static constexpr float BeginCheckWakeUpAbilityTime = 1;
    static constexpr float CheckWakeUpAbilityPeriod = 1;
    static constexpr float HeadDamageMultiplier = 5;
    static constexpr float DefaultDamageMultiplier = 1;
    static constexpr const char* HeadName = "head";
    static constexpr const char* ChestName = "chest";
    static constexpr float ToSpecificBodyForceCounter = 1.5f;
    /// The bones that take hits.
    static const std::vector<const char*>& SourcedBonesNames();

    /// The sensor placed on the chest bone for the episode.
    const engine::Template* BoneSource = nullptr;
    engine::Ref<sensors::CharacterWaterSensor> WaterSensor;

    void Init(float maxHp, float currentHp, const damage::Defence& newDefence, engine::SceneObject& rootObject,
              damage::Faction newFaction);
    void DeInit();
    /// Starts the wake-up check when the object is active.
    void CheckWakeUpAbility();
    /// Pushes the whole ragdoll by `force` (m/s), the hit part half as much again.
    void ApplyForce(engine::Rigidbody* part, engine::Vec3 force);

    void Drowning(float waterDepth, float drowningDamageCounter) override;
    void OnHit(damage::DamageType damageType, damage::HitEntity* owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector, float defenceReduction) override;
    void OnDie() override;
    /// The source body's own table while the episode runs (a combo that changes it counts while
    /// the body lies), else the copy taken at the start.
    const damage::Defence& DefenceTable() const override;

    RagdollWakeUper* WakeUper() const { return wakeUper.Get(); }
    const std::vector<engine::Ref<RagdollDamageReciever>>& DamageRecievers() const { return damageRecievers; }
    float CanNotWakeUpSpeed() const { return canNotWakeUpSpeed; }
    engine::SceneObject* MainRootObject() const { return mainRootObject.Get(); }
    const std::vector<engine::Ref<engine::Rigidbody>>& Rigidbodies() const { return rigidbodies; }

private:
    void OnStart() override {}
    engine::Routine WakeUpCheck();
    bool AllBonesStill() const;

    engine::Ref<RagdollWakeUper> wakeUper;
    std::vector<engine::Ref<RagdollDamageReciever>> damageRecievers;
    float canNotWakeUpSpeed = CanNotWakeUpSpeedNpc;
    engine::Ref<engine::SceneObject> mainRootObject;
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;
    engine::RoutineId checkRoutine = 0;
    engine::Ref<damage::HitEntity> defenceSource;
};

}  // namespace game::character::ragdoll
