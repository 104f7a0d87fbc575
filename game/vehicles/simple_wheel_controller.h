#pragma once
// SimpleWheelController: one per wheel collider. Every frame the wheel's model takes the collider's
// pose (a bicycle wheel with a WheelPoint only its height); every 0.1 s an airborne wheel grows
// toward 1.5 times its start radius and a grounded one shrinks back, which keeps a landing soft.

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/core/timing/slow_update_proc.h"

namespace engine {
class SceneObject;
class WheelCollider;
}  // namespace engine

namespace game::vehicles {

class SimpleWheelController final : public engine::Component {
public:
    engine::Ref<engine::WheelCollider> Wheel;
    engine::Ref<engine::SceneObject> WheelModel;
    engine::Ref<engine::SceneObject> WheelPoint;
    bool IsBikeWheel = false;

    void ResetWheelCollider();
    float StartWheelRadius() const { return startWheelRadius; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnStep() override;
    void UpdateRadius();

    float maxWheelRadius = 0;
    float startWheelRadius = 0;
    core::SlowUpdateProc slowUpdate{[this] { UpdateRadius(); }, 0.1f};
};

}  // namespace game::vehicles
