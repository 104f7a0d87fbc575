/*
 * Assembles the whole menu under one canvas, with every panel built in code and wired at the end.
 * Each page gets an animator, which is the handle the switcher opens it by; the front page stays
 * active and the others start switched off. Templates for level buttons, credit lines and award
 * rays are handed by pointer to the components that use them. The loading screen comes before the
 * level page, the scene controller and the play button, since they need its loader or its
 * animator. Button handlers are added last, once every panel they open exists.
 */
#include "content/screens/main_menu.h"

#include "content/missions/achievements/achievement_set.h"

#include "content/sound/music.h"

#include <string>

#include "content/publisher/about_page.h"
#include "content/screens/loading_screen.h"
#include "content/screens/offers.h"
#include "content/screens/screen_kit.h"
#include "content/screens/settings_panel.h"
#include "engine/animation/animator.h"
#include "engine/math/curve.h"
#include "engine/platform/platform_info.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "game/core/flow/async_scene_loader.h"
#include "game/core/flow/load_scene_controller.h"
#include "game/core/flow/menu_panel_manager.h"
#include "game/core/flow/small_components.h"
#include "game/core/sound/radio_manager.h"
#include "game/interface/dressing/credits_manager.h"
#include "game/interface/dressing/curved_text.h"
#include "game/interface/dressing/menu_dressing.h"
#include "game/interface/dressing/ui_color_shine.h"
#include "game/interface/levels/level_select_manager.h"
#include "game/interface/panels/small_panels.h"
#include "game/interface/panels/ui_menu.h"

namespace content::screens {
namespace {
namespace gi = game::interface;
using engine::Vec2;
using game::core::Constants;

/// A panel of the menu with its title, its icon and a back button (which Escape presses).
struct MenuPage {
    // Root is what gets hidden and animated, while a page's content goes under Card. These are
    // plain pointers into the canvas's tree, used only while the menu is being built.
    engine::SceneObject* Root;
    engine::SceneObject* Card;
    engine::Button* Back;
};

// Places the header from the card's centre, so it follows any card size. For a width of 1320 the
// icon sits at x = -588, the title's 400-wide box is centred at -340 and so starts at -540, just
// right of the icon, and the back button sits at 584. The caller adds the content, the animator
// and the back button's handler.
MenuPage Page(engine::SceneObject& canvas, const char* name, const char* title, const char* icon, Vec2 size) {
    auto& root = Fill(canvas, name);
    root.Add<engine::Image>().SetColor(engine::HexColor("#0E151E", 0.45f));
    auto& card = Centred(root, "Card", {0, 0}, size);
    PanelBox(card, 0.94f);
    IconImage(card, "Icon", icon, {-size.x / 2 + 72, size.y / 2 - 70}, 56, colour::AccentText());
    Words(card, "Title", title, "title", 48, colour::Cream(), {-size.x / 2 + 120 + 200, size.y / 2 - 70}, {400, 70},
          true);
    auto& back = MakeRoundButton(card, "Back", "arrow-left-circle-fill", {size.x / 2 - 76, size.y / 2 - 70}, 96);
    back.Owner().Add<gi::BackButton>();
    root.SetActive(false);
    return {&root, &card, &back};
}

// The template is a function-local static, so it is made on the first call and its address stays
// valid for the LevelSelectManager that keeps a pointer to it. The same holds for the two
// templates below.
const engine::Template& LevelButtonTemplate() {
    static const engine::Template button("LevelButton", [](engine::SceneObject& root) {
        root.Add<engine::RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {180, 180});
        auto& face = Fill(root, "Face");
        auto& faceImage = CardBox(face, engine::HexColor("#3B5068"), 16);
        auto& number = Words(face, "Number", "1", "title", 64, colour::Cream(), {0, 18}, {160, 90});
        auto& lock = IconImage(face, "Lock", "lock-fill", {0, 18}, 56, colour::Muted());
        lock.Owner().SetActive(false);
        // The root's own image has zero colour and cannot be seen; the button is pointed at the
        // card on Face as its graphic, and at Face as the object that carries the visible parts.
        auto& hit = root.Add<engine::Image>();
        hit.SetColor(engine::Vec4(0));
        auto& widget = root.Add<engine::Button>();
        widget.TargetGraphic = engine::Ref<engine::Graphic>(faceImage);
        widget.Face = engine::Ref<engine::SceneObject>(face);
        auto& controller = root.Add<gi::LevelButtonController>();
        controller.LevelText = engine::Ref<engine::Text>(number);
        controller.Button = engine::Ref<engine::Button>(widget);
        for (int i = 0; i < 3; ++i) {
            // Three stars centred on the button: i = 0, 1, 2 gives x = -46, 0, 46.
            const float x = (static_cast<float>(i) - 1) * 46;
            IconImage(face, "Slot" + std::to_string(i), "star-fill", {x, -50}, 40, colour::Track());
            // Each gold star lies exactly over a grey slot made just before it. Only the gold ones
            // go to the controller, so a hidden star leaves its slot showing.
            auto& star = IconImage(face, "Star" + std::to_string(i), "star-fill", {x, -50}, 40, colour::Money());
            controller.Stars.emplace_back(star.Owner());
        }
        root.SetActive(false);
    });
    return button;
}

/// Shows the lock on the buttons of levels not yet open.
class LevelLocks final : public engine::Component {
    // Reads the buttons once, at start, so they must exist below this object and have their
    // interactable state by then. A level opened later does not change its lock through this
    // component.
    void OnStart() override {
        for (auto* controller : Owner().GetAllInChildren<gi::LevelButtonController>(true)) {
            auto* lock = controller->Owner().Find("Face/Lock");
            auto* number = controller->Owner().Find("Face/Number");
            // A controller without a button counts as locked.
            const bool open = controller->Button && controller->Button->Interactable();
            // Lock and number share one place on the face, so exactly one of them is shown.
            if (lock) lock->SetActive(!open);
            if (number) number->SetActive(open);
        }
    }
};

const engine::Template& CreditLineTemplate() {
    static const engine::Template line("CreditLine", [](engine::SceneObject& root) {
        root.Add<engine::RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 52});
        auto& words = root.Add<engine::Text>();
        words.SetFont("body");
        words.SetFontSize(32);
        words.SetColor(colour::Cream());
        words.SetAlignment(engine::TextAlign::MiddleCenter);
        words.RaycastTarget = false;
        root.SetActive(false);
    });
    return line;
}

