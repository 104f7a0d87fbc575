#pragma once
// Abilities: superpowers the hero uses while they sit in one of the 3 active or 5 passive slots.
// Enable switches the power on the hero's motor; Disable switches it off again.

#include <vector>

#include <boost/describe/enum.hpp>

#include "game/progression/catalogue/game_item.h"

namespace game::progression::catalogue {

enum class AbilityKind { Fly, Rope, SuperKick, SuperLanding, WallClimb };
BOOST_DESCRIBE_ENUM(AbilityKind, Fly, Rope, SuperKick, SuperLanding, WallClimb)

class GameItemAbility final : public GameItem {
public:
    GameItemAbility() { Type = ItemsTypes::Ability; }

    AbilityKind Kind = AbilityKind::Fly;
    /// True: an active superpower (active slots); false: a passive one.
    bool IsActive = true;
    std::vector<int> RelatedSkins;  ///< Wearable item ids put on with the ability.
    // The variants of each kind.
    bool ExplosionInvulnerInFly = false;
    bool CollisionInvulnerInFly = false;
    bool UseInFly = false;               ///< Rope: shot while flying.
    bool SuperLandingExplosion = false;  ///< Landing: explodes.

    /// Only on the default body.
    bool CanBeEquiped() const override;
    void Enable();
    void Disable();
    /// Whether Enable switched it on and Disable has not switched it off since.
    bool Enabled() const { return enabled; }

private:
    void Switch(bool on);
    bool enabled = false;
};

}  // namespace game::progression::catalogue
