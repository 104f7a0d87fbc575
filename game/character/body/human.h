#pragma once
// Human: a humanoid body on the damage base. It swims and drowns, plays footsteps, is knocked down
// by hard contacts and by being carried too fast, stands a ragdoll in for itself when knocked
// down or killed (with a wake-up part when it may get up), drops pickups when it dies, alarms the
// people around when it is hit and passes attacks and aiming to its weapon holder. The player's
// body is one; it is also lent from the object pool.
//
// Knock-down protection comes from several sources at once (super-flight, a combo): RDCollInvul
// against contacts, falls and speed, RDExpInvul against explosions, each a nesting counter.
//
// Skeleton: the visible model has "metarig/hips"; its ragdolls carry bones of the same names.

#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/scene_object.h"
#include "game/character/body/attack_state.h"
#include "game/character/body/nesting_flag.h"
#include "game/character/body/weapon_holder.h"
#include "game/character/damage/hit_entity.h"
#include "game/core/objects/initable.h"
#include "game/core/timing/slow_update_proc.h"

namespace engine {
class AudioClip;
class AudioSource;
class Rigidbody;
class Template;
struct Contact;
}  // namespace engine

namespace game::character::ragdoll {
class RagdollDrowning;
}

namespace game::character::body {

class BodyMotor;

class Human : public damage::HitEntity, public core::IInitable {
public:
    static constexpr float OnBackCollisionRelativeForceCouter = 2;
    static constexpr float OnBigDynamicCollisionForceCounter = 3;
    static constexpr float VelocityReduction = 5;
    static constexpr float VelocityTreshold = 35;
    static constexpr float AlarmShoutRange = 20;
    static constexpr float MinVelocityToFall = 22;  ///< m/s over the ground.
    static constexpr float CheckSpeedTime = 2;      ///< s of no speed check after enabling.
    static constexpr float lowInputMultiplier = 4;
    static constexpr float MinPlayerHealthToHealthPack = 50;

    // Authored.
    /// Body driven from outside: the player's step skips input and movement.
    bool Remote = false;
    engine::Ref<engine::AudioSource> AudioSource;
    std::vector<std::shared_ptr<engine::AudioClip>> footsteps;
    bool IsSwiming = false;
    bool IsDrowning = false;
    std::vector<std::shared_ptr<engine::AudioClip>> SwimSplashes;
    float SwimOffset = -1.6f;  ///< m of the origin below the surface while swimming.
    float SwimLerpMult = 5;    ///< per second.
    float DamagePerDrow = 10;  ///< per second at multiplier 1.
    engine::Ref<engine::SceneObject> Ragdoll;
    /// The wake-up part put under a ragdoll's hips; none: this body never gets up again.
    const engine::Template* RagdollWakeUper = nullptr;
    /// s after a final knock-down before its ragdoll is cleared; 0 keeps it.
    float DestroyTime = 0;
    int LayerNumber = 12;
    const engine::Template* PickupPrefab = nullptr;
    bool IsTransformer = false;
    /// Minimum contact strength (m/s along the normal) that hurts and knocks down.
    float OnContactKnockingTreshold = 10;

    // Knock-down protection.
    bool RDCollInvul() const { return rdCollInvul.Value(); }
    void SetRDCollInvul(bool on) { rdCollInvul.Set(on); }
    bool RDExpInvul() const { return rdExpInvul.Value(); }
    void SetRDExpInvul(bool on) { rdExpInvul.Set(on); }
    bool RDFullInvul() const { return RDCollInvul() && RDExpInvul(); }
    void SetRDFullInvul(bool on) {
        SetRDCollInvul(on);
        SetRDExpInvul(on);
    }

    /// The ragdoll template used instead of the body's own; set for deaths.
    const engine::Template* SpecificRagdoll() const { return specificRagdoll; }
    void SetSpecificRagdoll(const engine::Template* ragdoll) { specificRagdoll = ragdoll; }

    // Pool loan and return.
    void Init() override;
    void DeInit() override;