// One ray of the ring round the trophy. The caret sits 110 units above the centre of its square,
// so turning a copy about that centre carries the caret along a circle of radius 110.
const engine::Template& AwardTemplate() {
    static const engine::Template award("Award", [](engine::SceneObject& root) {
        root.Add<engine::RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {260, 260});
        auto& icon = IconImage(root, "Ray", "caret-up-fill", {0, 110}, 36, engine::HexColor("#FFC844", 0.6f));
        auto& awar = root.Add<gi::Awar>();
        awar.m_Icon = engine::Ref<engine::Image>(icon);
        root.SetActive(false);
    });
    return award;
}

void BuildTitle(engine::SceneObject& main) {
    auto& title = Node(main, "TitleBlock", {0, 1}, {0, 1}, {420, -180}, {760, 280});
    // Gold, so that the shine's light shows on it as it sweeps across.
    auto& words = Words(title, "Title", "红隼湾", "title", 140, colour::Money(), {0, 30}, {760, 200});
    words.SetOutline(4, colour::Track());
    // The name arches over the menu like a shop's sign.
    auto& curve = words.Owner().Add<gi::CurvedText>();
    curve.curvedRadius = -420;
    curve.step = 0;
    curve.curvedFontSpaceScale = 1;
    auto& shine = words.Owner().Add<gi::UIColorShine>();
    shine.m_Shader = "UI/Shine";
    // A broad soft band sweeps the letters in 1.2 s, then rests off them until the next sweep.
    shine.shineWidth = 0.12f;
    shine.shineEmission = 0.55f;
    auto& sweep = words.Owner().Add<gi::ShineAnimation>();
    // The band travels from -0.2 to 1.2, which is 1.4 in 1.2 s. Using that slope as the tangent at
    // both ends makes the move a straight line: at 0.6 s it is at 0.5.
    const float slope = 1.4f / 1.2f;
    // The zero tangents hold 1.2 from 1.2 s to 3 s, then the loop jumps back to -0.2. Both ends
    // lie further outside 0 to 1 than the band's width of 0.12, which keeps the jump off the
    // letters. Changing the width or the end values calls for checking this again.
    sweep.animCurve = engine::Curve({{0, -0.2f, slope, slope}, {1.2f, 1.2f, slope, 0}, {3.0f, 1.2f, 0, 0}});
    sweep.animCurve.After = engine::CurveWrap::Loop;
    Words(title, "Subtitle", "KESTREL BAY", "title", 40, colour::Cream(), {0, -105}, {720, 56})
        .SetOutline(2, colour::Track());
}
}  // namespace

