/*
 * Keeps the timers of timed items and the shared list of those now running. UpdateItem loads an
 * owned item's timers from the profile, Activate puts it in the list, Step spends its seconds, and
 * Deactivate records the start of the cooldown and takes it out again. The shop's signals only
 * flip the pause flag, so a paused item stays in the list. The player changer wraps the same calls
 * with a check for room and a swap of the hero's body.
 */
#include "game/progression/powerups/game_item_power_up.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/owner/player_manager.h"
#include "game/character/player/player.h"
#include "game/core/profile/base_profile.h"
#include "game/core/timing/time_manager.h"
#include "game/progression/shop/shop_manager.h"

namespace game::progression::powerups {

using core::BaseProfile;
using core::TimeManager;

// Each call first drops references that have gone null, which can shift the elements. A loop over
// the returned list must therefore not call this again, directly or through Deactivate.
std::vector<engine::Ref<GameItemPowerUp>>& GameItemPowerUp::ActivePowerUps() {
    static std::vector<engine::Ref<GameItemPowerUp>> running;
    static const bool registered = [] {
        engine::RegisterProcessState([] { running.clear(); });
        return true;
    }();
    (void)registered;
    std::erase_if(running, [](const auto& powerUp) { return !powerUp; });
    return running;
}

std::string GameItemPowerUp::DurationKey() const { return durationStorePrefix + std::to_string(ID); }

std::string GameItemPowerUp::CdStartKey() const { return cdStartStorePrefix + std::to_string(ID); }

void GameItemPowerUp::OnCreate() {
    shop::ShopManager::ShopOpeningEvent().Add(*this, [this] { Pause(); });
    shop::ShopManager::ShopCloseningEvent().Add(*this, [this] { Continue(); });
}

// Leftover time counts before the cooldown: with 40 s left the item can be switched on even while
// a cooldown runs.
bool GameItemPowerUp::CanBeEquiped() const {
    return RemainingDuration > 0 || !TimeManager::OnCoolDown(cdStartTime, Cooldawn);
}

void GameItemPowerUp::UpdateItem() {
    if (!shop::ShopManager::BoughtAlredy(*this)) return;
    // Timers lost from the save read as 0: the cooldown is long over and the time is refilled.
    cdStartTime = BaseProfile::ResolveValue<std::int64_t>(CdStartKey(), 0);
    RemainingDuration = BaseProfile::ResolveValue<int>(DurationKey(), 0);
    RemainingCooldawn = TimeManager::RemainingCooldawn(cdStartTime, Cooldawn);
    // A running power-up is not refilled here, or an update in the middle of a run would give back
    // the time already spent.
    if (!isActive && !TimeManager::OnCoolDown(cdStartTime, Cooldawn)) ResetDuration();
}

void GameItemPowerUp::OnBuy() {
    // The cooldown is taken off as raw file-time ticks, so in effect it starts at the purchase.
    cdStartTime = TimeManager::Now() - Cooldawn;
    // Needs the new count to be in the owned table already; ShopManager::Give sets it before it
    // calls OnBuy.
    ResetDuration();
    StoreTimers();
}

void GameItemPowerUp::ResetDuration() {
    // Three owned units of 60 s give 180 s; an item with no entry gives 0.
    RemainingDuration = shop::ShopManager::GetBIValue(ID, ShopVariables.gemPrice) * Duration;
    BaseProfile::StoreValue(RemainingDuration, DurationKey());
}

void GameItemPowerUp::StoreTimers() const {
    BaseProfile::StoreValue(cdStartTime, CdStartKey());
    BaseProfile::StoreValue(RemainingDuration, DurationKey());
}

void GameItemPowerUp::Activate() {
    if (isActive) return;
    isActive = true;
    ActivePowerUps().emplace_back(*this);
}

// Switching off early keeps the leftover time, which is stored beside the new cooldown start. The
// guard stops a second call from starting the cooldown afresh.
void GameItemPowerUp::Deactivate() {
    if (!isActive) return;
    cdStartTime = TimeManager::Now();
    StoreTimers();
    isActive = false;
    std::erase_if(ActivePowerUps(), [this](const auto& powerUp) { return powerUp.Get() == this; });
}

void GameItemPowerUp::OnStep() { Step(StepSeconds); }

void GameItemPowerUp::Step(float seconds) {
    if (!isActive || Paused) return;
    remainingUpdateCD -= seconds;
    // Time leaves in whole blocks of 3 s, so 60 s last 20 blocks. A remainder below 3 goes under
    // zero (1 becomes -2), which is why the checks test for 0 or less.
    if (remainingUpdateCD <= 0) {
        remainingUpdateCD = updateCD;
        RemainingDuration -= static_cast<int>(updateCD);
        BaseProfile::StoreValue(RemainingDuration, DurationKey());
    }
    // Stands outside the block above, so a power-up switched on with no time left ends at its next
    // unpaused step. The call is virtual, so a player changer gives the body back too.
    if (RemainingDuration <= 0) Deactivate();
}

// --- Player changer ---

bool GameItemPlayerChanger::CanBeEquiped() const {
    if (RemainingDuration <= 0 && TimeManager::OnCoolDown(cdStartTime, Cooldawn)) return false;
    // A running changer needs no room test, because the hero already wears the body.
    if (isActive) return true;
    auto* players = character::owner::PlayerManager::Instance();
    auto* player = players ? players->DefaulPlayer() : nullptr;
    auto* motor = players ? players->DefaulAnimationController() : nullptr;
    if (!player || !motor) return false;
    auto* physics = engine::World::Current().Service<engine::PhysicsWorld>();
    const auto& body = player->Owner();
    const engine::Vec3 origin = body.Position() + body.Up() * 0.05f;
    // One ray along each axis of the hero's body looks for obstacles, and a single hit refuses the
    // change. Triggers do not count, and without a physics world the test is skipped.
    if (physics) {
        engine::RaycastHit hit;
        const auto clear = [&](engine::Vec3 from, engine::Vec3 direction, float length) {
            return !physics->Raycast(from, direction, hit, length, motor->ObstaclesLayerMask,
                                     engine::QueryTriggers::Ignore);
        };
        if (!clear(origin - body.Right(), body.Right(), ModelSizeVector.x)) return false;
        if (!clear(origin, body.Up(), ModelSizeVector.y)) return false;
        if (!clear(origin - body.Forward(), body.Forward(), ModelSizeVector.z)) return false;
    }
    return !player->IsDead();
}

void GameItemPlayerChanger::Activate() {
    if (isActive) return;
    GameItemPowerUp::Activate();
    // A copy, because each Deactivate in the loop erases from the shared list.
    const auto running = ActivePowerUps();
    for (const auto& other : running)
        if (other.Get() != this && dynamic_cast<GameItemPlayerChanger*>(other.Get())) other->Deactivate();
    auto* players = character::owner::PlayerManager::Instance();
    const auto* body = engine::Template::Find(NewPlayerPrefab);
    if (!body) engine::log::Warn("{}: there is no body {} to switch to", ShopVariables.Name, NewPlayerPrefab);
    // Comes after the other changers are off: their Deactivate calls ResetPlayer, which would
    // otherwise undo this switch.
    if (players && body) players->SwitchPlayer(*body);
}

void GameItemPlayerChanger::Deactivate() {
    // The base method has the same guard, but without this one ResetPlayer would still run for a
    // changer that is not active.
    if (!isActive) return;
    GameItemPowerUp::Deactivate();
    if (auto* players = character::owner::PlayerManager::Instance()) players->ResetPlayer();
}

}  // namespace game::progression::powerups
