#pragma once
// AttackState: what the body's weapon is doing this physics step, as the motor and the animator
// read it. Rebuilt every step by Human::UpdateAttackState.

namespace game::character::body {

struct AttackState {
    static constexpr int MeleeNone = -2;
    static constexpr int MeleeIdle = -1;
    static constexpr int RangedNone = -1;
    static constexpr int RangedShoot = 1;
    static constexpr int RangedRecharge = 2;
    static constexpr int RangedTypeNone = -1;
    static constexpr int MeleeTypeHand = 0;

    int MeleeAttackState = MeleeNone;
    int RangedAttackState = RangedNone;
    int RangedWeaponType = RangedTypeNone;
    int MeleeWeaponType = MeleeTypeHand;
    bool Aim = false;
    bool CanAttack = false;
};

}  // namespace game::character::body
