/*
 * Clears a flag on the animator late in a state, once per entry into the state machine: entering
 * rearms it, and the first update past the mark uses it up.
 */
#include "game/city/people/force_get_out_reset.h"

#include "engine/animation/animator.h"

namespace game::city::people {

void ForceGetOutReset::OnStateMachineEnter(engine::Animator& /*animator*/, int /*layer*/) { reseted = false; }

void ForceGetOutReset::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                     int /*layer*/) {
    if (reseted || state.NormalizedTime <= 0.9f) return;
    // Controllers without the parameter are skipped, yet still count as done, so the lookup is not
    // repeated each update.
    if (animator.HasParameter(engine::AnimatorHash("ForceGet"))) animator.SetBool("ForceGet", false);
    reseted = true;
}

}  // namespace game::city::people
