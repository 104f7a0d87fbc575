/*
 * Plays queued dialogs with a frame routine and turns their ends into tutorial steps, broadcasts
 * and save entries. The front of dialogsStash is the dialog in play: StartDialog starts Typing
 * only when the queue was empty, and ExitFromDialog removes the front and starts Typing again if
 * another waits. Continue just sets flags, which Typing and ShowLine read and clear when the
 * routine next runs. The tutorial, the gift pages and the publisher are reached through
 * GameDialogPorts, whose entries are tested before each call.
 */
#include "game/missions/dialogs/dialog_manager.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"
#include "game/core/events/messager.h"
#include "game/core/flow/menu_panel_manager.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/profile/base_profile.h"
#include "game/missions/dialogs/dialog_ports.h"

namespace game::missions::dialogs {

DialogPorts& GameDialogPorts() {
    static DialogPorts ports;
    // Initialised on the first call only, so the reset is registered once however often the ports
    // are fetched. The reset assigns into the same object, so references to it stay valid.
    static const bool registered = [] {
        engine::RegisterProcessState([] { ports = DialogPorts{}; });
        return true;
    }();
    (void)registered;
    return ports;
}

namespace {
/// The tutorial's steps that dialog ends start.
constexpr int StepStartWorkStart = 2;
constexpr int StepStartRopeUse = 3;
constexpr int StepEnterStore = 4;
constexpr int StepEquipWeapon = 5;
/// The first quest, whose dialogs also ask for the first quest's interstitial.
constexpr std::string_view FirstQwestTitle = "工作开始！";

void Step(int step) {
    if (auto& port = GameDialogPorts().TutorialStep) port(step);
}
}  // namespace

DialogManager& DialogManager::Instance() {
    DialogManager* manager = core::RegisteredInstance<DialogManager>().Get();
    if (!manager) throw engine::Error("DialogController is not initialized");
    return *manager;
}

bool DialogManager::Exists() { return core::RegisteredInstance<DialogManager>().Get() != nullptr; }

void DialogManager::OnCreate() {
    // Taken without a look at what was registered before, so the manager created last is the one
    // Instance returns.
    core::RegisteredInstance<DialogManager>() = engine::Ref<DialogManager>(*this);
    core::Messager::AddListener(core::GameEvent::DailyBonusesOn, *this, &DialogManager::OnDailyBonusesOn);
    core::Messager::AddListener(core::GameEvent::DailyBonusesOff, *this, &DialogManager::OnDailyBonusesOff);
}

void DialogManager::OnDestroy() {
    // A scene that goes while a dialog plays never leaves the next one paused.
    if (Playing()) engine::Time::SetTimeScale(1);
}

// True means the text was read, not that the dialog plays: one whose name is already queued is
// dropped and still gives true.
bool DialogManager::StartDialog(std::string_view jsonFileText) {
    try {
        StartDialog(ParseDialog(jsonFileText));
        return true;
    } catch (const DialogFormatError& error) {
        engine::log::Error("DialogManager: a dialog that cannot be read is skipped: {}", error.what());
        return false;
    }
}

void DialogManager::StartDialog(int dialogIndexInList) {
    // With three dialogs in the library 0 to 2 pass, while -1 and 3 are logged. The sign is tested
    // first because the cast below would turn -1 into a huge index.
    if (dialogIndexInList < 0 || dialogIndexInList >= static_cast<int>(Dialogs.size())) {
        engine::log::Error("DialogManager: no dialog {} in the library of {}", dialogIndexInList, Dialogs.size());
        return;
    }
    StartDialog(Dialogs[static_cast<std::size_t>(dialogIndexInList)]);
}

void DialogManager::StartDialog(const Dialog& dialog) {
    // Typing reads Replics[0] without a check of its own. ParseDialog refuses a dialog without
    // lines, but one from the library or built in code gets its check here.
    if (dialog.Replics.empty()) {
        engine::log::Error("DialogManager: dialog {} has no lines and is skipped", dialog.DialogName);
        return;
    }
    engine::log::Info("StartDialog:------{}", dialog.DialogName);
    // Called when the dialog is handed over, not when it is shown, so also for one that then waits
    // in the queue.
    if (dialog.DialogName == "3243425" || dialog.DialogName == "quelbar")
        if (auto& port = GameDialogPorts().ClickKnow) port();
    if (dialogsStash.empty()) {
        // Queued before the routine starts, because Typing takes its dialog from the front.
        dialogsStash.push_back(dialog);
        StartRoutine(Typing());
        return;
    }
    // The dialog in play stays at the front until it ends, so the search covers it too and it
    // cannot be queued behind itself.
    const bool queued = std::any_of(dialogsStash.begin(), dialogsStash.end(),
                                    [&](const Dialog& waiting) { return waiting.DialogName == dialog.DialogName; });
    if (!queued) dialogsStash.push_back(dialog);
}

engine::Routine DialogManager::Typing() {
    engine::Time::SetTimeScale(0);
    // Remembered before the dialog panel opens, so that ExitFromDialog can go back to it.
    panelBeforeDialog = MenuManager ? engine::Ref<engine::Animator>(MenuManager->GetCurrentPanel()) : nullptr;
    if (MenuManager && DialogPanel) MenuManager->OpenPanel(*DialogPanel);
    SetText({});
    // A copy, because a StartDialog during play may make dialogsStash grow and move its elements,
    // while the loop holds a reference to the current line.
    currentDialog = dialogsStash.front();
    // Frames go on at time scale 0, so the end of each frame still comes.
    while (true) {
        const Dialog::DialogReplica& line = currentDialog.Replics[static_cast<std::size_t>(indexLeprica)];
        if (!replicaFinished) ShowLine(line);
        if (nextLeprica) {
            replicaFinished = false;
            // ShowLine works out its progress from the typed text, so it must be empty before the
            // next line begins.
            SetText({});
            nextLeprica = false;
            // With two lines, index 0 gives 1 >= 2 and moves on; index 1 gives 2 >= 2 and ends the
            // dialog.
            if (indexLeprica + 1 >= static_cast<int>(currentDialog.Replics.size())) {
                ExitFromDialog();
                // The loop must not go on here: ExitFromDialog may have started Typing for the
                // next dialog, and both would share the same index and flags.
                co_return;
            }
            ++indexLeprica;
        }
        co_await engine::EndOfFrame{};
    }
}

void DialogManager::ShowLine(const Dialog::DialogReplica& line) {
    if (ActorText) ActorText->SetText(line.Actor);
    if (Portrait) {
        auto face = PortraitOf ? PortraitOf(line.Actor) : nullptr;
        Portrait->Owner().SetActive(face != nullptr);
        if (face) Portrait->SetSprite(std::move(face));
    }
    // A plain search for the letters "color", so a line that merely has the word in it also shows
    // whole. Typed letter by letter, a tag would appear half written.
    if (line.Replica.find("color") != std::string::npos || finishTyping) {
        SetText(line.Replica);
        replicaFinished = true;
        finishTyping = false;
        return;
    }
    // Each call shows one character more than `typed` holds. A line of two three-byte characters
    // goes from 0 to 3 to 6 bytes; since `typed` is a prefix of the line, equal byte sizes mean it
    // is complete.
    SetText(std::string(FirstLetters(line.Replica, LetterCount(typed) + 1)));
    replicaFinished = typed.size() == line.Replica.size();
}

void DialogManager::SetText(std::string text) {
    // Kept even without a DialogText, since ShowLine counts these letters to advance.
    typed = std::move(text);
    if (DialogText) DialogText->SetText(typed);
}

void DialogManager::Continue() {
    if (!Playing()) return;
    if (replicaFinished)
        nextLeprica = true;
    else
        finishTyping = true;
    // Asked on each press while a dialog plays, also on one that only completes a line.
    AskForInterstitials();
}

void DialogManager::AskForInterstitials() {
    auto& ports = GameDialogPorts();
    const std::string title = ports.CurrentQwestTitle ? ports.CurrentQwestTitle() : std::string();
    // A trace line, not an error: nothing is wrong when a dialog goes on.
    engine::log::Info("DialogManager: current quest {}", title.empty() ? "none" : title);
    if (title == FirstQwestTitle && ports.InsertAdFirstQwest) ports.InsertAdFirstQwest();
    if (ports.InsertAdDialog) ports.InsertAdDialog();
}

void DialogManager::ExitFromDialog() {
    if (MenuManager && panelBeforeDialog) MenuManager->OpenPanel(*panelBeforeDialog);
    indexLeprica = 0;
    replicaFinished = finishTyping = nextLeprica = false;
    // Set before the end hooks run, so a time scale that a hook sets is not overwritten here.
    engine::Time::SetTimeScale(1);
    // Must come before the StartRoutine below, or the next dialog's routine would be stopped too.
    StopAllRoutines();
    const std::string name = currentDialog.DialogName;
    engine::log::Info("DialogManager: dialog {} ended", name);
    // The ended dialog is still at the front here. A hook that calls StartDialog therefore only
    // queues, and no second Typing starts beside the one below.
    RunEndHooks(name);
    if (!dialogsStash.empty()) dialogsStash.erase(dialogsStash.begin());
    if (!dialogsStash.empty()) StartRoutine(Typing());
}

void DialogManager::RunEndHooks(const std::string& name) {
    using core::GameEvent;
    if (name == "987435") {
        core::BaseProfile::Store().SetInt(FirstDialogFinishKey, 1);
        core::BaseProfile::Store().Save();
        if (auto& port = GameDialogPorts().RandomOneButton) port(-1);
        Step(StepStartWorkStart);
    } else if (name == "3243425") {
        core::Messager::Broadcast(GameEvent::RopePoint2);
    } else if (name == "345345") {
        core::Messager::Broadcast(GameEvent::RopePoint3);
    } else if (name == "33342") {
        core::Messager::Broadcast(GameEvent::HideRopePoint);
    } else if (name == "435242") {
        Step(StepStartRopeUse);
    } else if (name == "buy9mm") {
        Step(StepEnterStore);
    } else if (name == "12") {
        auto& store = core::BaseProfile::Store();
        // The saved entry lets this step start once per save; later ends of the dialog find 1 and
        // do nothing.
        if (store.GetInt("EquipWeapon") == 0) {
            store.SetInt("EquipWeapon", 1);
            store.Save();
            Step(StepEquipWeapon);
        }
    }
}

void DialogManager::OnFrame() {
    if (DailyBonus && DialogPanel && DailyBonus->ActiveInHierarchy() && DialogPanel->Owner().ActiveSelf())
        DialogPanel->Owner().SetActive(false);
}

void DialogManager::OnDailyBonusesOn() {
    if (DialogPanel) DialogPanel->Owner().SetActive(false);
}

void DialogManager::OnDailyBonusesOff() {
    if (DialogPanel) DialogPanel->Owner().SetActive(true);
}

void DialogManager::ExportDialog() {
    if (ExportedDialog.empty()) return;
    try {
        Dialog dialog = ParseDialog(ExportedDialog);
        const bool known = std::any_of(Dialogs.begin(), Dialogs.end(),
                                       [&](const Dialog& d) { return d.DialogName == dialog.DialogName; });
        if (known) {
            engine::log::Info("Dialog {} already exists in list.", dialog.DialogName);
        } else {
            // Logged before the push, which moves the name out of `dialog`.
            engine::log::Info("{} added in list.", dialog.DialogName);
            Dialogs.push_back(std::move(dialog));
        }
    } catch (const DialogFormatError& error) {
        engine::log::Error("DialogManager: the exported dialog cannot be read: {}", error.what());
    }
    // Cleared for unreadable text as well, so the same text is not tried again.
    ExportedDialog.clear();
}

void DialogManager::SaveCheckedDialogsAsJson() {
    // Later dialogs move down, which changes the indexes StartDialog takes: with the first of
    // three marked, the dialog at 1 is then at 0.
    std::erase_if(Dialogs, [](const Dialog& dialog) { return dialog.SaveDialog; });
}

}  // namespace game::missions::dialogs
