#include "content/missions/hints/training_hints.h"

#include <string_view>

#include "content/screens/screen_kit.h"
#include "engine/scene/scene_object.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/core/ports.h"
#include "game/core/profile/base_profile.h"
#include "game/missions/dialogs/dialog_manager.h"
#include "game/missions/hints/training_base.h"
#include "game/missions/hints/training_manager.h"

namespace content::missions {
namespace screens = content::screens;
namespace colour = content::screens::colour;
namespace gh = game::missions::hints;

namespace {
/// The first object of that name under `root`, depth first.
engine::SceneObject* FindDeep(engine::SceneObject& root, std::string_view name) {
    for (engine::SceneObject* child : root.Children()) {
        if (child->Name() == name) return child;
        if (auto* found = FindDeep(*child, name)) return found;
    }
    return nullptr;
}

engine::Ref<engine::RectTransform> ElementNamed(engine::SceneObject& canvas, std::string_view name) {
    engine::SceneObject* element = FindDeep(canvas, name);
    return engine::Ref<engine::RectTransform>(element ? element->Get<engine::RectTransform>() : nullptr);
}

template <class Kind>
Kind& Hint(engine::SceneObject& hints, const char* name, engine::Ref<engine::RectTransform> element, const char* text) {
    auto& hint = hints.AddChild(name).Add<Kind>();
    hint.TrainingName = name;
    hint.ObjectForActive = element;
    hint.ObjectDescription = text;
    hint.AdditionalPointerScalling = 0.25f;
    return hint;
}
}  // namespace

void InstallTrainingHints(engine::SceneObject& services, engine::SceneObject& canvas) {
    // The panel: a veil that takes the tap, the frame round the element, and the words.
    auto& panel = screens::Fill(canvas, "TrainingPanel");
    auto& blocker = panel.Add<engine::Image>();
    blocker.SetColor(engine::HexColor("#0E151E", 0.45f));
    auto& tap = panel.Add<engine::Button>();
    auto& glow = screens::Centred(panel, "Glow", {0, 0}, {120, 120});
    screens::CardBox(glow, engine::HexColor("#FF8F4D", 0.45f), 40).RaycastTarget = false;
    auto& copy = screens::Centred(panel, "Pointer", {0, 0}, {120, 120});
    // The element's own shape, lit in orange over the veil.
    auto& lit = copy.Add<engine::Image>();
    lit.SetColor(engine::HexColor("#FF8F4D", 0.4f));
    lit.RaycastTarget = false;
    auto& card = screens::Centred(panel, "Card", {0, 120}, {900, 200});
    screens::PanelBox(card, 0.94f).RaycastTarget = false;
    screens::IconImage(card, "Icon", "info-circle-fill", {-390, 30}, 56, colour::AccentText());
    auto& message = screens::Words(card, "Message", "", "body", 30, colour::Cream(), {40, 26}, {760, 100}, true);
    message.SetWrap(true);
    auto& toContinue = screens::Words(card, "ToContinue", "", "body", 22, colour::Muted(), {0, -62}, {800, 36});
    auto& helper = screens::Centred(panel, "EmptyHelper", {0, 0}, {10, 10});
    panel.SetActive(false);

    auto& root = services.AddChild("TrainingHints");
    auto& manager = root.Add<gh::TrainingManager>();
    manager.TrainingPanel = engine::Ref<engine::SceneObject>(panel);
    manager.MessageText = engine::Ref<engine::Text>(message);
    manager.ToContinueMessageText = engine::Ref<engine::Text>(toContinue);
    manager.Pointers = {engine::Ref<engine::RectTransform>(copy.Get<engine::RectTransform>()),
                        engine::Ref<engine::RectTransform>(glow.Get<engine::RectTransform>())};
    manager.EmptyHelper = engine::Ref<engine::RectTransform>(helper.Get<engine::RectTransform>());
    manager.Blocker = engine::Ref<engine::Image>(blocker);
    manager.TimeToStartTrainings = 2;
    // Short: a hint follows its element's showing (a car in reach) while it is still there.
    manager.TimeBetweenTrainings = 2;
    tap.OnClick.Add(manager, [&manager] { manager.ClickOnBlockerPanel(); });
    // The welcome comes first: hints follow once the first day's first dialog has been heard.
    manager.Ready = [] {
        return game::core::BaseProfile::Store().GetInt(game::missions::dialogs::DialogManager::FirstDialogFinishKey) ==
               1;
    };

    // The rope: try it with the rope's own button.
    auto& rope = Hint<gh::TrainingInput>(root, "RopeHint", ElementNamed(canvas, "Rope"),
                                         "手腕钩索：按住绳索键（E）射向高处，荡过街道、爬上楼顶。");
    rope.TestableAxis = {{"ShootRope", 0.2f, false, true}};
    // The first car in reach: its get-in button shows.
    auto& car = Hint<gh::TrainingBase>(root, "CarHint", ElementNamed(canvas, "GetInButton"),
                                       "车就在身边：点上车按钮（F）坐进驾驶座，开着它满城跑。");
    // The first fight: the combo meter shows at the first knock-down.
    Hint<gh::TrainingOffSceneObject>(root, "FightHint", ElementNamed(canvas, "ComboPanel"),
                                     "连击！接连击倒对手，连击数越高，奖励越多。");
    manager.StartTrainings = {engine::Ref<gh::TrainingBase>(rope)};
    manager.OnActiveTrainings = {engine::Ref<gh::TrainingBase>(car)};

    game::core::GamePorts().ProgressReset.ClearCompletedTrainingsInfo = [] {
        gh::TrainingManager::ClearCompletedTrainingsInfo();
    };
}

}  // namespace content::missions
