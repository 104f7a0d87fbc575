// PlayerDieManager: the sequence of one death, frame by frame.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"
#include "game/character/owner/owner_ports.h"
#include "game/character/owner/player_die_manager.h"
#include "game/character/player/player.h"
#include "game/controls/panels/controls.h"
#include "game/controls/panels/controls_panel_manager.h"
#include "game/core/flow/menu_panel_manager.h"

namespace game::character::owner {
namespace {

/// The letters of a UTF-8 text (a Chinese letter is three bytes).
std::vector<std::string> Letters(const std::string& text) {
    std::vector<std::string> letters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        letters.push_back(text.substr(i, length));
        i += length;
    }
    return letters;
}

float Alpha(const engine::Image* image) { return image ? image->Color().w : 0; }

}  // namespace

engine::Routine PlayerDieManager::DeathRoutine(DethType cause) {
    const int sequence = ++sequences;
    auto* menu = Links.MenuManager.Get();
    engine::Ref<engine::Animator> rememberedPanel(menu ? menu->GetCurrentPanel() : nullptr);
    // Dead again while the last sequence still shows the death panel: go back to what it found.
    if (rememberedPanel && rememberedPanel.Get() == Links.DeadPanel.Get())
        rememberedPanel = panelBeforeDeath;
    else
        panelBeforeDeath = rememberedPanel;
    if (menu && Links.DeadPanel) menu->OpenPanel(*Links.DeadPanel);

    // To black.
    while (Links.BlackScreen && Alpha(Links.BlackScreen.Get()) < BlackScreenLevel) {
        Links.BlackScreen->SetColor(engine::Vec4(0, 0, 0, Alpha(Links.BlackScreen.Get()) + FadeSpeed));
        co_await engine::EndOfFrame{};
    }

    if (auto* player = ThePlayer())
        if (owner::Ports().ReturnToPoolAllEnemiesAroundPoint)
            owner::Ports().ReturnToPoolAllEnemiesAroundPoint(player->Owner().Position(), ClearAroundRadius);
    RessurectPlayer();

    // The message, letter by letter, a moment whole, and erased from its end at twice the pace.
    const std::vector<std::string> letters = Letters(DeadMessage);
    std::string shown;
    for (const std::string& letter : letters) {
        shown += letter;
        if (Links.DeadMessageText) Links.DeadMessageText->SetText(shown);
        co_await engine::Seconds(TextTypingDelay);
    }
    co_await engine::Seconds(WaitingTime);
    for (std::size_t left = letters.size(); left > 0; --left) {
        shown.resize(shown.size() - letters[left - 1].size());
        if (Links.DeadMessageText) Links.DeadMessageText->SetText(shown);
        co_await engine::Seconds(TextTypingDelay * 0.5f);
    }
    deadEventTriggered = false;

    // Back from black, unless a newer sequence has taken the screen over meanwhile.
    while (sequence == sequences && Links.BlackScreen && Alpha(Links.BlackScreen.Get()) > 0) {
        // Drawing clamps the alpha anyway; kept at 0 so the veil reads as clear.
        Links.BlackScreen->SetColor(
            engine::Vec4(0, 0, 0, std::max(0.0f, Alpha(Links.BlackScreen.Get()) - 2 * FadeSpeed)));
        co_await engine::EndOfFrame{};
    }
    if (sequence == sequences) {
        if (menu && rememberedPanel) menu->OpenPanel(*rememberedPanel);
        // A scene without on-screen controls (a test) has no page to show.
        if (controls::ControlsPanelManager::InstanceOrNull())
            controls::Controls::SetControlsSubPanel(controls::ControlsType::Character, 0);
        // A death after the respawn, while the message still showed, started nothing: take it up now.
        if (auto* player = ThePlayer(); player && player->IsDead() && !deadEventTriggered) OnPlayerDie();
    }

    co_await engine::Seconds(DeadEventDelay);
    if (owner::Ports().PlayerDeadEvent) owner::Ports().PlayerDeadEvent(cause);
}

}  // namespace game::character::owner