    virtual engine::Rigidbody* MainRigidbody();
    virtual void Footsteps();
    virtual void Swim();
    virtual void OnDieSpecific();
    virtual void ReplaceOnRagdoll(bool canWakeUp, bool isDrowning);
    virtual void ReplaceOnRagdoll(bool canWakeUp, engine::Vec3 forceVector, bool isDrowning);
    virtual void ReplaceOnRagdoll(bool canWakeUp, engine::SceneObject*& initRagdoll, bool isDrowning);
    virtual void DropPickup();
    virtual void OnContactSpecific(const engine::Contact& contact);
    virtual void VelocityCheck();

    void Initialization(bool setUpHealth) override;
    void Drowning(float waterHeight, float drowningDamageMult) override;
    void OnHit(damage::DamageType damageType, damage::HitEntity* owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector, float defenceReduction) override;
    void OnDie() override;
    void Resurrect() override;

    void ScriptsInitialization();
    void InitializationWithoutHPAndAnimator() { ScriptsInitialization(); }
    void AudioInitialize();

    void SetRootModel(engine::SceneObject* model);
    engine::SceneObject* RootModel() const { return rootModel.Get(); }
    engine::SceneObject* GetHips();
    engine::SceneObject* GetMetarig();
    static engine::SceneObject* GetHipsTransform(engine::SceneObject& model);
    engine::SceneObject* GetRagdollHips() const;
    engine::SceneObject* GetCurrentRagdoll() const { return currentRagdoll.Get(); }
    engine::SceneObject* CurrentRagdoll() const { return currentRagdoll.Get(); }
    void ClearCurrentRagdoll();
    float DestroyRagdollTime() const { return destroyRagdollTime; }
    void SetDestroyRagdollTime(float gameTime) { destroyRagdollTime = gameTime; }
    engine::Vec3 VelocityDamage() const { return velocityDamage; }

    // Weapons.
    WeaponArchetype GetWeaponType() const;
    int GetRangedWeaponType() const;
    bool ChangeTypeOfWeapon(WeaponArchetype archetype);
    bool CheckWeaponAmmoExist() const;
    void Aim(bool status);
    void Attack();
    void Attack(damage::HitEntity& victim);
    void Attack(engine::Vec3 direction);
    void CheckReloadOnWakeUp();
    const AttackState& UpdateAttackState(bool attack);

    damage::HitEntity* FindCollisionDriver(const engine::Contact& contact) const;
    void SlowUpdate() { VelocityCheck(); }

    BodyMotor* Motor() const;
    WeaponHolder* Weapons() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;
    void OnContactBegin(const engine::Contact& contact) override;

private:
    void CopyTransformRecurse(engine::SceneObject& model, engine::SceneObject& ragdoll);
    engine::SceneObject* TakeRagdoll();
    void StartWakeUp(engine::SceneObject& ragdoll);
    void PlayNextStepSound(bool inWater);
    bool InWaterNow() const;
    /// Still among the pool's vacant copies (killed before it was ever lent).
    bool UnderPoolHolder() const;
    float WaterSurfaceHeight() const;

    const engine::Template* specificRagdoll = nullptr;
    engine::Ref<engine::SceneObject> rootModel;
    engine::Ref<engine::SceneObject> currentRagdoll;
    bool currentFromSpecific = false;
    engine::Ref<ragdoll::RagdollDrowning> ragdollDrowning;
    float destroyRagdollTime = 0;
    // The motor and the weapon holder are components that implement the interfaces.
    engine::Ref<engine::Component> animController;
    engine::Ref<engine::Component> weaponController;
    NestingFlag rdCollInvul;
    NestingFlag rdExpInvul;
    float timeToClipEnd = 0;
    int footstepIndex = 0;
    int SplashIndex = 0;
    std::unique_ptr<core::SlowUpdateProc> slowUpdateProc;
    engine::Vec3 lastPosition{0};
    engine::Vec3 velocityDamage{0};
    float checkSpeedTimer = 0;
    engine::Ref<engine::Rigidbody> mainRigidbody;
    engine::Ref<engine::SceneObject> metarig;
    engine::Ref<engine::SceneObject> hips;
    AttackState attackState;
    // A body killed inside a ragdoll hears its death twice (the kill, then the episode's end);
    // its pickups fall once a life.
    bool pickupsDropped = false;
};

}  // namespace game::character::body
