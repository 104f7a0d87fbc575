/*
 * Ties a controller to the body it drives: Init stores the body and marks the controller attached,
 * and DeInit undoes both before the controller is lent again.
 */
#include "game/city/people/base_controller_npc.h"

#include "engine/animation/animator.h"
#include "game/city/people/base_npc.h"

namespace game::city::people {

void BaseControllerNPC::Init(BaseNPC& controlledNPC) {
    currentControlledNpc = engine::Ref<BaseNPC>(controlledNPC);
    isInited = true;
    // Without a state machine of its own, the controller leaves the animator running whatever it
    // had.
    if (AnimatorWithController)
        if (auto* animator = controlledNPC.NPCAnimator.Get()) animator->SetController(AnimatorWithController);
}

void BaseControllerNPC::DeInit() {
    currentControlledNpc = nullptr;
    isInited = false;
}

}  // namespace game::city::people
