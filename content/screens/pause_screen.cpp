/*
 * Builds the pause screen as one tree: a fixed column of buttons on the left and four pages
 * sharing the room to its right. Tabs, tab buttons and page animators are lists matched by index,
 * with the map first and the settings last. A tab press asks the panel manager on the pages'
 * object to open the animator of the same index, and closing the settings leads back to the map.
 * Resume and exit get no click handler here; they are returned for the caller to wire.
 */
#include "content/screens/pause_screen.h"

#include "content/screens/map_screen.h"
#include "content/screens/screen_kit.h"
#include "content/screens/settings_panel.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/core/flow/menu_panel_manager.h"
#include "game/core/flow/small_components.h"
#include "game/interface/panels/small_panels.h"
#include "game/publisher/placements/ad_switches.h"

namespace content::screens {
namespace gi = game::interface;
using engine::Vec2;

namespace {
/// A page that later parts of the game fill: its title, an empty list and what will come.
engine::SceneObject& ListPage(engine::SceneObject& pages, const char* name, const char* title, const char* icon,
                              const char* empty) {
    auto& page = Fill(pages, name);
    auto& card = Centred(page, "Card", {0, 0}, {1040, 860});
    PanelBox(card, 0.94f).RaycastTarget = false;
    IconImage(card, "Icon", icon, {-440, 370}, 56, colour::AccentText());
    // Left aligned and 520 wide around -140, the title starts at -400, 12 units after the icon,
    // which ends at -412.
    Words(card, "Title", title, "title", 48, colour::Cream(), {-140, 370}, {520, 70}, true);
    // The size is relative to the card: 1040 - 96 by 860 - 200 gives 944 by 660. Moved down by 40,
    // it leaves 140 units for the title above and 60 below.
    auto& list = Node(card, "Viewport", {0, 0}, {1, 1}, {0, -40}, {-96, -200});
    auto& content = Fill(list, "Content");
    auto& placeholder = Centred(content, "Empty", {0, 0}, {900, 200});
    IconImage(placeholder, "Icon", icon, {0, 50}, 96, colour::Card());
    Words(placeholder, "Text", empty, "body", 30, colour::Muted(), {0, -50}, {900, 60});
    return page;
}
}  // namespace

// The pointers in the result belong to the scene and hold as long as the tree under `canvas` does.
// The whole screen is inactive on return.
PauseScreen BuildPauseScreen(engine::SceneObject& canvas, gi::MiniMap& map) {
    PauseScreen built;
    auto& root = Fill(canvas, "Pause");
    root.Add<engine::Image>().SetColor(engine::HexColor("#0E151E", 0.72f));
    built.Root = &root;
    root.Add<game::publisher::OpenPausePannel>();  // the pause panel's advert, each time it opens

    // The column on the left: the pages, then the actions.
    auto& column = Node(root, "Column", {0, 0.5f}, {0, 0.5f}, {32 + 180, 0}, {360, 1000});
    // The column spans 32 to 392 from the left edge. The pages below start at 32 + 360 + 16 = 408,
    // so a new column width has to be carried over there as well.
    PanelBox(column, 0.9f).RaycastTarget = false;
    Words(column, "Title", "暂停", "title", 64, colour::Cream(), {0, 420}, {320, 90});
    struct Tab {
        const char* Name;
        const char* Label;
        const char* Icon;
    };
    // The order must match the animators further down, since tab i opens page i. A further tab
    // also needs the array sizes and both loops raised from four.
    const Tab tabs[] = {{"MapTab", "地图", "map-fill"},
                        {"QuestsTab", "任务", "list-task"},
                        {"AchievementsTab", "成就", "trophy-fill"},
                        {"SettingsTab", "设置", "gear-fill"}};
    engine::Button* tabButtons[4] = {};
    // Steps of 116 with a height of 100 leave gaps of 16: the tabs sit at 290, 174, 58 and -58,
    // above the actions that start at -200.
    for (int i = 0; i < 4; ++i)
        tabButtons[i] = &MakeButton(column, tabs[i].Name, tabs[i].Label, ButtonStyle::Secondary,
                                    {0, 290 - static_cast<float>(i) * 116}, {312, 100}, tabs[i].Icon);
    built.Resume = &MakeButton(column, "Resume", "继续", ButtonStyle::Primary, {0, -200}, {312, 104}, "play-fill");
    built.Resume->Owner().Add<gi::BackButton>();
    auto& restart =
        MakeButton(column, "Reload", "重新开始", ButtonStyle::Secondary, {0, -316}, {312, 100}, "arrow-clockwise");
    restart.Owner().Add<game::core::LevelReset>();
    built.ExitToMenu =
        &MakeButton(column, "ExitToMenu", "主菜单", ButtonStyle::Secondary, {0, -428}, {312, 100}, "box-arrow-right");

    // The pages right of the column, each centred in the space left.
    auto& pages = Node(root, "Pages", {0, 0}, {1, 1}, {(32 + 360 + 16) * 0.5f, 0}, {-(32 + 360 + 16), 0});
    auto& switcher = pages.Add<game::core::MenuPanelManager>();
    built.Pages = &switcher;
    auto& mapPage = BuildFullMapPage(pages, map);
    auto& quests = ListPage(pages, "Quests", "任务", "list-task", "暂无进行中的任务");
    auto& achievements = ListPage(pages, "Achievements", "成就", "trophy-fill", "完成挑战即可解锁成就");
    auto settings = BuildSettingsPanel(pages, true);
    engine::Animator* animators[4] = {&PanelAnimator(mapPage), &PanelAnimator(quests), &PanelAnimator(achievements),
                                      &PanelAnimator(*settings.Panel)};
    // The map page is left active because it is also the manager's first open panel.
    for (auto* page : {&quests, &achievements, settings.Panel}) page->SetActive(false);
    built.Map = animators[0];
    built.Settings = animators[3];
    switcher.FirstOpen = engine::Ref<engine::Animator>(*animators[0]);
    for (int i = 0; i < 4; ++i) {
        // The pointer is copied for the handler to capture by value; the local array is gone by
        // the time a tab is clicked.
        engine::Animator* page = animators[i];
        tabButtons[i]->OnClick.Add(switcher, [&switcher, page] { switcher.OpenPanel(*page); });
    }
    settings.Close->OnClick.Add(switcher, [&switcher, map = animators[0]] { switcher.OpenPanel(*map); });
    // The screen's own animator is apart from those of the pages and is not given to the manager,
    // so opening the screen as a whole is up to the caller.
    built.Panel = &PanelAnimator(root);
    root.SetActive(false);
    return built;
}

}  // namespace content::screens
