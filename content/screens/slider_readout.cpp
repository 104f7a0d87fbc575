/*
 * Polls the slider each frame and rewrites the text only when the rounded whole number differs
 * from the last shown.
 */
#include "content/screens/slider_readout.h"

#include <cmath>

#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"

namespace content::screens {

void SliderReadout::OnFrame() {
    if (!Source || !Shown) return;
    const int value = static_cast<int>(std::lround(Source->Value()));
    if (value == last) return;
    last = value;
    Shown->SetText(std::to_string(value));
}

}  // namespace content::screens
