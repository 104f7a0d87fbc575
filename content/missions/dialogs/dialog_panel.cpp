/*
 * Builds the dialog box under the canvas, hands its texts, portrait and animator to the dialog
 * manager, and gives that manager a lookup from a speaker's name to a face. Two routes lead to the
 * manager's Continue: the button over the whole panel, and a small component that polls the keys
 * each frame while a dialog plays. The canvas must already carry its MenuPanelManager, since it is
 * looked up here rather than added.
 */
#include "content/missions/dialogs/dialog_panel.h"

#include <map>
#include <string>

#include "content/screens/screen_kit.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/core/flow/menu_panel_manager.h"
#include "game/missions/dialogs/dialog_manager.h"

namespace content::missions {
namespace screens = content::screens;
namespace colour = content::screens::colour;
using game::missions::dialogs::DialogManager;

namespace {

/// The story's speakers and their faces.
const std::map<std::string, std::string>& Portraits() {
    static const std::map<std::string, std::string> faces = {
        {"红隼", "portrait-kestrel"}, {"老周", "portrait-zhou"}, {"林警官", "portrait-lin"}};
    return faces;
}

/// Space and Enter go on in a dialog, as a tap or a click does.
class DialogKeys final : public engine::Component {
public:
    // Set by InstallDialogs only after the component has been added, so OnFrame tests it before
    // use.
    engine::Ref<DialogManager> Manager;

private:
    void OnCreate() override {
        space = engine::ScancodeFromName("Space");
        enter = engine::ScancodeFromName("Return");
        keypadEnter = engine::ScancodeFromName("Keypad Enter");
    }
    void OnFrame() override {
        if (!Manager || !Manager->Playing()) return;
        // At most one Continue a frame: with Space and Enter pressed together, the return after
        // the first keeps the second from going on a further step. A code of 0 means no key and is
        // passed over.
        for (engine::Scancode key : {space, enter, keypadEnter})
            if (key != 0 && engine::Input::GetKeyDown(key)) {
                Manager->Continue();
                return;
            }
    }
    engine::Scancode space = 0, enter = 0, keypadEnter = 0;
};

}  // namespace

void InstallDialogs(engine::SceneObject& services, engine::SceneObject& canvas) {
    auto& panel = screens::Fill(canvas, "DialogPanel");
    // The whole screen takes the tap that goes on; the world stays visible behind a light veil.
    auto& veil = panel.Add<engine::Image>();
    veil.SetColor(engine::HexColor("#0E151E", 0.25f));
    auto& next = panel.Add<engine::Button>();

    // The 140 is half the box's height of 280, so a centre 172 above the bottom edge leaves a gap
    // of 32 under the box.
    auto& box = screens::Node(panel, "Box", {0.5f, 0}, {0.5f, 0}, {0, 32 + 140}, {1480, 280});
    // The box lets the tap through to the panel's button, so tapping the words goes on too.
    screens::PanelBox(box, 0.94f).RaycastTarget = false;
    auto& ring = screens::Centred(box, "PortraitRing", {-600, 30}, {220, 220});
    screens::CardBox(ring, colour::Accent(), 110).RaycastTarget = false;
    auto& portrait = screens::IconImage(box, "Portrait", "portrait-kestrel", {-600, 30}, 204, engine::Vec4(1));
    auto& actor = screens::Words(box, "Actor", "", "title", 44, colour::AccentText(), {-110, 95}, {700, 60}, true);
    auto& line = screens::Words(box, "Line", "", "body", 32, colour::Cream(), {110, -20}, {1140, 150}, true);
    line.SetAlignment(engine::TextAlign::UpperLeft);
    line.SetWrap(true);
    line.SetRichText(true);
    screens::Words(box, "Next", "点击继续", "body", 22, colour::Muted(), {560, -112}, {200, 36});
    screens::IconImage(box, "NextIcon", "play-fill", {670, -112}, 28, colour::AccentText());

    auto& animator = screens::PanelAnimator(panel);
    panel.SetActive(false);

    auto& manager = services.AddChild("Dialogs").Add<DialogManager>();
    manager.DialogText = engine::Ref<engine::Text>(line);
    manager.ActorText = engine::Ref<engine::Text>(actor);
    manager.Portrait = engine::Ref<engine::Image>(portrait);
    manager.DialogPanel = engine::Ref<engine::Animator>(animator);
    manager.MenuManager = engine::Ref<game::core::MenuPanelManager>(canvas.Get<game::core::MenuPanelManager>());
    engine::World* world = &canvas.TheWorld();
    // Portraits are found by the exact name written in the dialog: "老周" gives the sprite
    // "portrait-zhou", while a name outside the table gives a null sprite. A new speaker needs an
    // entry in Portraits.
    manager.PortraitOf = [world](const std::string& actorName) -> std::shared_ptr<const engine::Sprite> {
        auto face = Portraits().find(actorName);
        return face == Portraits().end() ? nullptr : screens::IconSprite(*world, face->second);
    };
    next.OnClick.Add(manager, [&manager] { manager.Continue(); });
    // The keys sit on the manager's object, not on the panel, which starts inactive.
    manager.Owner().Add<DialogKeys>().Manager = engine::Ref<DialogManager>(manager);
}

}  // namespace content::missions
