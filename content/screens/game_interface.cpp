/*
 * Assembles the game scene's canvas and connects the separately built screens. Some builders
 * return parts that later ones need: the display's parts go into the mini map, and the map goes
 * into the pause screen, which fixes the order of those calls. UIGame is added once the panels
 * exist and receives them as references, and the buttons are wired to it last.
 */
#include "content/screens/game_interface.h"

#include "content/publisher/reward_panel.h"
#include "content/screens/death_screen.h"
#include "content/screens/hud.h"
#include "content/screens/map_screen.h"
#include "content/screens/marks.h"
#include "content/screens/offers.h"
#include "content/screens/pause_screen.h"
#include "content/screens/screen_kit.h"
#include "content/sound/music.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "game/core/flow/menu_panel_manager.h"
#include "game/interface/map/mini_map.h"
#include "game/interface/panels/ui_game.h"

namespace content::screens {
namespace gi = game::interface;

void BuildGameInterface(engine::SceneObject& canvas,
                        const std::function<void(engine::SceneObject& game)>& buildControls) {
    auto& switcher = canvas.Add<game::core::MenuPanelManager>();
    BuildPanelClick(canvas);

    // The game layer: the on-screen controls and, over them, the heads-up display.
    auto& game = Fill(canvas, "Game");
    // Called without a check, so an empty function would throw here. It runs before BuildHud so
    // that the display comes later in the layer and lies over the controls.
    buildControls(game);
    const Hud hud = BuildHud(game);
    BuildMarks(game);
    content::publisher::BuildRewardPanel(game, canvas);
    auto& hudAnimator = PanelAnimator(game);

    auto& map = BuildMiniMap(canvas, hud);
    const PauseScreen pause = BuildPauseScreen(canvas, map);
    const ResultPanels results = BuildResultPanels(canvas);
    BuildDeathScreen(canvas);
    BuildYesNoOffer(canvas);
    BuildTooltip(canvas);
    BuildToast(canvas);

    auto& root = canvas.Add<gi::UIGame>();
    root.PanelManager = engine::Ref<game::core::MenuPanelManager>(switcher);
    root.PausePanel = engine::Ref<game::core::MenuPanelManager>(*pause.Pages);
    root.m_Pause = engine::Ref<engine::Animator>(*pause.Panel);
    root.m_Map = engine::Ref<engine::Animator>(*pause.Map);
    root.WinPanel = engine::Ref<engine::Animator>(*results.Won);
    root.LoosePanel = engine::Ref<engine::Animator>(*results.Lost);
    root.m_MiniMap = engine::Ref<gi::MiniMap>(map);
    // The first panel is the game layer itself, the same one the resume button goes back to.
    switcher.FirstOpen = engine::Ref<engine::Animator>(hudAnimator);

    hud.Pause->OnClick.Add(root, [&root] { root.OpenPauseMap(); });
    hud.MapButton->OnClick.Add(root, [&root] { root.OpenPauseMap(); });
    // The captured names are references to components in the scene, so the handler stays valid
    // after this function returns. The hud, pause and results structs are locals and must not be
    // captured by reference.
    pause.Resume->OnClick.Add(root, [&root, &switcher, &hudAnimator] {
        switcher.OpenPanel(hudAnimator);
        if (root.m_MiniMap) root.m_MiniMap->ChangeMapSize(false);
        root.Resume();
    });
    pause.ExitToMenu->OnClick.Add(root, [&root] { root.ExitInMenu(); });
}

}  // namespace content::screens
