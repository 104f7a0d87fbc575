/*
 * Holds two tasks that can move the quest on from inside their own TaskStart: a counter that loops
 * the chain, and a purchase that is skipped when the item is already owned.
 */
#include "game/missions/tasks/chain_tasks.h"

#include "game/missions/missions_ports.h"
#include "game/missions/quests/universal_reward.h"

namespace game::missions::tasks {

void CounterTask::Init(quests::Qwest& qwest) {
    BaseTask::Init(qwest);
    checkedCount = 0;
}

void CounterTask::TaskStart() {
    // The count is reset only in Init, so it survives the loop. With TaskChecksCount 3, arrivals
    // one and two go to ReturnTask and the third goes to NextTask.
    ++checkedCount;
    if (checkedCount >= TaskChecksCount) return MoveTo(NextTask);
    BaseTask::TaskStart();
    MoveTo(ReturnTask);
}

void BuyGameItemTask::TaskStart() {
    BaseTask::TaskStart();
    auto& ports = GameMissionsPorts();
    if (ports.OwnsSingleItem && ports.OwnsSingleItem(ItemID)) return MoveTo(NextTask);
    quests::GiveMoneyWithLogLine(AddMoneyBeforeStartTask, InGems);
    if (ports.HighlightShop) ports.HighlightShop(ItemID);
}

void BuyGameItemTask::BuyItemEvent(int itemId) {
    if (itemId != ItemID) return;
    DeactivateHighLights();
    MoveTo(NextTask);
}

void BuyGameItemTask::Finished() {
    DeactivateHighLights();
    BaseTask::Finished();
}

void BuyGameItemTask::DeactivateHighLights() {
    if (auto& highlight = GameMissionsPorts().HighlightShop) highlight(-1);
}

}  // namespace game::missions::tasks
