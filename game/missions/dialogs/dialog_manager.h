#pragma once
// DialogManager: plays dialogs in the dialog panel while the game is paused. Each line is typed
// one letter a frame (a line with a colour tag shows whole); the continue button first completes a
// typing line, then moves to the next, and after the last the dialog ends. Dialogs handed over
// while one plays wait in a queue, and a dialog whose name is already queued is dropped.
//
// The dialog pauses the game clock (time scale 0) and its end sets the scale to 1, also when the
// game was paused before it: the reward panel that may follow pauses again by itself. The ends of
// the story's named dialogs drive the tutorial and the rope markers (see dialog_manager.cpp).
//
// A dialog text that cannot be read is logged and skipped; it never pauses the game.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/missions/dialogs/dialog.h"

namespace engine {
class Animator;
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace game::core {
class MenuPanelManager;
}

namespace game::missions::dialogs {

class DialogManager final : public engine::Component {
public:
    /// Plain save entry set to 1 once the first dialog has ended.
    static constexpr std::string_view FirstDialogFinishKey = "987435";

    /// The authored library, addressed by index.
    std::vector<Dialog> Dialogs;
    /// Editor actions: a dialog's JSON to add to the library.
    std::string ExportedDialog;
    engine::Ref<engine::Text> DialogText;
    engine::Ref<engine::Text> ActorText;
    /// The speaker's face, found by `PortraitOf`; hidden when there is none.
    engine::Ref<engine::Image> Portrait;
    std::function<std::shared_ptr<const engine::Sprite>(const std::string& actor)> PortraitOf;
    engine::Ref<engine::Animator> DialogPanel;
    engine::Ref<core::MenuPanelManager> MenuManager;
    /// While this daily bonus panel shows, the dialog panel hides.
    engine::Ref<engine::SceneObject> DailyBonus;

    /// The registered manager; throws engine::Error "DialogController is not initialized" without one.
    static DialogManager& Instance();
    static bool Exists();

    /// Reads the text as a dialog and starts it; unreadable text is logged and skipped (false).
    bool StartDialog(std::string_view jsonFileText);
    void StartDialog(const Dialog& dialog);
    void StartDialog(int dialogIndexInList);
    /// The continue button (also a tap on the panel, a click, Space or Enter).
    void Continue();
    void ExitFromDialog();
    /// The daily bonus page opens (closes): the dialog panel hides (shows). Also the bus events
    /// DailyBonusesOn and DailyBonusesOff.
    void OnDailyBonusesOn();
    void OnDailyBonusesOff();

    /// Editor actions: adds `ExportedDialog` to the library unless its name is there; drops the
    /// library's marked dialogs.
    void ExportDialog();
    void SaveCheckedDialogsAsJson();

    bool Playing() const { return !dialogsStash.empty(); }
    const std::vector<Dialog>& Queue() const { return dialogsStash; }
    /// The line being shown (index) and how much of it is typed.
    int LineIndex() const { return indexLeprica; }
    const std::string& Typed() const { return typed; }
    bool LineFinished() const { return replicaFinished; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    engine::Routine Typing();
    void ShowLine(const Dialog::DialogReplica& line);
    void SetText(std::string text);
    void RunEndHooks(const std::string& name);
    void AskForInterstitials();

    bool finishTyping = false;
    bool nextLeprica = false;
    bool replicaFinished = false;
    int indexLeprica = 0;
    std::string typed;
    engine::Ref<engine::Animator> panelBeforeDialog;
    std::vector<Dialog> dialogsStash;
    Dialog currentDialog;
};

}  // namespace game::missions::dialogs
