/*
 * Builds the weapon part of the HUD as objects under `hud`: crosshair, weapon box and a hidden
 * choice panel. Tapping the box pauses the game and shows the panel; from there each slot's button
 * hands over to its UIWeaponHelper, and the close button to the WeaponManager. The objects' names
 * matter, since other code can find the crosshair, picture, ammunition text and panel by them. The
 * crosshair is computed pixel by pixel once and then shared.
 */
#include "content/weapons/weapon_hud.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "content/screens/screen_kit.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/sprite.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/controls/widgets/input_button.h"
#include "game/interface/panels/ui_game.h"
#include "game/weapons/core/ui_weapon_helper.h"
#include "game/weapons/core/weapon_manager.h"

namespace content::weapons {
namespace {

using engine::Vec2;
using engine::Vec4;
namespace colour = screens::colour;

// A ring with four ticks pointing in, white (the aim tints it), drawn at twice its 72 units.
std::shared_ptr<const engine::Sprite> CrosshairSprite() {
    static const std::shared_ptr<const engine::Sprite> sprite = [] {
        constexpr int Size = 144;
        // Filled with 255, so every pixel is opaque white at first; the loop then rewrites only
        // the alpha byte.
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(Size * Size * 4), 255);
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) {
                // The pixel's centre measured from the middle of the image: x = 0 gives -71.5 and
                // x = 143 gives 71.5.
                const Vec2 p(static_cast<float>(x) + 0.5f - Size / 2.0f, static_cast<float>(y) + 0.5f - Size / 2.0f);
                const float r = glm::length(p);
                // `d` is a signed distance in pixels, negative inside the shape. The ring lies
                // between radius 40.5 and 47.5, and each min below adds another shape to it.
                float d = std::abs(r - 44) - 3.5f;  // the ring
                // Ticks on the axes from the ring inwards, and a dot in the middle.
                const float along = std::min(std::abs(p.x), std::abs(p.y));
                // Taking the smaller and the larger coordinate folds the four arms into one test:
                // half width 3, from 26 to 58 out. At (30.5, 1.5) the distance is max(1.5 - 3, 26
                // - 30.5, 30.5 - 58) = -1.5, which is inside.
                const float across = std::max(std::abs(p.x), std::abs(p.y));
                d = std::min(d, std::max(along - 3.0f, std::max(26.0f - across, across - 58.0f)));
                d = std::min(d, r - 4.0f);
                // Gives a soft edge one pixel wide: a distance of -0.5 is opaque, 0 is half, 0.5
                // is clear.
                const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
                rgba[(static_cast<std::size_t>(y) * Size + static_cast<std::size_t>(x)) * 4 + 3] =
                    static_cast<std::uint8_t>(std::lround(coverage * 255));
            }
        return engine::Sprite::FromPixels("crosshair", Size, Size, std::move(rgba), Vec4(0), 2);
    }();
    return sprite;
}

