#pragma once
// CombosPlaceholder: a holder of combo controllers and effects authored with a body; at start it
// moves itself under the scene's ComboManager, so the combos outlive a switch of bodies. One that
// finds another already there (a substitute body built like the hero) removes itself.
//
// VFXTriggerableOnFly: particles that play while the player's default body super-flies: on at
// start when it already flies, on at the flight's start, off at its stop and whenever the body is
// disabled or enabled again.

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace game::character::motor {
class AnimationController;
}

namespace game::character::player {
class Player;
}

namespace game::character::combos {

class CombosPlaceholder final : public engine::Component {
private:
    void OnStart() override;
};

class VFXTriggerableOnFly final : public engine::Component {
public:
    /// The body whose flight it follows; the one tagged "Player" when none is set.
    engine::Ref<player::Player> Player;

    void StartVFX();
    void StopVFX();
    bool Playing() const { return playing; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void SetTriggerEvent();
    void UnsetTriggerEvent();

    engine::Ref<motor::AnimationController> motor;
    bool playing = false;
};

}  // namespace game::character::combos
