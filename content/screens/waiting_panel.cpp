/*
 * Builds a dimming cover over the whole canvas with a message card in its middle, and leaves it
 * hidden in the hands of a controller.
 */
#include "content/screens/waiting_panel.h"

#include "content/screens/screen_kit.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/ui_color.h"
#include "game/core/flow/waiting_panel_controller.h"

namespace content::screens {

void BuildWaitingPanel(engine::SceneObject& canvas) {
    auto& panel = Fill(canvas, "WaitingPanel");
    // Dims the world and takes every touch while the switch runs.
    panel.Add<engine::Image>().SetColor(engine::HexColor("#0E151E", 0.6f));
    auto& card = Centred(panel, "Card", {0, 0}, {520, 180});
    PanelBox(card, 0.94f);
    Words(card, "Text", "正在应用画质设置…", "body", 32, colour::Cream(), {0, 18}, {480, 60});
    Words(card, "Hint", "请稍候", "body", 22, colour::Muted(), {0, -36}, {480, 40});
    panel.SetActive(false);
    // The controller goes on the canvas, not on the panel, so it does not sit on the object that
    // starts out inactive.
    auto& controller = canvas.Add<game::core::WaitingPanelController>();
    controller.PanelWaiting = engine::Ref<engine::SceneObject>(panel);
}

}  // namespace content::screens
