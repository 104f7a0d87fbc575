/*
 * Puts together object trees with the screen kit's helpers, then gives references to their parts
 * to the game components that run them, so layout is settled here and behaviour in those
 * components. Texts that are filled in later start empty. The toast hangs on an object of its own
 * in the world; the other pieces are children of the canvas passed in. The two result panels start
 * from one card helper and get their buttons in one shared loop, then an animator each, which is
 * what the caller receives.
 */
#include "content/screens/offers.h"

#include "content/screens/screen_kit.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/core/constants.h"
#include "game/core/flow/gameplay_utils.h"
#include "game/core/flow/small_components.h"
#include "game/interface/dressing/winner_stars_controller.h"
#include "game/interface/panels/dialog_mgr.h"
#include "game/interface/panels/small_panels.h"
#include "game/interface/panels/ui_descriptor.h"
#include "game/interface/panels/ui_game.h"
#include "game/interface/panels/universal_yes_no_panel.h"

namespace content::screens {
namespace gi = game::interface;

void BuildYesNoOffer(engine::SceneObject& canvas) {
    auto& root = Fill(canvas, "YesNoOffer");
    root.Add<engine::Image>().SetColor(engine::HexColor("#0E151E", 0.55f));
    auto& card = Centred(root, "Card", {0, 0}, {760, 440});
    PanelBox(card, 0.94f);
    auto& header = Centred(card, "Header", {0, 150}, {700, 80});
    auto& title = Words(header, "Title", "", "title", 48, colour::Cream(), {0, 0}, {700, 80});
    auto& message = Words(card, "Message", "", "body", 30, colour::Cream(), {0, 30}, {660, 150});
    message.SetWrap(true);
    // The buttons mirror each other: with a width of 300 at x -170 and 170 they span -320 to -20
    // and 20 to 320, which leaves a gap of 40 inside the 760 wide card.
    auto& no = MakeButton(card, "No", "取消", ButtonStyle::Secondary, {-170, -135}, {300, 112}, "x-circle-fill");
    auto& yes = MakeButton(card, "Yes", "确定", ButtonStyle::Primary, {170, -135}, {300, 112}, "check-circle-fill");
    no.Owner().Add<gi::BackButton>();
    auto& offer = root.Add<gi::UniversalYesNoPanel>();
    offer.Content = engine::Ref<engine::RectTransform>(*root.Get<engine::RectTransform>());
    offer.HeaderContent = engine::Ref<engine::RectTransform>(*header.Get<engine::RectTransform>());
    offer.HeaderText = engine::Ref<engine::Text>(title);
    offer.MessageText = engine::Ref<engine::Text>(message);
    offer.YesButton = engine::Ref<engine::Button>(yes);
    // Both handlers hold the panel by reference. It sits on the root above the two buttons, so all
    // three belong to one tree.
    yes.OnClick.Add(offer, [&offer] { offer.YesClick(); });
    no.OnClick.Add(offer, [&offer] { offer.NoClick(); });
}

// The canvas passed in only serves to reach its world. The manager sits on "Toast", which stays
// active, while the pill below it is the part switched off and handed over as the dialog.
void BuildToast(engine::SceneObject& canvas) {
    // A canvas of its own, so that the first toast can stay for the next scene.
    auto& holder = canvas.TheWorld().CreateObject("ToastCanvas");
    holder.Add<engine::Canvas>().SortOrder = 40;
    // Anchored to the top edge with its middle 236 below it, so the 84 high toast covers 194 to
    // 278 units from the top.
    auto& toast = Node(holder, "Toast", {0.5f, 1}, {0.5f, 1}, {0, -236}, {640, 84});
    auto& pill = Fill(toast, "Pill");
    // A radius of 42 is half the height of 84, which makes the ends fully round.
    CardBox(pill, colour::Panel(0.94f), 42).RaycastTarget = false;
    IconImage(pill, "Icon", "info-circle-fill", {-270, 0}, 44, colour::AccentText());
    auto& words = Words(pill, "Text", "", "body", 30, colour::Cream(), {30, 0}, {520, 70});
    auto& manager = toast.Add<gi::DialogMgr>();
    manager.dialog = engine::Ref<engine::SceneObject>(pill);
    // The child is looked up by name and used straight away, so the name must stay the same as the
    // one given to IconImage above.
    manager.Image = engine::Ref<engine::SceneObject>(*pill.FindChild("Icon"));
    manager.info = engine::Ref<engine::Text>(words);
    pill.SetActive(false);
}

// The descriptor stays on the active "Tooltip" object and only the box is switched off. Neither
// box nor text is a raycast target, so the tooltip takes no pointer hits from what lies beneath
// it.
void BuildTooltip(engine::SceneObject& canvas) {
    auto& tip = Centred(canvas, "Tooltip", {0, 0}, {420, 120});
    auto& box = Fill(tip, "Box");
    PanelBox(box, 0.94f).RaycastTarget = false;
    auto& words = Words(box, "Text", "", "body", 26, colour::Cream(), {0, 0}, {390, 100});
    words.SetWrap(true);
    auto& descriptor = tip.Add<gi::UIDescriptor>();
    descriptor.Container = engine::Ref<engine::RectTransform>(*box.Get<engine::RectTransform>());
    descriptor.DescriptionText = engine::Ref<engine::Text>(words);
    box.SetActive(false);
}

namespace {
// Returns the veil that fills the canvas, not the card, so that switching or animating the result
// covers both. Callers find the card by its name "Card".
engine::SceneObject& ResultCard(engine::SceneObject& canvas, const char* name, const char* title, engine::Vec4 tint) {
    auto& root = Fill(canvas, name);
    root.Add<engine::Image>().SetColor(engine::HexColor("#0E151E", 0.6f));
    auto& card = Centred(root, "Card", {0, 0}, {820, 560});
    PanelBox(card, 0.94f);
    Words(card, "Title", title, "title", 64, tint, {0, 190}, {760, 90}).SetOutline(3, colour::Track());
    return root;
}
}  // namespace

ResultPanels BuildResultPanels(engine::SceneObject& canvas) {
    ResultPanels built;
    auto& won = ResultCard(canvas, "WinPanel", "胜利!", colour::Money());
    auto& card = *won.FindChild("Card");
    auto& stars = won.Add<gi::WinnerStarsController>();
    for (int i = 0; i < 3; ++i) {
        // Centres the row on the middle star: x is -150, 0 and 150, which leaves 30 between stars
        // 120 wide.
        const float x = (static_cast<float>(i) - 1) * 150;
        // The dark slot lies under the gold star at the same spot, and only the gold one goes to
        // the controller, so the slot is still there when its star is not shown.
        IconImage(card, "StarSlot" + std::to_string(i), "star-fill", {x, 40}, 120, colour::Track());
        auto& star = IconImage(card, "Star" + std::to_string(i), "star-fill", {x, 40}, 120, colour::Money());
        stars.Stars.emplace_back(star.Owner());
    }
    auto& lost = ResultCard(canvas, "LoosePanel", "失败", colour::Health());
    Words(*lost.FindChild("Card"), "Text", "别灰心，再来一次！", "body", 32, colour::Muted(), {0, 50}, {700, 80});
    for (auto* panel : {&won, &lost}) {
        auto& box = *panel->FindChild("Card");
        auto& again =
            MakeButton(box, "Again", "再来一次", ButtonStyle::Primary, {170, -170}, {320, 112}, "arrow-clockwise");
        auto& menu =
            MakeButton(box, "ToMenu", "主菜单", ButtonStyle::Secondary, {-170, -170}, {320, 112}, "house-fill");
        again.Owner().Add<game::core::LevelReset>();
        menu.OnClick.Add(menu, [&menu] {
            // The result stopped the clock and muted the game's sounds.
            if (game::core::GameplayUtils::OnPause()) game::core::GameplayUtils::ResumeGame();
            menu.TheWorld().LoadScene(std::string(game::core::Scenes::Menu));
        });
        panel->SetActive(false);
    }
    // PanelAnimator adds a component on each call, so it is called once per panel. The scene owns
    // the animators; the struct only points to them.
    built.Won = &PanelAnimator(won);
    built.Lost = &PanelAnimator(lost);
    return built;
}

}  // namespace content::screens
