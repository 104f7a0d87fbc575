/*
 * Supplies the start, end and hand-over that concrete tasks build on: overrides add their own work
 * and call these versions for dialogs, target and quest pointer. MoveTo does nothing until Init
 * has set the quest.
 */
#include "game/missions/quests/base_task.h"

#include "game/missions/director/game_event_manager.h"
#include "game/missions/missions_ports.h"
#include "game/missions/quests/qwest.h"

namespace game::missions::quests {

void BaseTask::StartDialog(const std::string& dialog) {
    if (static_cast<int>(dialog.size()) <= Qwest::MinCharDialogLength) return;
    if (auto& play = GameMissionsPorts().PlayDialog) play(dialog);
}

void BaseTask::TaskStart() {
    StartDialog(DialogData);
    if (auto* director = director::GameEventManager::InstanceOrNull()) director->OnStartTaskEvent();
}

void BaseTask::Init(Qwest& qwest) { currentQwest = &qwest; }

void BaseTask::Finished() {
    StartDialog(EndDialogData);
    Target.Reset();
}

void BaseTask::MoveTo(BaseTask* task) {
    if (currentQwest) currentQwest->MoveToTask(task);
}

}  // namespace game::missions::quests
