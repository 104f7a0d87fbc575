#pragma once
// CharacterSensor: the player's proximity trigger. A calm person walking into it greets the player;
// a vehicle inside it is offered for getting in (or, while the player walks to another vehicle,
// avoided on the way); a metro station inside it offers the metro unless the player flies.
//
// CharacterSource: an empty marker on the player's collider that quest triggers look for.

#include "engine/scene/component.h"

namespace game::character::sensors {

class CharacterSensor final : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
};

class CharacterSource final : public engine::Component {};

}  // namespace game::character::sensors
