#pragma once
// SliderReadout: the number beside a slider, following its value whether it changed by touch or by
// code.

#include <string>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace content::screens {

class SliderReadout final : public engine::Component {
public:
    engine::Ref<engine::Slider> Source;
    engine::Ref<engine::Text> Shown;

private:
    void OnFrame() override;
    int last = -1;
};

}  // namespace content::screens
