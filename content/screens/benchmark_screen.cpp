/*
 * Lays out the device test's progress card and the panel for a weak device, then hands the
 * changing parts to the detecting component. The bar, the percentage, the memory text and the
 * result panel go over as references, so the component can reach them without looking them up by
 * name. The two buttons on the result panel call straight back into it.
 */
#include "content/screens/benchmark_screen.h"

#include "content/screens/screen_kit.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "game/core/flow/performance_detecting.h"

namespace content::screens {

void BuildBenchmarkScreen(engine::SceneObject& canvas, game::core::PerformanceDetecting& detecting) {
    // The tests' objects fall behind a bottom card, so the text stays readable over them.
    auto& card = Node(canvas, "ProgressCard", {0.5f, 0}, {0.5f, 0}, {0, 210}, {1120, 300});
    PanelBox(card);
    Words(card, "Title", "正在检测设备性能", "title", 48, colour::Cream(), {0, 90}, {1000, 70});
    Words(card, "Hint", "只在第一次启动时进行，完成后自动选择合适的画质", "body", 28, colour::Muted(), {0, 36},
          {1000, 46});

    auto& slider = MakeSlider(card, "ProgressBar", {-40, -40}, 860);
    slider.SetInteractable(false);
    // The slider serves as a plain gauge: it takes no input, and its handle is switched off if it
    // has one.
    if (auto* handle = slider.Handle.Get()) handle->Owner().SetActive(false);
    auto& percent = Words(card, "ProgressText", "0%", "title", 36, colour::AccentText(), {480, -40}, {140, 60});

    Words(card, "MemoryLabel", "内存（MB）", "body", 22, colour::Muted(), {-80, -104}, {200, 40});
    auto& memory = Words(card, "Memory", "", "body", 22, colour::Cream(), {60, -104}, {140, 40}, true);

    auto& result = Centred(canvas, "ResultPanel", {0, 60}, {900, 440});
    PanelBox(result, 0.94f);
    Words(result, "Title", "设备性能偏弱", "title", 48, colour::Cream(), {0, 140}, {800, 70});
    Words(result, "Text", "已为你选择低画质，游戏中可随时在设置里调整。", "body", 28, colour::Muted(), {0, 60},
          {800, 50});
    auto& anyway = MakeButton(result, "PlayAnyway", "继续游戏", ButtonStyle::Primary, {180, -110}, {340, 112});
    auto& bonus = MakeButton(result, "PlayBonusGame", "试玩一下", ButtonStyle::Secondary, {-180, -110}, {340, 112});
    // Both handlers keep a reference to the component, so it must still exist whenever a button is
    // pressed.
    anyway.OnClick.Add(detecting, [&detecting] { detecting.PlayAnyway(); });
    bonus.OnClick.Add(detecting, [&detecting] { detecting.PlayBonusGame(); });
    // Hidden from the start; the reference stored below is the way to switch it on later.
    result.SetActive(false);

    detecting.ProgressBar = engine::Ref<engine::Slider>(slider);
    detecting.ProgressText = engine::Ref<engine::Text>(percent);
    detecting.Test = engine::Ref<engine::Text>(memory);
    detecting.ResultPanel = engine::Ref<engine::SceneObject>(result);
}

}  // namespace content::screens
