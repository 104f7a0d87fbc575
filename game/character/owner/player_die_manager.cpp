/*
 * Takes a player's death from its first report to the respawn and its fee. OnPlayerDie() sets
 * deadEventTriggered, fixes the cause and starts DeathRoutine(), which calls RessurectPlayer()
 * behind the black screen and later clears the flag. RessurectPlayer() picks place and fee from
 * the last hit, and OfferVideo() then leads to TakeFee() unless a video starts.
 */
#include "game/character/owner/player_die_manager.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"
#include "game/character/owner/owner_ports.h"
#include "game/character/owner/player_manager.h"
#include "game/character/player/player.h"
#include "game/character/sensors/player_surface_sensor.h"
#include "game/character/sensors/sensor_ports.h"
#include "game/character/setup/dont_go_through_things.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/profile/player_info_manager.h"
#include "game/interface/panels/universal_yes_no_panel.h"
#include "game/publisher/quenda_call_sdk.h"

namespace game::character::owner {

using damage::DamageType;

namespace {
float Now() { return static_cast<float>(engine::Time::GameTime()); }
}  // namespace

PlayerDieManager* PlayerDieManager::Instance() {
    auto& registered = core::RegisteredInstance<PlayerDieManager>();
    // The scene is searched when nothing is registered, and a find is kept for later calls.
    if (!registered)
        if (auto* world = engine::World::CurrentOrNull())
            if (auto* found = world->FindComponent<PlayerDieManager>(true))
                registered = engine::Ref<PlayerDieManager>(*found);
    return registered.Get();
}

void PlayerDieManager::OnCreate() {
    core::RegisteredInstance<PlayerDieManager>() = engine::Ref<PlayerDieManager>(*this);
    m_BCostMoney = true;
    // The player's surface sensor is told of every respawn.
    sensors::GameSensorPorts().SetPlayerResurrectEvent = [self = engine::Ref<PlayerDieManager>(*this)](
                                                             sensors::PlayerSurfaceSensor& sensor) {
        // Assigning replaces the listener of an earlier sensor. Manager and sensor are both held
        // by Ref and checked at each call, as either may be gone by then.
        if (auto* manager = self.Get())
            manager->PlayerResurrectEvent = [sensor = engine::Ref<sensors::PlayerSurfaceSensor>(sensor)](float time) {
                if (auto* s = sensor.Get()) s->OnResurrect(time);
            };
    };
}

void PlayerDieManager::OnDestroy() {
    auto& registered = core::RegisteredInstance<PlayerDieManager>();
    // A manager that is not the registered one leaves the registration alone.
    if (registered.Get() == this) registered = nullptr;
    sensors::GameSensorPorts().SetPlayerResurrectEvent = nullptr;
}

player::Player* PlayerDieManager::ThePlayer() const {
    // Read anew at each call, so a change of PlayerManager's Player during a sequence is picked
    // up.
    auto* players = PlayerManager::Instance();
    return players ? players->Player.Get() : nullptr;
}

const engine::Template* PlayerDieManager::GetSpecificRagdoll(DamageType lastDamageType) const {
    // The first match wins, so a second changer for the same damage type has no effect.
    for (const auto& changer : RagdolChangers)
        if (changer.LastHitDamageType == lastDamageType) return changer.ChangedRagdoll;
    return nullptr;
}

void PlayerDieManager::ResetPanel() {
    // DeathRoutine() fades up from the current alpha, so a veil left black would skip the fade.
    if (auto* black = Links.BlackScreen.Get()) black->SetColor(engine::Vec4(0, 0, 0, 0));
    if (auto* text = Links.DeadMessageText.Get()) text->SetText("");
}

void PlayerDieManager::OnPlayerDie() {
    // Further calls do nothing until DeathRoutine() has erased the message and cleared the flag.
    if (deadEventTriggered) return;
    deadEventTriggered = true;
    ResetPanel();
    PlayerDiedEvent.Raise(Now());
    auto& ports = owner::Ports();
    if (ports.HideVehicleButtons) ports.HideVehicleButtons();
    if (ports.ForgivePlayerByPolice) ports.ForgivePlayerByPolice();
    // The cause is that of this death: a later one (after the respawn) must not change it.
    auto* player = ThePlayer();
    // Without a player, Instant is used, which CauseOf() maps to None unless dieInCar is set.
    const DethType cause = CauseOf(player ? player->LastDamageType : DamageType::Instant, dieInCar);
    // Cleared once read, or the next death on foot would count as a car accident too.
    dieInCar = false;
    StartRoutine(DeathRoutine(cause));
}

DethType PlayerDieManager::CauseOf(DamageType lastDamageType, bool inCar) {
    // The car outranks the hit: an explosion with inCar set is still a CarAccident.
    if (inCar) return DethType::CarAccident;
    switch (lastDamageType) {
        case DamageType::Water:
            return DethType::Drowing;
        case DamageType::Explosion:
            return DethType::Explosion;
        case DamageType::Collision:
            return DethType::Falling;
        case DamageType::Bullet:
            return DethType::Shooting;
        default:
            return DethType::None;
    }
}

void PlayerDieManager::RessurectPlayer() {
    player::Player* player = ThePlayer();
    if (!player) return;
    player->Resurrect();
    int fee = 0;

    engine::SceneObject* point = nullptr;
    // Resurrect() has already run here, so it must leave LastHitOwner and LastDamageType as the
    // fatal hit set them.
    const auto* attacker = player->LastHitOwner.Get();
    const engine::Vec3 at = player->Owner().Position();
    // Water is tested before the attacker, so drowning with the police as last attacker still
    // leads to a port and leaves the fee at 0.
    if (player->LastDamageType == DamageType::Water) {
        if (LostWeaponAfterDead) player->LostCurrentWeapon();
        // The nearest port; of two as near, the earlier.
        float nearest = std::numeric_limits<float>::max();
        for (const auto& port : Ports)
            if (port) {
                const float distance = glm::length(port->Position() - at);
                if (distance < nearest) {
                    nearest = distance;
                    point = port.Get();
                }
            }
    } else if (attacker && attacker->Faction == damage::Faction::Police) {
        if (LostWeaponAfterDead) player->LostCurrentWeapon();
        point = PoliceRessurectPoint.Get();
        fee = PoliceRessurectCost;
    } else {
        point = HospitalRessurectPoint.Get();
        fee = HospitalRessurectCost;
    }

    // With no point set, or no live port, the player revives where the body lies. SetPose() comes
    // first, because the guard has to take its previous position from the new place.
    if (point) {
        player->Owner().SetPose(point->Position(), point->Rotation());
        if (auto* body = player->MainRigidbody()) body->WakeUp();
        // The tunnelling guard must not sweep from the place of death to the respawn.
        if (auto* guard = player->Owner().GetInChildren<setup::DontGoThroughThings>(true)) guard->SetPrevPostion();
    }

    // This is the fee due, noted before the offer is answered: with the default costs it stays
    // 1000 after a death by the police, even if a video then waives it.
    lastFee = player->IsTransformer ? 0 : fee;
    if (!player->IsTransformer) {
        m_BCostMoney = true;
        OfferVideo(fee);
    }
    if (PlayerResurrectEvent) PlayerResurrectEvent(Now());
}

void PlayerDieManager::OfferVideo(int fee) {
    auto* offer = interface::UniversalYesNoPanel::Instance();
    if (!offer) {
        // Nobody can answer the offer: it counts as declined.
        TakeFee(fee);
        return;
    }
    auto self = engine::Ref<PlayerDieManager>(*this);
    // The answer may come much later, so the callbacks hold a Ref that they check, and a copy of
    // the fee that a later respawn cannot change.
    offer->DisplayOffer(
        std::nullopt, VideoOfferText,
        [self, fee] {
            auto* manager = self.Get();
            if (!manager) return;
            auto* bridge = publisher::QuendaCallSDK::Instance();
            // When PlayerDied() returns true nothing is charged; a missing bridge or a false
            // result costs the fee.
            manager->m_BCostMoney = bridge && bridge->PlayerDied();
            if (!manager->m_BCostMoney) manager->TakeFee(fee);
        },
        [self, fee] {
            if (auto* manager = self.Get()) manager->TakeFee(fee);
        },
        false, false);
}

void PlayerDieManager::TakeFee(int fee) {
    // A fee of 0, as after drowning, leaves the money untouched. Otherwise it is subtracted from
    // the balance: 1500 with a fee of 500 becomes 1000.
    if (fee == 0 || !core::PlayerInfoManager::Instance()) return;
    core::PlayerInfoManager::SetMoney(core::PlayerInfoManager::Money() - fee);
}

}  // namespace game::character::owner
