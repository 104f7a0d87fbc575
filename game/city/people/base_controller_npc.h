#pragma once
// BaseControllerNPC: the base of the pooled controllers that drive a person's body. Attached, a
// controller knows its body and may bring its own animation state machine for the body's animator.

#include "engine/animation/animator_controller.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace game::city::people {

class BaseNPC;

class BaseControllerNPC : public engine::Component {
public:
    /// The state machine this controller brings; none keeps the body's.
    engine::ControllerHandle AnimatorWithController;

    bool IsInited() const { return isInited; }
    BaseNPC* CurrentControlledNpc() const { return currentControlledNpc.Get(); }

    virtual void Init(BaseNPC& controlledNPC);
    virtual void DeInit();

private:
    bool isInited = false;
    engine::Ref<BaseNPC> currentControlledNpc;
};

}  // namespace game::city::people
