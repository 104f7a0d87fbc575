/*
 * Boots the real game in a window, walks it through its screens with injected touches and saves a
 * picture of each. A Visit owns one session from boot to clean-up; Menu, Game and Lost each open
 * one and follow a fixed route in which a step often relies on the screen the last one left. The
 * session moves on only when frames are run, so waits are counted in frames. DrawScreens sets up
 * the environment first, then repeats the routes at three window sizes. Failed pictures add up in
 * the return values, written ones in `drawn`.
 */
#include "screen_views.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "content/session/game_session.h"
#include "engine/input/input_injector.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/profile/player_info_manager.h"
#include "game/interface/log/in_game_log_manager.h"
#include "game/interface/marks/ui_mark_manager.h"
#include "game/interface/panels/dialog_mgr.h"
#include "game/interface/panels/ui_game.h"
#include "game/missions/dialogs/dialog_manager.h"
#include "game/missions/dialogs/play_dialog.h"

namespace gallery {
namespace {
struct Size {
    int Width, Height;
};

// One run of the game with a data folder of its own. The session lives exactly as long as this
// object.
class Visit {
public:
    Visit(const std::filesystem::path& folder, Size size, std::string scene) : folder(folder), size(size) {
        content::SessionOptions options;
        // The process id keeps two galleries running at once out of each other's data. Visits in
        // one process share the path, one after another, so each clears it first and starts
        // without saved progress.
        options.DataDir =
            std::filesystem::temp_directory_path() / ("kestrel-gallery-screens-" + std::to_string(getpid()));
        std::filesystem::remove_all(options.DataDir);
        options.Width = size.Width;
        options.Height = size.Height;
        options.Window = true;
        options.SimulatedTime = true;
        options.Sound = false;
        options.Console = false;
        options.Scene = std::move(scene);
        session = std::make_unique<content::GameSession>(options);
        // Gives the scene time to come up before the first press or picture.
        session->RunFrames(40);
    }
    ~Visit() {
        // The path is read while the session still exists, and the session is closed before its
        // folder is deleted, so it can't be using the files at that moment.
        const auto data = session->DataPath();
        session.reset();
        std::filesystem::remove_all(data);
    }

