/*
 * Turns an ability item's kind and variant flags into one switch on the default hero: a field of
 * the motor or the player, or the kick component below the player. Enable and Disable both go
 * through Switch, which looks the hero up afresh on each call, so no pointer to the hero is kept
 * between calls.
 */
#include "game/progression/catalogue/game_item_ability.h"

#include "engine/scene/scene_object.h"
#include "game/character/abilities/super_kick.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/owner/player_manager.h"
#include "game/character/player/player.h"

namespace game::progression::catalogue {

bool GameItemAbility::CanBeEquiped() const {
    auto* players = character::owner::PlayerManager::Instance();
    return players && players->PlayerIsDefault();
}

void GameItemAbility::Enable() { Switch(true); }

void GameItemAbility::Disable() { Switch(false); }

void GameItemAbility::Switch(bool on) {
    enabled = on;
    auto* players = character::owner::PlayerManager::Instance();
    if (!players) return;
    // Either pointer may be null; each case below checks the one it uses.
    auto* motor = players->DefaulAnimationController();
    auto* player = players->DefaulPlayer();
    switch (Kind) {
        case AbilityKind::Fly:
            if (!motor) return;
            // One item drives one switch: with both flags set, the explosion variant wins and the
            // collision one is not touched.
            if (ExplosionInvulnerInFly)
                motor->RDExpInvulOnFly = on;
            else if (CollisionInvulnerInFly)
                motor->RDCollInvulOnFly = on;
            else
                motor->UseSuperFly = on;
            // Switching off resets the motor for each of the three variants, not only for super
            // flight.
            if (!on) motor->Reset();
            break;
        case AbilityKind::Rope:
            if (!motor) return;
            if (UseInFly)
                motor->UseRopeWhileFlying = on;
            else
                motor->useRope = on;
            break;
        case AbilityKind::SuperKick:
            if (player)
                if (auto* kick = player->GetInChildren<character::abilities::SuperKick>(true)) {
                    kick->SetEnabled(on);
                    // Off: the button goes with it; on, the kick shows it whenever it can kick.
                    if (!on) kick->Reset();
                }
            break;
        case AbilityKind::SuperLanding:
            // The two variants live on different objects, the explosion on the player and the
            // plain landing on the motor.
            if (SuperLandingExplosion) {
                if (player) player->UseSuperLandingExplosion = on;
            } else if (motor) {
                motor->useSuperheroLandings = on;
            }
            break;
        case AbilityKind::WallClimb:
            if (!motor) return;
            motor->EnableClimbWalls = on;
            if (!on) motor->Reset();
            break;
    }
}

}  // namespace game::progression::catalogue
