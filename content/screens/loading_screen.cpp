/*
 * Builds a hidden full-screen panel and returns the loader component on it, which the menu hands
 * to whatever starts a scene load. The fill image and the percentage label are made first because
 * the loader takes references to both.
 */
#include "content/screens/loading_screen.h"

#include "content/screens/screen_kit.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/text/text.h"
#include "game/core/flow/async_scene_loader.h"
#include "game/interface/dressing/menu_dressing.h"

namespace content::screens {

game::core::AsyncSceneLoader& BuildLoadingScreen(engine::SceneObject& canvas) {
    auto& panel = Fill(canvas, "LoadingPanel");
    panel.Add<engine::Image>().SetColor(colour::Panel(1));
    Words(panel, "Title", "红隼湾", "title", 96, colour::Cream(), {0, 120}, {900, 140});
    // One tip of the list shows on each loading.
    auto& hints = Centred(panel, "Hints", {0, 30}, {1200, 50});
    auto& helper = hints.Add<game::interface::HintsHalper>();
    for (const char* tip : {"城市正在苏醒……", "提示：长按地图可以设置自己的标记", "提示：按 Esc 打开暂停和地图",
                            "提示：升级点数可以强化体能和武器"}) {
        auto& line = Words(hints, "Tip", tip, "body", 28, colour::Muted(), {0, 0}, {1200, 50});
        // The lines all lie on the same spot, so two active at once would overlap; the helper gets
        // the object of each.
        helper.TipList.emplace_back(line.Owner());
    }

    auto& track = Centred(panel, "Bar", {0, -80}, {960, 24});
    CardBox(track, colour::Track(), 6);
    // Stretched anchors with a size of -8 leave 4 units of track on each side, so a full bar is
    // 952 by 16 inside 960 by 24.
    auto& fillNode = Node(track, "Fill", {0, 0}, {1, 1}, {0, 0}, {-8, -8});
    // A plain fill: a rounded sprite would be squeezed as the fill grows.
    auto& fill = fillNode.Add<engine::Image>();
    fill.SetColor(colour::Accent());
    fill.SetType(engine::ImageType::Filled);
    fill.SetFill(engine::FillMethod::Horizontal);
    fill.SetFillAmount(0);
    auto& percent = Words(panel, "Percent", "0%", "title", 32, colour::AccentText(), {0, -140}, {300, 60});

    auto& loader = panel.Add<game::core::AsyncSceneLoader>();
    loader.m_loadingBar = engine::Ref<engine::Image>(fill);
    loader.m_loadingText = engine::Ref<engine::Text>(percent);
    panel.SetActive(false);
    return loader;
}

}  // namespace content::screens
