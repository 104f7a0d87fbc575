#include "content/screens/main_menu.h"

#include "content/sound/music.h"

#include "content/screens/loading_screen.h"
#include "content/screens/screen_kit.h"
#include "content/screens/settings_panel.h"
#include "engine/animation/animator.h"
#include "engine/platform/platform_info.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/core/flow/async_scene_loader.h"
#include "game/core/flow/load_scene_controller.h"
#include "game/core/flow/menu_panel_manager.h"
#include "game/core/flow/small_components.h"

namespace content::screens {
namespace {
using game::core::Constants;

struct Confirmation {
    engine::Animator* Panel;
    engine::Button* No;
    engine::Button* Yes;
};

Confirmation Confirm(engine::SceneObject& canvas, const char* name, const char* title, const char* text) {
    auto& root = Fill(canvas, name);
    root.Add<engine::Image>().SetColor(engine::HexColor("#0E151E", 0.55f));
    auto& card = Centred(root, "Card", {0, 0}, {760, 420});
    PanelBox(card, 0.94f);
    Words(card, "Title", title, "title", 48, colour::Cream(), {0, 130}, {700, 70});
    Words(card, "Text", text, "body", 28, colour::Muted(), {0, 40}, {660, 90}).SetWrap(true);
    auto& no = MakeButton(card, "No", "取消", ButtonStyle::Secondary, {-170, -120}, {300, 112});
    auto& yes = MakeButton(card, "Yes", "确定", ButtonStyle::Primary, {170, -120}, {300, 112});
    auto& animator = PanelAnimator(root);
    root.SetActive(false);
    return {&animator, &no, &yes};
}
}  // namespace

void BuildMainMenu(engine::SceneObject& canvas, game::core::LocalSoundManager* volumes) {
    auto& switcher = canvas.Add<game::core::MenuPanelManager>();
    BuildPanelClick(canvas);

    // The front page: the title on the left third, the actions in a column below it.
    auto& main = Fill(canvas, "MainPanel");
    auto& title = Node(main, "TitleBlock", {0, 1}, {0, 1}, {420, -250}, {720, 300});
    Words(title, "Title", "红隼湾", "title", 150, colour::Cream(), {0, 40}, {720, 190}).SetOutline(3, colour::Track());
    Words(title, "Subtitle", "KESTREL BAY", "title", 40, colour::AccentText(), {0, -80}, {720, 60});
    auto& column = Node(main, "Actions", {0, 0}, {0, 0}, {420, 380}, {520, 520});
    auto& play = MakeButton(column, "Play", "开始游戏", ButtonStyle::Primary, {0, 190}, {480, 120});
    auto& fresh = MakeButton(column, "NewGame", "新游戏", ButtonStyle::Secondary, {0, 50}, {480, 104});
    auto& settings = MakeButton(column, "Settings", "设置", ButtonStyle::Secondary, {-123, -80}, {234, 104});
    auto& quit = MakeButton(column, "Quit", "退出", ButtonStyle::Secondary, {123, -80}, {234, 104});
    auto& mainAnimator = PanelAnimator(main);
    if (engine::Platform::IsDebugBuild()) {
        // Developers start over from nothing here; players never see it.
        auto& wipe = MakeButton(main, "ClearPrefs", "清除全部数据", ButtonStyle::Secondary, {0, 0}, {300, 80});
        wipe.Owner().Get<engine::RectTransform>()->Place({1, 0}, {1, 0}, {0.5f, 0.5f}, {-32 - 150, 32 + 40}, {300, 80});
        auto& clear = wipe.Owner().Add<game::core::ClearPrefsButton>();
        wipe.OnClick.Add(clear, [&clear] { clear.Click(); });
    }

    auto settingsPanel = BuildSettingsPanel(canvas, false, volumes);
    auto& settingsAnimator = PanelAnimator(*settingsPanel.Panel);
    settingsPanel.Panel->SetActive(false);

    auto& loader = BuildLoadingScreen(canvas);
    auto& loadingAnimator = PanelAnimator(loader.Owner());

    auto fresher = Confirm(canvas, "NewGameConfirm", "开始新游戏？", "当前进度会被清除，画质和音量设置会保留。");
    auto leave = Confirm(canvas, "QuitConfirm", "退出游戏？", "下次回来，红隼湾还在等你。");

    auto& toGame = canvas.AddChild("GameLoader").Add<game::core::LoadSceneController>();
    toGame.SceneToLoad = Constants::Scenes::Game;
    toGame.Loader = engine::Ref<game::core::AsyncSceneLoader>(loader);

    switcher.FirstOpen = engine::Ref<engine::Animator>(mainAnimator);
    auto open = [&switcher](engine::Animator& panel) { return [&switcher, &panel] { switcher.OpenPanel(panel); }; };
    auto enterGame = [&switcher, &loadingAnimator, &toGame] {
        switcher.OpenPanel(loadingAnimator);
        toGame.Load();
    };
    play.OnClick.Add(switcher, enterGame);
    fresh.OnClick.Add(switcher, open(*fresher.Panel));
    settings.OnClick.Add(switcher, open(settingsAnimator));
    quit.OnClick.Add(switcher, open(*leave.Panel));
    settingsPanel.Close->OnClick.Add(switcher, open(mainAnimator));
    fresher.No->OnClick.Add(switcher, open(mainAnimator));
    fresher.Yes->OnClick.Add(switcher, [&switcher, enterGame] {
        switcher.ResetSaves();
        enterGame();
    });
    leave.No->OnClick.Add(switcher, open(mainAnimator));
    leave.Yes->OnClick.Add(switcher, [&switcher] { switcher.ExitApplication(); });
}

}  // namespace content::screens
