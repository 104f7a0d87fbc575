#pragma once
// DangerIndicator: the banner the player's body and the vehicles raise (too high, drowning). The
// first message stays while it is shown; its background pulses between MaxAlpha and MinAlpha over
// Duration seconds of game time.

#include <string>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game::interface {

class DangerIndicator final : public engine::Component {
public:
    /// The registered banner, else the first one in the scene, else nullptr.
    static DangerIndicator* Instance();

    engine::Ref<engine::SceneObject> Panel;
    engine::Ref<engine::Text> Text;
    float Duration = 1;
    float MaxAlpha = 1;
    float MinAlpha = 0;

    void Activate(const std::string& message);
    void Deactivate();
    bool IsActive() const { return isActive; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    engine::Ref<engine::Image> panelImage;
    bool isActive = false;
    bool increase = true;
};

}  // namespace game::interface
