#pragma once
// RopeTargetController: shows one of the rope's target markers. The interface and the animations
// call CheckActive1..3; each shows the marker only on the controller of its id (0, 1, 2).

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace game::character::rope {

class RopeTargetController final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_RopeTarget;
    int id = 0;

    void CheckActive1() { ShowWhen(0); }
    void CheckActive2() { ShowWhen(1); }
    void CheckActive3() { ShowWhen(2); }
    void HideRopePoint();

private:
    void OnStart() override { HideRopePoint(); }
    void ShowWhen(int wanted);
};

}  // namespace game::character::rope
