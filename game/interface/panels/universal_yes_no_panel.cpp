/*
 * Shows one yes/no question at a time and runs the callback that belongs to the answer.
 * DisplayOffer fills the widgets, stores both callbacks and can pause the game; YesClick and
 * NoClick run theirs and end in Hide, which resumes the game and drops both callbacks. The panel
 * is reached through the registered instance, which OnCreate sets, so Instance gives this panel
 * only after that.
 */
#include "game/interface/panels/universal_yes_no_panel.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/core/flow/gameplay_utils.h"
#include "game/core/objects/registered_instance.h"

namespace game::interface {

UniversalYesNoPanel* UniversalYesNoPanel::Instance() { return core::RegisteredInstance<UniversalYesNoPanel>().Get(); }

void UniversalYesNoPanel::OnCreate() {
    core::RegisteredInstance<UniversalYesNoPanel>() = engine::Ref<UniversalYesNoPanel>(*this);
}

// Closes an offer area that the scene has left active; the same call resumes a game that is paused
// at that moment.
void UniversalYesNoPanel::OnStart() { Hide(); }

void UniversalYesNoPanel::DisplayOffer(std::optional<std::string> header, const std::string& message,
                                       Action onYesAction, Action onNoAction, bool disableYesBitton, bool needPause) {
    if (Content) Content->Owner().SetActive(true);
    if (HeaderContent) HeaderContent->Owner().SetActive(header.has_value());
    if (header && HeaderText) HeaderText->SetText(*header);
    if (MessageText) MessageText->SetText(message);
    currentYesAction = std::move(onYesAction);
    currentNoAction = std::move(onNoAction);
    if (YesButton) YesButton->SetInteractable(!disableYesBitton);
    // Pauses only a running game, so an offer opened from an already paused one does not pause
    // twice.
    if (needPause && !core::GameplayUtils::OnPause()) core::GameplayUtils::PauseGame();
}

void UniversalYesNoPanel::DisplayOffer(const std::string& message, Action onYesAction) {
    DisplayOffer(std::nullopt, message, std::move(onYesAction), nullptr, false, true);
}

void UniversalYesNoPanel::YesClick() {
    // Taken out first: the action may open a new offer, which the hide below then closes.
    Action action = currentYesAction;
    if (action) action();
    Hide();
}

void UniversalYesNoPanel::NoClick() {
    Action action = currentNoAction;
    // The local copy keeps the callable alive while it runs, even if it opens an offer that
    // overwrites currentNoAction; a null action just closes the panel.
    if (action) action();
    Hide();
}

void UniversalYesNoPanel::QuickGame() {
    engine::log::Info("退出游戏");
    TheWorld().Quit();
}

bool UniversalYesNoPanel::IsShown() const { return Content && Content->Owner().ActiveSelf(); }

void UniversalYesNoPanel::Hide() {
    if (core::GameplayUtils::OnPause()) core::GameplayUtils::ResumeGame();
    if (Content) Content->Owner().SetActive(false);
    currentYesAction = nullptr;
    currentNoAction = nullptr;
}

}  // namespace game::interface
