/*
 * Builds a column of four hidden rows on the HUD and hands them to a PowerUpTimeStatusPanel. Each
 * row has a disc, a ring, an icon and a timer, and its PowerUpTimeStatusItem keeps references to
 * the last three so they can be changed while the game runs.
 */
#include "content/progression/power_up_hud.h"

#include <string>

#include "content/screens/screen_kit.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/sprite.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "game/progression/powerups/power_up_status.h"

namespace content::progression {

namespace {
constexpr int Rows = 4;
constexpr float RowHeight = 92;
}  // namespace

void BuildPowerUpHud(engine::SceneObject& hud) {
    using namespace screens;
    using game::progression::powerups::PowerUpTimeStatusItem;
    using game::progression::powerups::PowerUpTimeStatusPanel;
    // Left edge, under the buffs' row (which ends 410 units from the top).
    auto& column = Node(hud, "PowerUps", {0, 1}, {0, 1}, {32 + 48, -430}, {96, RowHeight * Rows});
    // With the pivot at the top centre, the position given above is that of the top edge; its x of
    // 32 + 48 is a margin plus half the column's width.
    column.Get<engine::RectTransform>()->SetPivot({0.5f, 1});
    // Each row brings its own disc; the column itself draws nothing.
    auto& panel = column.Add<PowerUpTimeStatusPanel>();
    // The callback keeps a reference to the column, which is the object that carries the panel
    // itself.
    panel.Icon = [&column](const std::string& icon) { return IconSprite(column.TheWorld(), icon); };
    for (int i = 0; i < Rows; ++i) {
        // Rows hang from the column's top by their centres: -46 for the first and -322 for the
        // fourth, in a column 368 high. Being 80 high, they leave gaps of 12.
        auto& row = Node(column, "PowerUp" + std::to_string(i), {0.5f, 1}, {0.5f, 1},
                         {0, -RowHeight * (static_cast<float>(i) + 0.5f)}, {80, 80});
        auto& disc = Fill(row, "Disc");
        CardBox(disc, colour::Panel(0.86f), 40).RaycastTarget = false;
        auto& ring = Fill(row, "Filler").Add<engine::Image>();
        ring.SetSprite(engine::Sprite::Disc("hud-power-up-ring", engine::Vec4(1, 1, 1, 0), engine::Vec4(1), 80, 5));
        ring.SetColor(colour::AccentText());
        ring.SetFill(engine::FillMethod::Radial360);
        ring.RaycastTarget = false;
        auto& icon = IconImage(row, "Icon", "star-fill", {0, 8}, 38, colour::Cream());
        auto& time = Words(row, "Timer", "", "title", 22, colour::Cream(), {0, -22}, {70, 26});
        auto& item = row.Add<PowerUpTimeStatusItem>();
        item.ShowedImage = engine::Ref<engine::Image>(icon);
        item.Filler = engine::Ref<engine::Image>(ring);
        item.TimerText = engine::Ref<engine::Text>(time);
        row.SetActive(false);
        // Rows are added from top to bottom, so an index in the panel matches the place on screen.
        panel.Rows.emplace_back(item);
    }
}

}  // namespace content::progression
