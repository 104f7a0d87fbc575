#pragma once
// SimpleHumanoidController: the calm controller. The person turns toward its move point and walks
// there on the walking clip ("Walk"), which carries the body; it stops within `StoppingDistance`
// or while something stands in front of it. Any damaging hit makes it a fighter.

#include <memory>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "game/city/people/base_controller_npc.h"
#include "game/core/timing/slow_update_proc.h"

namespace game::character::damage {
class HitEntity;
}

namespace game::city::people {

class DummyNPCSensor;

class SimpleHumanoidController : public BaseControllerNPC {
public:
    bool DebugLogSimpleHumanoidController = false;
    float StoppingDistance = 1;
    engine::Ref<DummyNPCSensor> ObstacleSensor;

    engine::Vec3 MovePoint{0};

    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;

    void SetMovePoint(engine::Vec3 newPoint);
    bool IsMoving() const { return isMoving; }
    void MoveToPoint(engine::Vec3 point);
    void StayOnPosition();
    void LerpLookToPoint(engine::Vec3 point, float rotationParametr);
    /// Listener of the status's hits while calm: the person turns to fight (whoever hit it).
    void BecomeSmartOnHit(character::damage::HitEntity* disturber);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnStep() override;
    virtual void SlowUpdate();
    bool ObstacleClear() const;

    bool isMoving = false;
    bool movePointChanged = true;
    std::unique_ptr<core::SlowUpdateProc> slowUpdateProc;

private:
    void SetWalk(bool walk);
};

}  // namespace game::city::people
