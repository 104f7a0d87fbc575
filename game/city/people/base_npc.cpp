/*
 * Runs a body's loan from the pool and swaps the controller that drives it. Every swap goes
 * through ChangeController, which gives the old controller back before it borrows the new one, so
 * at most one is attached. Init and OnAlarm only choose the type to ask for. A slow update, paced
 * by the physics step, sends the body home once it stands outside the active sectors. The humanoid
 * variant adds itself to the list of spawned people around the same calls and turns root motion
 * into movement.
 */
#include "game/city/people/base_npc.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/base/enum_names.h"
#include "engine/base/error.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/character/sensors/water_sensor.h"
#include "game/city/factions/factions_manager.h"
#include "game/city/people/base_controller_npc.h"
#include "game/city/people/base_status_npc.h"
#include "game/city/people/npc_list.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/objects/sector_manager.h"

namespace game::city::people {

void BaseNPC::OnCreate() {
    if (!WaterSensor)
        WaterSensor =
            engine::Ref<character::sensors::WaterSensor>(GetInChildren<character::sensors::WaterSensor>(true));
    // The callback captures this; the body owns the object that holds it, so the callback goes
    // when the body does.
    slowUpdateProc = std::make_unique<core::SlowUpdateProc>([this] { SlowUpdate(); }, ToCheckSectorTime);
}

void BaseNPC::Init() {
    // DeInit left the type at None, so this request passes the same-type check and borrows a fresh
    // controller.
    ChangeController(QuietControllerType);
    toCheckSectorTimer = ToCheckSectorTime;
}

void BaseNPC::DeInit() { DeInitCurrentController(); }

void BaseNPC::ChangeController(NPCControllerType newControllerType) {
    BaseControllerNPC* dropped = nullptr;
    ChangeController(newControllerType, dropped);
}

// Hands back the attached controller through the reference. Asking for the type already in use
// changes nothing, so repeated alarms do not restart a fighter.
void BaseNPC::ChangeController(NPCControllerType newControllerType, BaseControllerNPC*& controller) {
    if (currentControllerType == newControllerType) {
        controller = currentNpcController.Get();
        return;
    }
    // Released before the lookup, which is why a missing template leaves the body with no
    // controller and type None.
    DeInitCurrentController();
    controller = nullptr;
    const engine::Template* chosen = nullptr;
    // The first link of the type wins; later duplicates are ignored.
    for (const auto& link : Controllers)
        if (link.ControllerType == newControllerType) {
            chosen = link.Controller;
            break;
        }
    if (!chosen)
        throw engine::Error("Controller type '" + std::string(engine::EnumName(newControllerType)) + "' for NPC '" +
                            Owner().Name() + "' not assigned!");
    InitController(*chosen);
    // Set after the controller's Init has run, so code in that Init still reads None from
    // CurrentControllerType.
    currentControllerType = newControllerType;
    controller = currentNpcController.Get();
}

bool BaseNPC::HasController(NPCControllerType type) const {
    return std::ranges::any_of(
        Controllers, [type](const NPCControllerLink& link) { return link.ControllerType == type && link.Controller; });
}

void BaseNPC::DeInitCurrentController() {
    if (auto* controller = currentNpcController.Get()) {
        // DeInit comes first, while the controller is still out of its pool and under this body.
        controller->DeInit();
        if (auto* pool = core::PoolManager::InstanceOrNull()) pool->ReturnToPool(&controller->Owner());
    }
    currentNpcController = nullptr;
    // The type must be cleared with the reference. Otherwise the next request for the same type
    // would return early with a null controller.
    currentControllerType = NPCControllerType::None;
}

void BaseNPC::InitController(const engine::Template& controllerTemplate) {
    auto& pool = core::PoolManager::Instance();
    auto* controller = pool.GetFromPool<BaseControllerNPC>(controllerTemplate, Owner().Position(), Owner().Rotation());
    if (!controller) return;
    // Stored and parented before Init, so the controller's Init can already find itself through
    // the body.
    currentNpcController = engine::Ref<BaseControllerNPC>(*controller);
    controller->Owner().SetParent(&Owner(), true);
    controller->Init(*this);
}

// Only a proven friend is ignored: with no disturber, no status or no factions manager, the
// relation cannot be checked and the alarm counts.
void BaseNPC::OnAlarm(character::damage::HitEntity* disturber) {
    auto* status = StatusNpc.Get();
    if (disturber && status)
        if (auto* factions = factions::FactionsManager::InstanceOrNull())
            if (factions->GetRelations(disturber->Faction, status->Faction) == factions::Relations::Friendly) return;
    // A person without a fighter among its controllers stays as it is.
    if (HasController(NPCControllerType::Smart)) ChangeController(NPCControllerType::Smart);
}

void BaseNPC::TryTalk(TalkingObject::PhraseType type) {
    if (auto* voice = NPCPhrases.Get()) voice->TalkPhraseOfType(type);
}

void BaseNPC::OnStep() {
    if (slowUpdateProc) slowUpdateProc->ProceedOnFixedUpdate();
}

void BaseNPC::SlowUpdate() {
    // Grace after a loan: with a step of 1 s, the first run takes the timer from 1 to 0 and
    // returns, and the second run is the first to check the sector.
    if (toCheckSectorTimer > 0) {
        toCheckSectorTimer -= slowUpdateProc->DeltaTime();
        return;
    }
    auto* sectors = core::SectorManager::InstanceOrNull();
    if (sectors && !sectors->IsInActiveSector(Owner().Position()))
        if (auto* pool = core::PoolManager::InstanceOrNull()) pool->ReturnToPool(&Owner());
}

void HumanoidNPC::Init() {
    SpawnedNPCsList().Add(engine::Ref<BaseNPC>(*this));
    BaseNPC::Init();
}

void HumanoidNPC::DeInit() {
    SpawnedNPCsList().Remove(engine::Ref<BaseNPC>(*this));
    BaseNPC::DeInit();
}

// Applies the clip's turn and travel to the body. A dynamic rigid body gets a velocity; with a
// kinematic or absent one, the object itself is moved by the step.
void HumanoidNPC::OnRootMotion() {
    auto* animator = NPCAnimator.Get();
    if (!animator) return;
    const auto& root = animator->RootMotion();
    Owner().SetRotation(Owner().Rotation() * root.DeltaRotation);
    auto* body = NPCRigidbody.Get();
    if (body && !body->IsKinematic()) {
        engine::Vec3 velocity = root.Velocity;
        // The body's own vertical speed is kept so that falling goes on: a clip velocity of (1,
        // 0.2, 2) on a body falling at -3 becomes (1, -3, 2).
        velocity.y = body->Velocity().y;
        body->SetVelocity(velocity);
    } else {
        engine::Vec3 step = root.DeltaPosition;
        step.y = 0;
        Owner().SetPosition(Owner().Position() + step);
    }
}

}  // namespace game::city::people
