/*
 * Builds the wanted display, a row of stars over a thin bar, and finds it again by node names.
 * Both values live in sliders that the player cannot move: game code writes to them through the
 * returned pointers. The star slider has no fill of its own; a display component on the same node
 * reads it each frame and eases the icons' colours. The bar's slider drives its red fill directly.
 */
#include "content/screens/wanted_stars.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/screens/screen_kit.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/widgets/slider.h"

namespace content::screens {
namespace {
using engine::Vec2;
using engine::Vec4;

// Sizes the icon array, the loop and the slider's range. The icon positions below are centred on
// index 2, so another count needs that offset changed too.
constexpr int StarCount = 5;
// Must match the node names used in BuildWantedStars and the place of its parent under the canvas.
constexpr const char* PathInHud = "Game/Hud/WantedStars";

Vec4 LitStar() { return colour::Cream(); }
Vec4 DimStar() { return engine::HexColor("#4A5F75"); }

/// Lights as many stars as the stars slider holds; a star that goes out or comes on eases to its
/// new colour over a fraction of a second, so a star that fades reads as fading.
class WantedStarsDisplay final : public engine::Component {
public:
    engine::Ref<engine::Slider> Stars;
    std::array<engine::Ref<engine::Image>, StarCount> Icons;

private:
    // A blend of 1 jumps straight to the right colours. The builder fills in Stars and Icons only
    // after adding the component, so Show accepts both being empty.
    void OnEnable() override { Show(1); }
    // At 60 frames a second the blend is 0.1, a tenth of the remaining gap per frame. The cap
    // keeps a frame longer than 1/6 s from overshooting the target.
    void OnFrame() override { Show(std::min(1.0f, engine::Time::UnscaledDeltaTime() * 6)); }

    void Show(float blend) {
        const int lit = Stars ? static_cast<int>(std::lround(Stars->Value())) : 0;
        for (int i = 0; i < StarCount; ++i) {
            engine::Image* icon = Icons[static_cast<std::size_t>(i)].Get();
            if (!icon) continue;
            const Vec4 target = i < lit ? LitStar() : DimStar();
            const Vec4 now = icon->Color();
            // Easing by a share of the gap gets ever closer without landing, so a tiny remainder
            // is snapped to the target; after that the colour is no longer written.
            if (glm::length(now - target) < 2e-3f) {
                if (now != target) icon->SetColor(target);
                continue;
            }
            icon->SetColor(glm::mix(now, target, blend));
        }
    }
};
}  // namespace

WantedStars BuildWantedStars(engine::SceneObject& hud) {
    WantedStars built;
    // Hangs from the top edge: a margin of 32 plus half the height of 84, since the position is
    // that of the centre.
    auto& pill = Node(hud, "WantedStars", {0.5f, 1}, {0.5f, 1}, {0, -32 - 42}, {330, 84});
    CardBox(pill, colour::Panel(0.86f), 42).RaycastTarget = false;

    auto& stars = Node(pill, "Stars", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 6}, {290, 56});
    auto& display = stars.Add<WantedStarsDisplay>();
    for (int i = 0; i < StarCount; ++i) {
        // Centres fall at -116, -58, 0, 58 and 116, which leaves 8 between icons 50 wide.
        auto& icon = IconImage(stars, "Star" + std::to_string(i + 1), "star-fill",
                               {static_cast<float>(i - 2) * 58.0f, 0}, 50, DimStar());
        display.Icons[static_cast<std::size_t>(i)] = engine::Ref<engine::Image>(icon);
    }
    auto& starSlider = stars.Add<engine::Slider>();
    starSlider.SetInteractable(false);
    starSlider.WholeNumbers = true;
    starSlider.SetRange(0, StarCount);
    starSlider.SetValueWithoutNotify(0);
    display.Stars = engine::Ref<engine::Slider>(starSlider);
    built.Stars = &starSlider;

    // The fine bar: blue track, red fill.
    auto& bar = Node(pill, "Fine", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -30}, {250, 6});
    auto& track = Fill(bar, "Track");
    CardBox(track, engine::HexColor("#4C8DF5"), 3).RaycastTarget = false;
    auto& area = Fill(bar, "FillArea");
    auto& fill = Fill(area, "Fill");
    CardBox(fill, colour::Health(), 3).RaycastTarget = false;
    auto& fineSlider = bar.Add<engine::Slider>();
    fineSlider.Fill = engine::Ref<engine::RectTransform>(*fill.Get<engine::RectTransform>());
    fineSlider.SetInteractable(false);
    fineSlider.SetRange(0, 10);
    fineSlider.SetValueWithoutNotify(0);
    built.Fine = &fineSlider;
    return built;
}

// Either pointer stays null if its node or slider is not there, so callers must check both.
WantedStars FindWantedStars(engine::SceneObject& canvas) {
    WantedStars found;
    if (engine::SceneObject* pill = canvas.Find(PathInHud)) {
        if (engine::SceneObject* stars = pill->Find("Stars")) found.Stars = stars->Get<engine::Slider>();
        if (engine::SceneObject* fine = pill->Find("Fine")) found.Fine = fine->Get<engine::Slider>();
    }
    return found;
}

}  // namespace content::screens
