#pragma once
// UIDescriptor: the tooltip of the power-up status items. It opens beside the rectangle it
// describes, on the side toward the middle of the screen, touching its edges, and hides after the
// given seconds of real time.

#include <string>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game::interface {

class UIDescriptor final : public engine::Component {
public:
    static UIDescriptor* Instance();

    engine::Ref<engine::RectTransform> Container;
    engine::Ref<engine::Text> DescriptionText;

    void ShowInfo(engine::RectTransform& showedRectTransform, const std::string& description, float showedTime);
    void HideInfo();

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;

    engine::Ref<engine::RectTransform> myRectTransform;
    double hideAt = -1;  ///< Unscaled seconds; -1 while no wait runs.
};

}  // namespace game::interface
