#pragma once
// HumanoidStatusNPC: the status of a person. Beside the base it makes the player's hits and kills
// crimes, stands a pooled ragdoll in for the body when it is knocked down (with a wake-up part that
// stands it up again) or killed (a ragdoll that lies), lets it drown, and tells the quests of every
// death.
//
// A body lent again while its old corpse still lies starts with no ragdoll of its own: the corpse
// going back to its pool later clears the body's ragdoll only while it is still that corpse.

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "game/character/ragdoll/ragdoll_wake_uper.h"
#include "game/city/people/base_status_npc.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace game::character::sensors {
class CharacterWaterSensor;
}

namespace game::city::people {

class HumanoidStatusNPC : public BaseStatusNPC, public character::ragdoll::NpcRagdollSource {
public:
    static constexpr float DeductedHpForDrowning = 12;
    static constexpr float VelocityTreshold = 30;
    static constexpr float VelocityReduction = 5;
    static constexpr const char* HipsPath = "metarig/hips";

    engine::Ref<character::sensors::CharacterWaterSensor> WaterSensor;
    /// Whether anything may knock the person down (the super kick's targets must be).
    bool Ragdollable = true;
    const engine::Template* Ragdoll = nullptr;
    /// s a dead person's ragdoll lies; 0 keeps it until its pool takes it back.
    float RagdollDestroyTimeValue = 0;
    /// The wake-up part; none: a knocked-down person never gets up.
    const engine::Template* RagdollWakeUper = nullptr;
    bool IsTransformer = false;
    float LastWaterHeight = 0;

    float RagdollDestroyTime() const override { return RagdollDestroyTimeValue; }

    void Init() override;
    void DeInit() override;

    void ReplaceOnRagdoll(bool canWakeUp);
    void ReplaceOnRagdoll(bool canWakeUp, engine::Vec3 forceVector);
    /// Starts the episode with `health` (alive when above 0): the ragdoll lies with that health
    /// and hands it back when the person gets up (the super kick and the rope drag call this).
    void ReplaceOnRagdoll(float health, engine::SceneObject*& initedRagdoll);
    void ReplaceOnRagdoll(bool canWakeUp, engine::SceneObject*& initedRagdoll);

    engine::SceneObject* CurrentRagdoll() const { return currentRagdoll.Get(); }
    character::ragdoll::RagdollWakeUper* CurrentWakeUper() const { return currentWakeUper.Get(); }
    /// The current ragdoll's hips, or none.
    engine::SceneObject* GetRagdollHips() const;
    engine::Vec3 RagdollStartVelocity() const { return ragdollStartVelocity; }

    void Drowning(float waterHight, float drowningDamageCounter) override;
    void OnHit(character::damage::DamageType damageType, character::damage::HitEntity* owner, float damage,
               engine::Vec3 hitPos, engine::Vec3 hitVector, float defenceReduction) override;
    void OnDie() override;
    void OnContactSpecific(const engine::Contact* contact) override;

protected:
    void OnCreate() override;

private:
    void Replace(bool alive, float episodeHealth, engine::SceneObject*& initedRagdoll);
    void CopyTransformRecurse(engine::SceneObject& model, engine::SceneObject& ragdoll);
    void StartWakeUp(engine::SceneObject& ragdoll, float episodeHealth);

    engine::Ref<engine::SceneObject> currentRagdoll;
    engine::Ref<character::ragdoll::RagdollWakeUper> currentWakeUper;
    engine::Vec3 ragdollStartVelocity{0};
};

}  // namespace game::city::people
