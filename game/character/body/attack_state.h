#pragma once
// AttackState: what the body's weapon is doing this physics step, as the motor and the animator
// read it. Rebuilt every step by Human::UpdateAttackState from Cleared(). A fresh record is all
// zero, which the animator reads as the first left punch (melee 0), not as no melee.

namespace game::character::body {

struct AttackState {
    static constexpr int MeleeNone = -2;
    static constexpr int MeleeIdle = -1;
    static constexpr int RangedNone = -1;
    static constexpr int RangedShoot = 1;
    static constexpr int RangedRecharge = 2;
    static constexpr int RangedTypeNone = -1;
    static constexpr int MeleeTypeHand = 0;

    int MeleeAttackState = 0;
    int RangedAttackState = 0;
    int RangedWeaponType = 0;
    int MeleeWeaponType = 0;
    bool Aim = false;
    bool CanAttack = false;

    /// The record of a body that does nothing: no melee, no ranged state, no ranged weapon, bare hands.
    static constexpr AttackState Cleared() {
        AttackState none;
        none.MeleeAttackState = MeleeNone;
        none.RangedAttackState = RangedNone;
        none.RangedWeaponType = RangedTypeNone;
        none.MeleeWeaponType = MeleeTypeHand;
        return none;
    }
};

}  // namespace game::character::body
