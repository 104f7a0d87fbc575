#pragma once
// VehicleStatus: the damageable entity of a vehicle, on the body's collider. Health falling shows
// smoke in four stages (None, Low, Medium, Critical); the critical stage sets the vehicle on fire,
// which burns 10 health a second; at 0 the vehicle makes way for a pooled wreck and a blast. The
// player's own vehicle turns Immortal instead of burning (except for the robot's car). While the
// player drives, camera rays pass through the vehicle's colliders.

#include <cstdint>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/routine.h"
#include "game/character/damage/hit_entity.h"

namespace engine {
class Collider;
class ParticleSystem;
class SceneObject;
class Template;
}  // namespace engine
namespace game::camera {
class IgnoreCollision;
}

namespace game::vehicles {

class DrivableVehicle;

class VehicleStatus : public character::damage::HitEntity {
public:
    enum class SmokeState : std::int32_t { None = 0, Low = 1, Medium = 2, Critical = 3 };
    struct Smoke {
        vehicles::VehicleStatus::SmokeState SmokeState = SmokeState::None;
        const engine::Template* SmokeParticle = nullptr;
    };

    bool IsArmored = false;
    std::vector<engine::Ref<engine::Collider>> AdditionalColliders;
    const engine::Template* DestroyReplace = nullptr;
    engine::Vec3 DestroyOffset{0};
    engine::Ref<engine::SceneObject> SmokePoint;
    std::vector<Smoke> CarSmokes;
    const engine::Template* Explosion = nullptr;
    float ReplacementDestroyTime = 5;

    /// Share of health, at one decimal, ties to the even digit, from a single-precision ratio.
    float HealthProcent() const;
    static float RoundShare(float share);
    /// The first of 0.7 None, 0.5 Low, 0.2 Medium, 0 Critical whose key lies below the share; at 0
    /// or below the current stage stays.
    SmokeState CalculateSmokeState(float currentHpProcent) const;
    void UpdateSmokeState();
    const engine::Template* GetCurrentSmoke(SmokeState state) const;
    void IgniteCar();
    void WorsenRelations();
    void Repair(float amount);
    void DeInitOnExplosion();
    void SetCameraIgnoreCollision();
    void RemoveCameraIgnoreCollision();
    character::damage::HitEntity* GetVehicleDriver() const;

    SmokeState CurrentSmokeState() const { return currentSmokeState; }
    bool Burned() const { return burned; }
    engine::SceneObject* DestroyedObject() const { return destroyedObject.Get(); }
    engine::SceneObject* CurrentSmoke() const { return currentSmoke.Get(); }
    DrivableVehicle* RootVehicle() const { return rootDrivableVehicle.Get(); }

    void Initialization(bool setUpHealth) override;
    void OnHit(character::damage::DamageType damageType, HitEntity* owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector, float defenceReduction) override;
    void SpecifficEffect(engine::Vec3 hitPos) override;
    void OnDie() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void BeforeReturn(engine::SceneObject& root);
    engine::Routine Burn();
    bool IsPlayerVehicle() const;
    bool PlayerIsTransformer() const;

    engine::Ref<DrivableVehicle> rootDrivableVehicle;
    SmokeState currentSmokeState = SmokeState::None;
    engine::Ref<engine::SceneObject> rootObject;
    engine::Ref<engine::SceneObject> destroyedObject;
    engine::Ref<engine::SceneObject> currentSmoke;
    std::vector<engine::Ref<engine::ParticleSystem>> currentSmokeParticleSystems;
    bool burned = false;
    bool authoredImmortal = false;
    std::vector<engine::Ref<camera::IgnoreCollision>> ignoreCollisionsInstance;
    engine::RoutineId burnRoutine{};
};

}  // namespace game::vehicles
