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
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/controls/widgets/input_button.h"
#include "game/weapons/core/weapon_controller.h"

namespace content::weapons {
namespace {

using engine::Vec2;
using engine::Vec4;
namespace colour = screens::colour;

// A ring with four ticks pointing in, white (the aim tints it), drawn at twice its 72 units.
std::shared_ptr<const engine::Sprite> CrosshairSprite() {
    static const std::shared_ptr<const engine::Sprite> sprite = [] {
        constexpr int Size = 144;
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(Size * Size * 4), 255);
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) {
                const Vec2 p(static_cast<float>(x) + 0.5f - Size / 2.0f, static_cast<float>(y) + 0.5f - Size / 2.0f);
                const float r = glm::length(p);
                float d = std::abs(r - 44) - 3.5f;  // the ring
                // Ticks on the axes from the ring inwards, and a dot in the middle.
                const float along = std::min(std::abs(p.x), std::abs(p.y));
                const float across = std::max(std::abs(p.x), std::abs(p.y));
                d = std::min(d, std::max(along - 3.0f, std::max(26.0f - across, across - 58.0f)));
                d = std::min(d, r - 4.0f);
                const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
                rgba[(static_cast<std::size_t>(y) * Size + static_cast<std::size_t>(x)) * 4 + 3] =
                    static_cast<std::uint8_t>(std::lround(coverage * 255));
            }
        return engine::Sprite::FromPixels("crosshair", Size, Size, std::move(rgba), Vec4(0), 2);
    }();
    return sprite;
}

engine::SceneObject* FindTagged(engine::World& world) { return world.FindWithTag("Player"); }

// The next slot that holds a weapon, after the one in hand (the bare hands close the round).
void TakeNextWeapon(engine::World& world) {
    auto* hero = FindTagged(world);
    auto* holder = hero ? hero->Get<game::weapons::WeaponController>() : nullptr;
    if (!holder || holder->WeaponSet.Slots.empty()) return;
    const int count = static_cast<int>(holder->WeaponSet.Slots.size());
    const int current = holder->m_CurrentSoltIndex();
    for (int step = 1; step <= count; ++step) {
        const int slot = (current + step) % count;
        const auto& s = holder->WeaponSet.Slots[static_cast<std::size_t>(slot)];
        if (s.WeaponInstance && s.Available()) {
            holder->ChooseSlot(slot);
            return;
        }
    }
}

}  // namespace

void BuildWeaponHud(engine::SceneObject& hud) {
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
    ammo.SetEnabled(false);
    auto& button = box.Add<engine::Button>();
    engine::World& world = hud.TheWorld();
    button.OnClick.Add(box, [&world] { TakeNextWeapon(world); });
    auto& key = box.Add<game::controls::WidgetKey>();
    key.Widget = "WeaponPanel";
    key.button = engine::Ref<engine::Button>(button);
}

}  // namespace content::weapons
