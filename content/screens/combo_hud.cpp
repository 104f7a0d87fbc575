/*
 * Builds the combo meter and the row of buff slots, and keeps the row current. The meter is
 * passive here: its panel, text and bar are handed to the ComboManager as references, and nothing
 * in this code writes to them afterwards. The row works the other way round: BuffRow asks the
 * manager's object for its buffs on each frame and spreads them over a fixed set of slots made up
 * front. A buff therefore never has to register with the row or report its end.
 */
#include "content/screens/combo_hud.h"

#include <cmath>
#include <vector>

#include "content/screens/screen_kit.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/sprite.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "game/character/combos/base_buff.h"
#include "game/character/combos/combo_manager.h"
#include "game/character/player/player.h"

namespace content::screens {
namespace combos = game::character::combos;
using engine::Vec2;
using engine::Vec4;

namespace {
// When more buffs run than this, the latest started ones stay off the row until a slot frees up.
constexpr int BuffSlots = 7;
constexpr float SlotWidth = 92;

/// Shows the running buffs of the combo manager's effects, in the order they started.
class BuffRow final : public engine::Component {
public:
    struct Slot {
        engine::Ref<engine::SceneObject> Root;
        engine::Ref<engine::Image> Icon;
        engine::Ref<engine::Text> Label;
        engine::Ref<engine::Text> Seconds;
        engine::Ref<engine::Image> Ring;
    };
    std::vector<Slot> Slots;

private:
    // Rebuilds the list from nothing on each frame, then walks the slots rather than the buffs, so
    // slots past the end of the list are hidden. Without a manager the list stays empty and the
    // row disappears.
    void OnFrame() override {
        auto* manager = combos::ComboManager::Instance();
        std::vector<combos::BaseBuff*> running;
        if (manager) {
            std::vector<combos::BaseBuff*> buffs;
            manager->Owner().GetAllInChildren(buffs, true);
            // A buff with an empty HudIcon is left out here and takes up no slot.
            for (auto* buff : buffs)
                if (buff->IsActive() && !buff->HudIcon.empty()) running.push_back(buff);
            // When an early buff ends, the later ones move up a slot. The sort is stable so that
            // buffs started at the same moment keep the order they were found in.
            std::stable_sort(running.begin(), running.end(),
                             [](auto* a, auto* b) { return a->ActivationTime() < b->ActivationTime(); });
        }
        const double now = engine::Time::GameTime();
        for (std::size_t i = 0; i < Slots.size(); ++i) {
            Slot& slot = Slots[i];
            if (!slot.Root) continue;
            const bool shown = i < running.size();
            slot.Root->SetActive(shown);
            if (!shown) continue;
            combos::BaseBuff& buff = *running[i];
            if (slot.Icon) slot.Icon->SetSprite(IconSprite(TheWorld(), buff.HudIcon));
            if (slot.Label) {
                std::string words = buff.HudLabel;
                // A single stack shows the bare label; three stacks add " x3" to it.
                if (buff.CurrStacks() > 1) words += " x" + std::to_string(buff.CurrStacks());
                slot.Label->SetText(words);
            }
            // TimeToStop is a moment on the game clock, not a length, and zero or less counts as
            // no time left. With a stop at 12.0, the clock at 7.3 and a duration of 10, 4.7
            // seconds remain: the text rounds up to 5 and the ring fills to 0.47. Rounding up
            // keeps a 1 on show until the time has run out.
            const double left = buff.TimeToStop() > 0 ? std::max(0.0, buff.TimeToStop() - now) : 0;
            if (slot.Seconds)
                slot.Seconds->SetText(buff.EffectDuration > 0 ? std::to_string(static_cast<int>(std::ceil(left))) : "");
            // The duration check also prevents a division by zero, and the clamp covers a
            // remaining time longer than the duration.
            if (slot.Ring && buff.EffectDuration > 0)
                slot.Ring->SetFillAmount(static_cast<float>(std::clamp(left / buff.EffectDuration, 0.0, 1.0)));
        }
    }
};

void BuildMeter(engine::SceneObject& hud) {
    // Right of the status panel, under the money: the middle of the view stays clear.
    auto& holder = Node(hud, "Combos", {0.5f, 1}, {0.5f, 1}, {150, -200}, {560, 110});
    // The backing and the flame icon hang under this panel. The text and the bar are its siblings
    // under the holder, which is why the manager gets a separate reference to each.
    auto& panel = Fill(holder, "ComboPanel");
    CardBox(panel, colour::Panel(0.86f), 28).RaycastTarget = false;
    IconImage(panel, "Icon", "fire", {-230, 10}, 56, colour::AccentText());
    auto& text = Words(holder, "ComboText", "", "title", 44, colour::Cream(), {24, 12}, {470, 64});
    auto& bar = Node(holder, "ComboSlider", {0.5f, 0}, {0.5f, 0}, {24, 22}, {440, 14});
    auto& track = Fill(bar, "Track");
    CardBox(track, colour::Track(), 7).RaycastTarget = false;
    auto& area = Fill(bar, "FillArea");
    auto& fill = Fill(area, "Fill");
    CardBox(fill, colour::AccentText(), 7).RaycastTarget = false;
    auto& slider = bar.Add<engine::Slider>();
    slider.Fill = engine::Ref<engine::RectTransform>(*fill.Get<engine::RectTransform>());
    slider.SetInteractable(false);
    slider.SetRange(0, 1);
    slider.SetValueWithoutNotify(1);

    // The manager (and the buffs and controllers that gather under it) sits beside the game panel,
    // not in it: the death screen and the result panels close that panel, and the combo window,
    // the buffs' ends and a finisher's lock must run on meanwhile.
    engine::SceneObject* canvas = hud.Parent();
    auto& manager = (canvas ? *canvas : hud).AddChild("ComboManager").Add<combos::ComboManager>();
    manager.ComboPanel = engine::Ref<engine::SceneObject>(panel);
    manager.ComboMeterText = engine::Ref<engine::Text>(text);
    manager.ComboMeterSlider = engine::Ref<engine::Slider>(slider);
}

void BuildRow(engine::SceneObject& hud) {
    // Under the status panel (which ends 272 units from the top).
    auto& row = Node(hud, "Buffs", {0, 1}, {0, 1}, {32 + 240 + 16 + 8, -300}, {SlotWidth * BuffSlots, 110});
    // With the pivot at the top left, the position names the row's corner: 296 from the left and
    // 300 down. The row is 644 wide, seven slots of 92.
    row.Get<engine::RectTransform>()->SetPivot({0, 1});
    auto& shown = row.Add<BuffRow>();
    for (int i = 0; i < BuffSlots; ++i) {
        // Centres each slot in its 92-unit column: slot 0 at 46, slot 1 at 138, slot 6 at 598. The
        // 80-unit discs therefore stand 12 units apart.
        auto& slot = Node(row, "Buff" + std::to_string(i), {0, 1}, {0, 1},
                          {SlotWidth * (static_cast<float>(i) + 0.5f), -40}, {80, 80});
        auto& disc = Fill(slot, "Disc");
        CardBox(disc, colour::Panel(0.86f), 40).RaycastTarget = false;
        auto& ringNode = Fill(slot, "Ring");
        auto& ring = ringNode.Add<engine::Image>();
        ring.SetSprite(engine::Sprite::Disc("hud-buff-ring", Vec4(1, 1, 1, 0), Vec4(1), 80, 5));
        ring.SetColor(colour::AccentText());
        // The radial fill is what lets BuffRow shorten the ring through SetFillAmount as the time
        // runs down.
        ring.SetFill(engine::FillMethod::Radial360);
        ring.RaycastTarget = false;
        auto& icon = IconImage(slot, "Icon", "fire", {0, 6}, 40, colour::Cream());
        auto& seconds = Words(slot, "Seconds", "", "title", 22, colour::Cream(), {0, -22}, {60, 26});
        auto& label = Words(slot, "Label", "", "body", 20, colour::Cream(), {0, -54}, {SlotWidth, 26});
        label.SetOutline(2, colour::Track());
        slot.SetActive(false);
        // The braces fill Slot by position, so this order must follow its fields: Root, Icon,
        // Label, Seconds, Ring. Label and Seconds have the same type, so swapping them would still
        // compile.
        shown.Slots.push_back({engine::Ref<engine::SceneObject>(slot), engine::Ref<engine::Image>(icon),
                               engine::Ref<engine::Text>(label), engine::Ref<engine::Text>(seconds),
                               engine::Ref<engine::Image>(ring)});
    }
}
}  // namespace

void BuildComboHud(engine::SceneObject& hud) {
    BuildMeter(hud);
    BuildRow(hud);
}

}  // namespace content::screens
