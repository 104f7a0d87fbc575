#pragma once
// FireEyes: the hero's eye beams, a ranged weapon with a second muzzle for the second beam (its
// tracer draws both).

#include "engine/base/ref.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace game::weapons {

class FireEyes final : public RangedWeapon {
public:
    engine::Ref<engine::SceneObject> SecondMuzzle;
};

}  // namespace game::weapons