// `volumes` may be null; it is only passed on to the settings panel.
void BuildMainMenu(engine::SceneObject& canvas, game::core::LocalSoundManager* volumes) {
    auto& switcher = canvas.Add<game::core::MenuPanelManager>();
    BuildPanelClick(canvas);

    // The front page: the arched title top left, the actions in a column below it.
    auto& main = Fill(canvas, "MainPanel");
    BuildTitle(main);
    auto& column = Node(main, "Actions", {0, 0}, {0, 0}, {420, 436}, {520, 640});
    auto& play = MakeButton(column, "Play", "", ButtonStyle::Primary, {0, 250}, {480, 120});
    // The play button says "start" to a new player and "continue" afterwards.
    auto* face = play.Owner().FindChild("Face");
    // The button's own label is hidden because the two groups below bring their own icon and
    // words. This relies on MakeButton giving the button a Face with a Label under it, as neither
    // lookup is checked for null.
    face->FindChild("Label")->SetActive(false);
    auto& firstTime = Fill(*face, "FirstTime");
    IconImage(firstTime, "Icon", "play-fill", {-110, 0}, 52, colour::Cream());
    Words(firstTime, "Label", "开始游戏", "title", 44, colour::Cream(), {30, 0}, {220, 80});
    auto& later = Fill(*face, "Continue");
    IconImage(later, "Icon", "play-fill", {-110, 0}, 52, colour::Cream());
    Words(later, "Label", "继续游戏", "title", 44, colour::Cream(), {30, 0}, {220, 80});
    // Both groups fill the same face, so only one may show at a time; this component is given the
    // pair to choose from.
    auto& firstEntry = column.Add<gi::ButtonFirstInCtl>();
    firstEntry.m_ButtonGroup1 = engine::Ref<engine::SceneObject>(firstTime);
    firstEntry.m_ButtonGroup2 = engine::Ref<engine::SceneObject>(later);

    auto& fresh =
        MakeButton(column, "NewGame", "新游戏", ButtonStyle::Secondary, {0, 120}, {480, 104}, "arrow-clockwise");
    // From here the buttons stand in pairs: centres at -123 and 123 with a width of 234 leave a
    // gap of 12 and reach 240 to each side, the same edges as the 480-wide buttons above.
    auto& levels =
        MakeButton(column, "Levels", "关卡", ButtonStyle::Secondary, {-123, 0}, {234, 100}, "grid-3x3-gap-fill");
    auto& awards =
        MakeButton(column, "Achievements", "成就", ButtonStyle::Secondary, {123, 0}, {234, 100}, "trophy-fill");
    auto& settings =
        MakeButton(column, "Settings", "设置", ButtonStyle::Secondary, {-123, -116}, {234, 100}, "gear-fill");
    auto& credits = MakeButton(column, "Credits", "制作", ButtonStyle::Secondary, {123, -116}, {234, 100}, "film");
    auto& about =
        MakeButton(column, "About", "关于", ButtonStyle::Secondary, {-123, -232}, {234, 100}, "info-circle-fill");
    auto& quit = MakeButton(column, "Quit", "退出", ButtonStyle::Secondary, {123, -232}, {234, 100}, "power");

    // Behind the privacy toggle: the same places, greyed, that only remind the player to tick it.
    auto blocker = [&column](engine::Button& shown, const char* name) -> engine::Button& {
        // Position and size are copied from the real button, so that button must be placed before
        // its locked twin is made. Moving the real one later would leave the twin behind.
        auto* rect = shown.Owner().Get<engine::RectTransform>();
        auto& blocked = MakeButton(column, name, "请先同意隐私政策", ButtonStyle::Secondary, rect->AnchoredPosition(),
                                   rect->SizeDelta(), "lock-fill");
        blocked.Owner().SetActive(false);
        return blocked;
    };
    auto& playBlocked = blocker(play, "PlayLocked");
    auto& levelsBlocked = blocker(levels, "LevelsLocked");

    // The height of 32 + 48 is a margin of 32 plus half the strip's 96, and the same 48 as corner
    // radius gives the strip round ends.
    auto& privacy = Node(main, "Privacy", {0.5f, 0}, {0.5f, 0}, {0, 32 + 48}, {860, 96});
    CardBox(privacy, colour::Panel(0.86f), 48).RaycastTarget = false;
    auto& box = Centred(privacy, "Box", {-370, 0}, {56, 56});
    CardBox(box, colour::Track(), 12);
    auto& tick = IconImage(box, "Tick", "check-circle-fill", {0, 0}, 48, colour::AccentText());
    Words(privacy, "Text", "我已阅读并同意《用户协议》和《隐私政策》", "body", 28, colour::Cream(), {40, 0}, {720, 60});
    auto& toggle = privacy.Add<engine::Toggle>();
    toggle.Checkmark = engine::Ref<engine::Graphic>(tick);
    // The card has raycasts off, so this invisible image lets a press anywhere on the strip, words
    // included, reach the toggle's object.
    privacy.Add<engine::Image>().SetColor(engine::Vec4(0));

    auto& mainAnimator = PanelAnimator(main);
    if (engine::Platform::IsDebugBuild()) {
        // Developers start over from nothing here; players never see it.
        auto& wipe =
            MakeButton(main, "ClearPrefs", "清除全部数据", ButtonStyle::Secondary, {0, 0}, {300, 80}, "x-circle-fill");
        // MakeButton places from the column-style centre, so the button is placed again against
        // the bottom right corner: a margin of 32 plus half of its 300 by 80 size.
        wipe.Owner().Get<engine::RectTransform>()->Place({1, 0}, {1, 0}, {0.5f, 0.5f}, {-32 - 150, 32 + 40}, {300, 80});
        auto& clear = wipe.Owner().Add<game::core::ClearPrefsButton>();
        wipe.OnClick.Add(clear, [&clear] { clear.Click(); });
    }

    auto settingsPanel = BuildSettingsPanel(canvas, false, volumes);
    // The settings panel is not made by Page, so it gets here what Page gives its own: the back
    // button component on Close, and below that the animator and the hidden start.
    settingsPanel.Close->Owner().Add<gi::BackButton>();
    auto& settingsAnimator = PanelAnimator(*settingsPanel.Panel);
    settingsPanel.Panel->SetActive(false);

    auto& loader = BuildLoadingScreen(canvas);
    // The loader sits on the loading panel itself, so its owner is the object to animate. This one
    // animator serves the level page, UIMenu and the play button.
    auto& loadingAnimator = PanelAnimator(loader.Owner());

    // Levels: a grid of twelve, each unlocked by winning the one before.
    const MenuPage levelsPage = Page(canvas, "LevelsPanel", "关卡", "grid-3x3-gap-fill", {1320, 680});
    auto& grid = Centred(*levelsPage.Card, "Grid", {0, -50}, {1200, 420});
    auto& layout = grid.Add<engine::GridLayoutGroup>();
    // Six cells and five gaps make 6 * 180 + 5 * 24 = 1200, the grid's exact width, and two rows
    // need 384 of its 420. The twelve levels therefore fill the grid; more of them, or larger
    // cells, would need a bigger grid and card.
    layout.SetCellSize({180, 180});
    layout.SetGridSpacing({24, 24});
    layout.SetChildAlignment(engine::TextAlign::MiddleCenter);
    auto& levelSelect = grid.Add<gi::LevelSelectManager>();
    levelSelect.MenuPanelManager = engine::Ref<game::core::MenuPanelManager>(switcher);
    levelSelect.LoadingPanel = engine::Ref<engine::Animator>(loadingAnimator);
    levelSelect.LevelButtonPrefab = &LevelButtonTemplate();
    levelSelect.LevelsCount = 12;
    // Sits on the grid because it searches its own children for the level buttons that the manager
    // makes from the template.
    grid.Add<LevelLocks>();
    auto& levelsAnimator = PanelAnimator(*levelsPage.Root);

    // Achievements: the list that the achievements fill, under a trophy in a ring of rays.
    const MenuPage awardsPage = Page(canvas, "AchievementsPanel", "成就", "trophy-fill", {1100, 820});
    auto& trophy = Centred(*awardsPage.Card, "Trophy", {0, 120}, {260, 260});
    auto& ring = trophy.Add<gi::GenerateAwar>();
    ring.AwarGameObject = &AwardTemplate();
    ring.Count = 12;
    IconImage(trophy, "Cup", "trophy-fill", {0, 0}, 140, colour::Money());
    // Anchored along the card's lower edge: 1100 - 96 = 1004 wide, and from 70 to 330 above the
    // bottom. The trophy's square starts at 400, so the two stay apart.
    auto& list = Node(*awardsPage.Card, "Viewport", {0, 0}, {1, 0}, {0, 200}, {-96, 260});
    Words(Fill(list, "Content"), "Empty", "完成挑战即可解锁成就", "body", 30, colour::Muted(), {0, 0}, {900, 60});
    missions::BuildMenuAchievementList(list);
    auto& awardsAnimator = PanelAnimator(*awardsPage.Root);

    // Credits: the lines roll up, then the music's titles.
    const MenuPage creditsPage = Page(canvas, "CreditsPanel", "制作人员", "film", {1100, 860});
    auto& roll = Centred(*creditsPage.Card, "Roll", {0, -40}, {1000, 680});
    // Start and End are bare points, 600 units apart, that give the lines their path. They are
    // children of the roll, 40 units inside its lower and upper edges.
    auto& startAt = Centred(roll, "Start", {0, -300}, {10, 10});
    auto& endAt = Centred(roll, "End", {0, 300}, {10, 10});
    auto& creditsManager = roll.Add<gi::CreditsManager>();
    // An entry of a single space is a blank line between two groups of credits.
    creditsManager.CreditsLines = {"红隼湾",       " ", "策划与程序", "红隼湾制作组", " ", "美术与动画",
                                   "红隼湾制作组", " ", "音乐与音效", "红隼湾制作组", " ", "感谢游玩！"};
    creditsManager.TextSample = &CreditLineTemplate();
    creditsManager.StartTextPosition = engine::Ref<engine::RectTransform>(*startAt.Get<engine::RectTransform>());
    creditsManager.EndTextPosition = engine::Ref<engine::RectTransform>(*endAt.Get<engine::RectTransform>());
    creditsManager.CreditsPanel = engine::Ref<engine::SceneObject>(roll);
    // There may be no radio when the menu is built; the reference then stays unset.
    if (auto* radio = game::core::RadioManager::Instance())
        creditsManager.RadioManagerPrefub = engine::Ref<game::core::RadioManager>(*radio);
    auto& creditsAnimator = PanelAnimator(*creditsPage.Root);

    // About: who made the game, the publisher, the legal texts and the service line.
    const MenuPage aboutPage = Page(canvas, "AboutPanel", "关于", "info-circle-fill", {1700, 1000});
    // The box spans 300 to 390 above the centre, just under the title, whose box ends at 395. A
    // longer text needs the content below it moved too.
    auto& aboutText = Words(*aboutPage.Card, "Text",
                            "《红隼湾》是一款开放城市动作游戏。\n快递员红隼拥有超人的力量和一只腕上钩索，"
                            "在红隼湾的老城、港口和市中心之间穿梭，追查一批走私货物的来龙去脉。",
                            "body", 26, colour::Cream(), {0, 345}, {1560, 90});
    aboutText.SetWrap(true);
    // The two numbers repeat the card's size given to Page above and must change with it.
    content::publisher::BuildAboutContent(*aboutPage.Card, 1700, 1000);
    auto& aboutAnimator = PanelAnimator(*aboutPage.Root);

    BuildYesNoOffer(canvas);
    BuildTooltip(canvas);
    BuildToast(canvas);

    // Holds the scene's name and the loader but starts nothing here; the play button's handler
    // calls Load.
    auto& toGame = canvas.AddChild("GameLoader").Add<game::core::LoadSceneController>();
    toGame.SceneToLoad = Constants::Scenes::Game;
    toGame.Loader = engine::Ref<game::core::AsyncSceneLoader>(loader);

    auto& menu = canvas.Add<gi::UIMenu>();
    menu.PanelManager = engine::Ref<game::core::MenuPanelManager>(switcher);
    menu.SceneController = engine::Ref<game::core::LoadSceneController>(toGame);
    menu.LoadingPanel = engine::Ref<engine::Animator>(loadingAnimator);
    // The real Play and Levels buttons go into m_PlayButtonMask and their locked twins into
    // m_PlayButtons. Both lists keep the same order, Play before Levels.
    menu.m_PlayButtonMask = {engine::Ref<engine::SceneObject>(play.Owner()),
                             engine::Ref<engine::SceneObject>(levels.Owner())};
    menu.m_PlayButtons = {engine::Ref<engine::SceneObject>(playBlocked.Owner()),
                          engine::Ref<engine::SceneObject>(levelsBlocked.Owner())};
    menu.m_ToggleAbout = engine::Ref<engine::Toggle>(toggle);
    // The locked twins open no panel; they only tell the menu that they were pressed.
    playBlocked.OnClick.Add(menu, [&menu] { menu.OnMaskClick(); });
    levelsBlocked.OnClick.Add(menu, [&menu] { menu.OnMaskClick(); });

    auto& preset = canvas.Add<gi::MenuPreSetter>();
    preset.MenuPanelManager = engine::Ref<game::core::MenuPanelManager>(switcher);
    preset.LevelsPanel = engine::Ref<engine::Animator>(levelsAnimator);

    switcher.FirstOpen = engine::Ref<engine::Animator>(mainAnimator);
    // Makes a click handler that opens one panel. It captures the animator itself by reference,
    // not the local name for it, so it still works after this function returns, for as long as the
    // switcher and the panel exist.
    auto open = [&switcher](engine::Animator& panel) { return [&switcher, &panel] { switcher.OpenPanel(panel); }; };
    // The panel is opened before the load starts because the loader is a component on that panel,
    // which is inactive until then.
    play.OnClick.Add(switcher, [&switcher, &loadingAnimator, &toGame] {
        switcher.OpenPanel(loadingAnimator);
        toGame.Load();
    });
    // New game and quit go through UIMenu, not straight to the switcher or the scene controller.
    fresh.OnClick.Add(menu, [&menu] { menu.StartNewGame(); });
    quit.OnClick.Add(menu, [&menu] { menu.CloseApplication(); });
    levels.OnClick.Add(switcher, open(levelsAnimator));
    awards.OnClick.Add(switcher, open(awardsAnimator));
    settings.OnClick.Add(switcher, open(settingsAnimator));
    credits.OnClick.Add(switcher, open(creditsAnimator));
    about.OnClick.Add(switcher, open(aboutAnimator));
    settingsPanel.Close->OnClick.Add(switcher, open(mainAnimator));
    // The settings panel has its own result type, so its Close is wired above and only the four
    // pages go through this loop. All of them lead back to the front page.
    for (const MenuPage* page : {&levelsPage, &awardsPage, &creditsPage, &aboutPage})
        page->Back->OnClick.Add(switcher, open(mainAnimator));
}

}  // namespace content::screens
