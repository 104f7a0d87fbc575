#pragma once
// ForceGetOutReset: on the state of a forced exit from a car, clears the animator's "ForceGet"
// once the state is nine tenths through, so the exit plays once.

#include "engine/animation/state_behaviour.h"

namespace game::city::people {

class ForceGetOutReset final : public engine::StateBehaviour {
public:
    bool Reseted() const { return reseted; }

    void OnStateMachineEnter(engine::Animator& animator, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

private:
    bool reseted = false;
};

}  // namespace game::city::people
