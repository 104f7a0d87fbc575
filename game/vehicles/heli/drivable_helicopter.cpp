/*
 * Adds rotor, sound and tipping behaviour to the common drivable vehicle. Most overrides call the
 * base method first and then handle the helicopter's own parts. One value, bladesRotateSpeed,
 * drives both blades, the pitch of their sound and the body's drag on every fixed step. Whether a
 * controller is attached decides if the blades run down and if a delayed tip-over still applies.
 */
#include "game/vehicles/heli/drivable_helicopter.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "game/vehicles/heli/helicopter_controller.h"

namespace game::vehicles::heli {

void DrivableHelicopter::Creation() {
    DrivableVehicle::Creation();
    waterLayer = engine::Layers::NameToLayer("Water");
    // The source is found by its object's name; if several are called "Blades", the last one is
    // used.
    for (auto* source : Owner().GetAllInChildren<engine::AudioSource>(true))
        if (source->Owner().Name() == "Blades") bladesAudioSource = source;
    if (bladesAudioSource) bladesAudioSource->Stop();
    if (VehicleControllerPrefab)
        if (const auto* flyer = VehicleControllerPrefab->Prototype().Get<HelicopterController>())
            maxBladeRotateSpeed = flyer->MaxBladesRotateSpeed;
}

void DrivableHelicopter::Init() {
    DrivableVehicle::Init();
    // Each Init starts with still blades, whatever speed the previous use left.
    bladesRotateSpeed = 0;
}

void DrivableHelicopter::Drive(character::damage::HitEntity& driver) {
    DrivableVehicle::Drive(driver);
    // A tip-over scheduled earlier must not topple the helicopter under its new driver.
    CancelInvoke("TipOver");
}

void DrivableHelicopter::GetOut() { DrivableVehicle::GetOut(); }

bool DrivableHelicopter::AddObstacle() {
    const bool added = DrivableVehicle::AddObstacle();
    // The extra obstacles follow the base result: if it added nothing, they stay as they are.
    if (added && AdditionalObstacles) AdditionalObstacles->SetActive(true);
    return added;
}

void DrivableHelicopter::RemoveObstacle() {
    DrivableVehicle::RemoveObstacle();
    if (AdditionalObstacles && AdditionalObstacles->ActiveSelf()) AdditionalObstacles->SetActive(false);
}

bool DrivableHelicopter::IsGrounded() const {
    const auto* flyer = dynamic_cast<const HelicopterController*>(controller.Get());
    // Without a helicopter controller the answer is true, so an undriven machine counts as
    // standing on the ground.
    return !flyer || flyer->isGrounded;
}

// Schedules a sideways topple under the name that Drive cancels. The body and controller are
// looked at when the delay ends, not now.
void DrivableHelicopter::TipOverIn(float delay, float force) {
    Invoke(
        delay,
        [this, force] {
            engine::Rigidbody* body = MainRigidbody();
            // Tested again at firing time, since a controller may have been attached during the
            // delay.
            if (!body || controller) return;
            body->WakeUp();
            body->SetUseGravity(true);
            body->AngularDrag = 0.05f;
            // The push goes to the right and the torque turns about the reversed forward axis, so
            // both roll the body to the same side. Both grow with force.
            body->AddForce(Owner().Right() * force, engine::ForceMode::VelocityChange);
            body->AddTorque(-Owner().Forward() * force, engine::ForceMode::Acceleration);
        },
        "TipOver");
}

void DrivableHelicopter::OnStep() {
    DrivableVehicle::OnStep();
    TurnBlades(engine::Time::FixedStep);
}

void DrivableHelicopter::TurnBlades(float stepTime) {
    // Without a controller the speed falls by 1 per second and stops at 0, so blades at 10 take
    // ten seconds to stand still. With one attached, the speed is left to it.
    if (bladesRotateSpeed > 0 && !controller) bladesRotateSpeed = std::max(0.0f, bladesRotateSpeed - stepTime);
    // The speed is used directly as the angle added on each step; stepTime affects only the
    // slowing. The big blade turns about its Y axis and the small one about X.
    if (BigBlade) BigBlade->SetLocalRotation(BigBlade->LocalRotation() * engine::Euler({0, bladesRotateSpeed, 0}));
    if (SmallBlade)
        SmallBlade->SetLocalRotation(SmallBlade->LocalRotation() * engine::Euler({bladesRotateSpeed, 0, 0}));
    // Share of the top speed, such as 5 of 20 giving 0.25. The test avoids dividing by zero when
    // no top speed is known.
    const float share = maxBladeRotateSpeed > 0 ? bladesRotateSpeed / maxBladeRotateSpeed : 0.0f;
    if (bladesAudioSource) {
        if (bladesRotateSpeed > 0) {
            bladesAudioSource->Pitch = share;
            // Started only when silent, since this runs on every step and would otherwise restart
            // the sound.
            if (!bladesAudioSource->IsPlaying()) bladesAudioSource->Play();
        } else if (bladesAudioSource->IsPlaying()) {
            bladesAudioSource->Stop();
        }
    }
    // Drag follows the rotor: a quarter of RigidbodyMaxDrag at a share of 0.25, and none once the
    // blades stand still, so a dead rotor does not slow a fall.
    if (engine::Rigidbody* body = MainRigidbody()) body->Drag = share * RigidbodyMaxDrag;
}

}  // namespace game::vehicles::heli
