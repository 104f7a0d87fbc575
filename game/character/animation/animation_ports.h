#pragma once
// The calls that the motor's animator driving makes to the weapons: the crosshair, the aim offset
// of the player's weapon and the ground smash's explosion. The weapons fill them when the game
// starts; an empty entry does what its comment says.
//
// Process state: a fresh game in the same process starts with empty ports.

#include <functional>

#include "engine/math/types.h"
#include "engine/physics/layers.h"

namespace engine {
class SceneObject;
}

namespace game::character::damage {
class HitEntity;
}

namespace game::character::animation {

struct AnimationPorts {
    /// Hides the crosshair during a melee move; empty: there is no crosshair.
    std::function<void(bool hidden)> HideCrosshair;
    /// The layers an aimed shot hits; empty: the house's shooting layers.
    std::function<engine::LayerMask()> ShootingLayerMask;
    /// The player's current weapon's aim offset (x × distance right, y × distance up); empty: none.
    std::function<engine::Vec2()> PlayerAimOffset;
    /// Sets off the smash's explosion that `initiator` made, sparing `ignored`; empty: the pooled
    /// object only appears.
    std::function<void(engine::SceneObject& explosion, damage::HitEntity* initiator, engine::SceneObject& ignored)>
        InitExplosion;
};

AnimationPorts& Ports();

}  // namespace game::character::animation
