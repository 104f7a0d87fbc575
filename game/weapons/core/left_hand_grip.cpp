/*
 * Each IK pass searches the weapon in hand for the grip point, moves a blend weight towards 1 or
 * 0, and hands both to the animator.
 */
#include "game/weapons/core/left_hand_grip.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/weapons/core/weapon.h"
#include "game/weapons/core/weapon_controller.h"

namespace game::weapons {

namespace {
// Depth-first search below the given object; the first match wins, and null means no grip.
engine::SceneObject* FindPoint(engine::SceneObject& from) {
    for (auto* child : from.Children()) {
        if (child->Name() == LeftHandOnGrip::PointName) return child;
        if (auto* found = FindPoint(*child)) return found;
    }
    return nullptr;
}
}  // namespace

void LeftHandOnGrip::OnIk(int) {
    auto* animator = Get<engine::Animator>();
    if (!animator) return;
    if (!holder)
        if (auto* found = Get<WeaponController>()) holder = engine::Ref<WeaponController>(*found);
    Weapon* weapon = holder ? holder->CurrentWeapon() : nullptr;
    engine::SceneObject* point = weapon && weapon->Owner().ActiveInHierarchy() ? FindPoint(weapon->Owner()) : nullptr;
    const float step = BlendTime > 0 ? engine::Time::DeltaTime() / BlendTime : 1.0f;
    // With the default 0.15 s, a 0.03 s frame moves the weight by 0.2, so a full blend takes five
    // frames.
    weight = std::clamp(weight + (point ? step : -step), 0.0f, 1.0f);
    animator->SetIkPositionWeight(engine::IkGoal::LeftHand, weight);
    // Without a point only the weight falls, and the goal is not moved.
    if (point) animator->SetIkPosition(engine::IkGoal::LeftHand, point->Position());
}

}  // namespace game::weapons