    engine::World& World() { return session->World(); }
    void Frames(int count) { session->RunFrames(count); }
    // Touches the middle of the object at `path`. Returns false, with a note on stderr, if it is
    // missing or inactive; callers use that to skip pictures that depend on the press.
    bool Press(const std::string& path) {
        auto* object = World().Find(path);
        if (!object || !object->ActiveInHierarchy()) {
            std::fprintf(stderr, "screens: %s is not on screen\n", path.c_str());
            return false;
        }
        const auto corners = object->Get<engine::RectTransform>()->WorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 50) and
        // (300, 110) give (200, 80).
        const engine::Vec2 middle((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
        session->Injector().TouchDown(1, middle);
        // The game needs a frame between down and up to see the touch begin. The frames after the
        // release let the screen respond before the caller goes on.
        Frames(1);
        session->Injector().TouchUp(1, middle);
        Frames(12);
        return true;
    }
    // Runs two more frames, so a change made just before the call is in the picture. Returns 1 on
    // failure for the caller to add up; `drawn` grows only when the file was written.
    int Capture(const std::string& name, int& drawn) {
        Frames(2);
        auto* renderer = World().Service<engine::Renderer>();
        const std::string path = (folder / ("screen-" + std::to_string(size.Width) + "x" + std::to_string(size.Height) +
                                            "-" + name + ".png"))
                                     .string();
        if (!renderer || !renderer->Capture(path, 1)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
        ++drawn;
        return 0;
    }

private:
    std::filesystem::path folder;
    Size size;
    std::unique_ptr<content::GameSession> session;
};

int Menu(const std::filesystem::path& folder, Size size, int& drawn) {
    Visit visit(folder, size, "Menu");
    int failed = 0;
    failed += visit.Capture("menu", drawn);
    const std::pair<const char*, const char*> panels[] = {{"Levels", "LevelsPanel"},
                                                          {"Achievements", "AchievementsPanel"},
                                                          {"Settings", "SettingsPanel"},
                                                          {"Credits", "CreditsPanel"},
                                                          {"About", "AboutPanel"}};
    // Every panel is opened from the main panel and closed again, as the next button is looked up
    // there. If the button can't be pressed, there is nothing to picture or close.
    for (auto [button, panel] : panels) {
        if (!visit.Press(std::string("Canvas/MainPanel/Actions/") + button)) {
            ++failed;
            continue;
        }
        // The credits get 200 extra frames, so their picture shows a later moment than the
        // opening.
        if (std::string(panel) == "CreditsPanel") visit.Frames(200);
        failed += visit.Capture(std::string("menu-") + panel, drawn);
        // Settings is closed from its header, the others from their card:
        // "Canvas/SettingsPanel/Header/Close" but "Canvas/LevelsPanel/Card/Back".
        const std::string back =
            std::string("Canvas/") + panel + (std::string(panel) == "SettingsPanel" ? "/Header/Close" : "/Card/Back");
        visit.Press(back);
    }
    if (visit.Press("Canvas/MainPanel/Actions/NewGame")) failed += visit.Capture("menu-new-game", drawn);
    // Answering No keeps the session in the menu, which the Quit step below still needs.
    visit.Press("Canvas/YesNoOffer/Card/No");
    if (visit.Press("Canvas/MainPanel/Actions/Quit")) failed += visit.Capture("menu-quit", drawn);
    visit.Press("Canvas/YesNoOffer/Card/No");
    return failed;
}

int Game(const std::filesystem::path& folder, Size size, int& drawn) {
    Visit visit(folder, size, "Game");
    int failed = 0;
    visit.Frames(30);
    // A lively screen: a few log lines, a toast, a quest target ahead.
    if (auto* log = game::interface::InGameLogManager::InstanceOrNull()) {
        log->RegisterNewMessage(game::interface::MessageType::Money, "250");
        log->RegisterNewMessage(game::interface::MessageType::Experience, "40");
        log->RegisterNewMessage(game::interface::MessageType::QuestStart, "码头疑云");
    }
    if (auto* marks = game::interface::UIMarkManager::Instance()) {
        auto& target = visit.World().CreateObject("GalleryTarget");
        // Puts the target 40 units ahead of the player and one up, so its mark falls in view.
        // Without a player it stays where it was created.
        if (auto* player = visit.World().FindWithTag("Player"))
            target.SetPosition(player->Position() + player->Forward() * 40.0f + engine::Vec3(0, 1, 0));
        marks->SetTargetStaticMark(&target);
        marks->ActivateStaticMark(true);
    }
    visit.Frames(150);
    // Shown right before the picture, after the long wait, so the toast is caught while still
    // fresh.
    if (auto* toast = game::interface::DialogMgr::Instance()) toast->ShowDialog("购买成功，已放入车库");
    failed += visit.Capture("game-hud", drawn);
    // The first day's first dialog, then an achievement at a level-up.
    if (game::missions::dialogs::PlayDialog("987435")) {
        visit.Frames(120);
        failed += visit.Capture("game-dialog", drawn);
        auto& dialogs = game::missions::dialogs::DialogManager::Instance();
        // Steps through the dialog so it doesn't cover the screens that follow. The limit of 12
        // ends the loop even if the dialog keeps playing.
        for (int press = 0; press < 12 && dialogs.Playing(); ++press) {
            dialogs.Continue();
            visit.Frames(3);
        }
    }
    game::core::PlayerInfoManager::SetLevel(20);
    visit.Frames(20);
    failed += visit.Capture("game-achievement", drawn);
    // The rewards: the ticket page, then a stamina buff bought with the stand-in's video card.
    if (visit.Press("UI/Canvas/Game/Rewards/Tickets/More")) {
        failed += visit.Capture("game-ticket-page", drawn);
        visit.Press("UI/Canvas/TicketPage/Card/Close");
    }
    // Each step depends on the one before: the video card has to be open before it can be
    // finished, and the running buff is pictured only after that.
    if (visit.Press("UI/Canvas/Game/Rewards/StaminaBuff")) {
        failed += visit.Capture("game-reward-video", drawn);
        if (visit.Press("PublisherStandIn/Card/Video/Finish")) {
            visit.Frames(90);
            failed += visit.Capture("game-buff-running", drawn);
        }
    }
    if (visit.Press("UI/Canvas/Game/Hud/PauseButton")) failed += visit.Capture("game-pause-map", drawn);
    // The tabs sit under the pause screen opened above, so they can be pressed only while it is
    // up.
    for (const char* tab : {"QuestsTab", "AchievementsTab", "SettingsTab"})
        if (visit.Press(std::string("UI/Canvas/Pause/Column/") + tab))
            failed += visit.Capture(std::string("game-pause-") + tab, drawn);
    if (visit.Press("UI/Canvas/Pause/Column/ExitToMenu")) failed += visit.Capture("game-exit", drawn);
    visit.Press("UI/Canvas/YesNoOffer/Card/No");
    // Closes the pause screen before the win, so the last picture shows the game and not the menu
    // over it.
    visit.Press("UI/Canvas/Pause/Column/Resume");
    // Winning comes last, after every step that needs a game in play.
    if (auto* root = game::interface::UIGame::Instance()) {
        root->Win();
        visit.Frames(20);
        failed += visit.Capture("game-won", drawn);
    }
    return failed;
}

// Losing gets a session of its own because the route in Game ends with a win.
int Lost(const std::filesystem::path& folder, Size size, int& drawn) {
    Visit visit(folder, size, "Game");
    visit.Frames(30);
    if (auto* root = game::interface::UIGame::Instance()) root->Loose();
    visit.Frames(20);
    return visit.Capture("game-lost", drawn);
}
}  // namespace

// Matches in both directions: "scr" is part of "screens", and "screen-1024x768" contains "screen".
// Something like "people" does neither and returns before any session is booted.
int DrawScreens(const std::filesystem::path& folder, const std::string& filter, int& drawn) {
    if (!filter.empty() && std::string("screens").find(filter) == std::string::npos &&
        filter.find("screen") == std::string::npos)
        return 0;
    // Set before the first session starts. The last argument, 0, keeps a value already present in
    // the environment, so a user can choose another driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    int failed = 0;
    // Covers 16:9, 4:3 and an extra-wide window, to show how the layouts adapt.
    for (Size size : {Size{1280, 720}, Size{1024, 768}, Size{2560, 1080}}) {
        const std::string tag = std::to_string(size.Width) + "x" + std::to_string(size.Height);
        // A filter with an "x" in it is taken to name a size: "screens" draws all three,
        // "screen-1024x768" just that one.
        if (!filter.empty() && filter.find('x') != std::string::npos && filter.find(tag) == std::string::npos) continue;
        failed += Menu(folder, size, drawn);
        failed += Game(folder, size, drawn);
        failed += Lost(folder, size, drawn);
    }
    return failed;
}

}  // namespace gallery
