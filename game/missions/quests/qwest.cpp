/*
 * Drives a quest through its tasks. Init prepares the tasks and starts the first one; from then on
 * the tasks call MoveToTask themselves, until a null task leads to Complete. Complete stops the
 * countdown, pays the reward, opens the panel and lastly tells the director.
 */
#include "game/missions/quests/qwest.h"

#include "game/interface/log/in_game_log_manager.h"
#include "game/interface/map/mark_for_mini_map.h"
#include "game/missions/director/game_event_manager.h"
#include "game/missions/missions_ports.h"
#include "game/missions/panels/qwest_complete_panel.h"
#include "game/missions/points/qwest_timer_manager.h"

namespace game::missions::quests {
namespace {
using interface::MessageType;

void Log(MessageType type, const std::string& text) {
    if (auto* log = interface::InGameLogManager::InstanceOrNull()) log->RegisterNewMessage(type, text);
}
}  // namespace

void Qwest::StartSelectedDialog(const std::string& dialog) { BaseTask::StartDialog(dialog); }

void Qwest::Init() {
    StartSelectedDialog(StartDialog);
    // Every task must know its quest before the first one starts, since a task may move the quest
    // on from within its own TaskStart.
    for (auto& task : TasksList) task->Init(*this);
    if (IsTimeQwest())
        if (auto* timer = points::QwestTimerManager::InstanceOrNull()) timer->StartCountdown(TimerValue, *this);
    Log(MessageType::QuestStart, QwestTitle);
    // An empty task list completes the quest at once, reward included.
    currentTask = TasksList.empty() ? nullptr : TasksList.front().get();
    if (currentTask)
        currentTask->TaskStart();
    else
        Complete();
}

void Qwest::MoveToTask(BaseTask* task) {
    if (currentTask) currentTask->Finished();
    if (!task) {
        currentTask = nullptr;
        Complete();
        return;
    }
    // The current task is set before TaskStart because that call can re-enter MoveToTask, as a
    // counter task does; the nested call must then finish this task and not the previous one.
    currentTask = task;
    if (IsTimeQwest() && task->AdditionalTimer > 0) {
        if (auto* timer = points::QwestTimerManager::InstanceOrNull()) timer->AddAdditionalTime(task->AdditionalTimer);
        Log(MessageType::AddQuestTime, std::to_string(static_cast<int>(task->AdditionalTimer)));
    }
    task->TaskStart();
    if (auto* director = director::GameEventManager::InstanceOrNull()) director->RefreshQwestArrow();
}

void Qwest::Complete() {
    StartSelectedDialog(EndDialog);
    Log(MessageType::QuestFinished, QwestTitle);
    // The countdown stops before the payout, so a completed quest cannot run out of time
    // afterwards.
    if (IsTimeQwest())
        if (auto* timer = points::QwestTimerManager::InstanceOrNull()) timer->EndCountdown();
    Rewards.GiveReward();
    if (ShowQwestCompletePanel) {
        if (QwestTitle == FirstQuestTitle)
            if (auto& know = GameMissionsPorts().TutorialClickKnow) know();
        if (auto* panel = panels::QwestCompletePanel::InstanceOrNull())
            panel->ShowCompletedQwestInfo("任务完成", Rewards);
    }
    if (auto* director = director::GameEventManager::InstanceOrNull()) director->QwestResolved(*this);
}

std::string Qwest::GetQwestStatus() const {
    return QwestTitle + ": " + (currentTask ? currentTask->TaskStatus() : std::string());
}

}  // namespace game::missions::quests