// The weapon-choice panel: one button a slot, the bare hands first; choosing closes it.
engine::SceneObject& BuildWeaponPanel(engine::SceneObject& hud) {
    // The width is 1440. Slots 216 wide at steps of 232 leave gaps of 16; their centres run from
    // -580 to 580, so 32 remains at either end.
    auto& panel = screens::Centred(hud, "WeaponPanel", {0, 0}, {6 * 232 + 48, 330});
    screens::PanelBox(panel, 0.94f);
    screens::Words(panel, "Title", "选择武器", "title", 48, colour::Cream(), {0, 115}, {600, 64});
    engine::World& world = hud.TheWorld();
    for (int i = 0; i < 6; ++i) {
        auto& slot = screens::Centred(panel, "Slot" + std::to_string(i), {(static_cast<float>(i) - 2.5f) * 232, -30},
                                      {216, 180});
        auto& face = screens::CardBox(slot, colour::Track(), 16);
        auto& icon = screens::Centred(slot, "Icon", {0, 10}, {190, 96}).Add<engine::Image>();
        icon.SetPreserveAspect(true);
        // The picture must not catch the pointer, or it would cover the slot's own button.
        icon.RaycastTarget = false;
        auto& mark = screens::IconImage(slot, "WaterMark", "plus-lg", {0, 10}, 64, colour::Muted());
        screens::Words(slot, "Number", std::to_string(i), "title", 28, colour::Muted(), {-84, -66}, {40, 36});
        auto& button = slot.Add<engine::Button>();
        auto& helper = slot.Add<game::weapons::UIWeaponHelper>();
        // The same index as the holder's slots, so the order of the buttons has to follow theirs.
        helper.RelatedSlotIndex = i;
        helper.Button = engine::Ref<engine::Button>(button);
        helper.ButtonIcon = engine::Ref<engine::Image>(face);
        helper.WeaponIcon = engine::Ref<engine::Image>(icon);
        helper.WaterMark = engine::Ref<engine::SceneObject>(mark.Owner());
        helper.LockedSlotSprite = screens::IconSprite(world, "lock-fill");
        helper.m_CurrentSprite =
            engine::Sprite::RoundedBox("weapon-slot-current", colour::Track(), engine::HexColor("#D9581F", 1), 16, 4);
        helper.m_NormalSprite = engine::Sprite::RoundedBox("weapon-slot", colour::Track(), Vec4(1, 1, 1, 0.16f), 16, 2);
        // The helper is on the same object as the button, so the captured reference lasts as long
        // as the button does.
        button.OnClick.Add(helper, [&helper] { helper.OnClick(); });
    }
    auto& close = screens::MakeRoundButton(panel, "Close", "x-lg", {6 * 116 - 8, 135}, 96);
    // Closing goes through the manager and not through SetActive here, because the game has to
    // resume as well. Without a manager the tap does nothing.
    close.OnClick.Add(panel, [] {
        if (auto* manager = game::weapons::WeaponManager::Instance()) manager->CloseWeaponPanel();
    });
    panel.SetActive(false);
    return panel;
}

}  // namespace

void BuildWeaponHud(engine::SceneObject& hud) {
    // Draws nothing: only a named point that marks the crosshair's resting place.
    auto& home = screens::Centred(hud, "CrosshairStart", {0, 0}, {10, 10});
    (void)home;
    auto& cross = screens::Centred(hud, "Crosshair", {0, 0}, {72, 72});
    auto& image = cross.Add<engine::Image>();
    image.SetSprite(CrosshairSprite());
    image.RaycastTarget = false;

    // Top right, under the pause and the upgrade button.
    auto& box = screens::Node(hud, "Weapon", {1, 1}, {1, 1}, {-32 - 140, -32 - 112 - 16 - 96 - 16 - 75}, {280, 150});
    screens::PanelBox(box, 0.68f);
    auto& picture = screens::Centred(box, "WeaponImage", {0, 18}, {200, 100});
    auto& icon = picture.Add<engine::Image>();
    icon.SetPreserveAspect(true);
    icon.RaycastTarget = false;
    auto& ammo = screens::Words(box, "AmmoText", "", "title", 32, colour::Cream(), {0, -50}, {260, 44});
    // Off and empty at build, so no count shows before a weapon supplies one.
    ammo.SetEnabled(false);
    auto& button = box.Add<engine::Button>();
    // A child of the HUD and not of the small weapon box, so it is centred on the view.
    auto& panel = BuildWeaponPanel(hud);
    // Opening the panel pauses the game; a slot's button or the close button resumes it.
    button.OnClick.Add(box, [&panel] {
        // Keeps a second press, such as the key while the panel is open, from pausing again.
        if (panel.ActiveSelf()) return;
        if (auto* ui = game::interface::UIGame::Instance()) ui->Pause();
        panel.SetActive(true);
    });
    // Names the same button for the key binding, so the key and the tap share one handler.
    auto& key = box.Add<game::controls::WidgetKey>();
    key.Widget = "WeaponPanel";
    key.button = engine::Ref<engine::Button>(button);
}

}  // namespace content::weapons
