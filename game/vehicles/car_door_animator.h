#pragma once
// CarDoorAnimator: the door animation of a car's part. The trigger "LeftOpen" or "RightOpen" swings
// that door open and shut again over one cycle; the bool "EnterInCar" tells a getting-in cycle (the
// door shuts behind the driver) from a getting-out one. Doors are hinge objects turned about their
// own up axis, outward by OpenAngle degrees.

#include <string_view>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace game::vehicles {

class CarDoorAnimator final : public engine::Component {
public:
    static constexpr std::string_view LeftOpen = "LeftOpen";
    static constexpr std::string_view RightOpen = "RightOpen";
    static constexpr std::string_view EnterInCar = "EnterInCar";

    engine::Ref<engine::SceneObject> LeftDoor;
    engine::Ref<engine::SceneObject> RightDoor;
    float OpenAngle = 62;
    /// Seconds of one open-and-shut cycle.
    float CycleTime = 1.6f;

    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const { return name == EnterInCar && enterInCar; }
    /// 0 shut .. 1 wide open.
    float Opening(bool left) const { return left ? leftOpening : rightOpening; }
    /// Both doors shut at once, no cycle running.
    void ResetDoors();

private:
    void OnFrame() override;
    void Pose(engine::SceneObject* door, float opening, float side);

    bool enterInCar = false;
    float leftTime = -1, rightTime = -1;
    float leftOpening = 0, rightOpening = 0;
};

}  // namespace game::vehicles
