#pragma once
// LeftHandOnGrip: puts the left hand of an armed body on the weapon in hand. While the holder's
// weapon carries a point "IKPointOnGun" (two-handed guns and long melee weapons) the left hand's
// IK goal is that point, blended in over BlendTime; without one the hand is let go.

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game::weapons {

class WeaponController;

class LeftHandOnGrip final : public engine::Component {
public:
    static constexpr const char* PointName = "IKPointOnGun";

    float BlendTime = 0.15f;

    float Weight() const { return weight; }

private:
    void OnIk(int layer) override;

    engine::Ref<WeaponController> holder;
    float weight = 0;
};

}  // namespace game::weapons
