#pragma once
// A counter that runs a stretch of the chain a number of times, and a purchase of an item in the
// shop (with the shop's buttons pointing at it).

#include "game/missions/quests/base_task.h"

namespace game::missions::tasks {

class CounterTask : public quests::BaseTask {
public:
    int TaskChecksCount = 1;
    BaseTask* ReturnTask = nullptr;

    const char* KindName() const override { return "CounterTask"; }
    void Init(quests::Qwest& qwest) override;
    void TaskStart() override;
    int Checked() const { return checkedCount; }

private:
    int checkedCount = 0;
};

class BuyGameItemTask : public quests::BaseTask {
public:
    int ItemID = -1;
    int AddMoneyBeforeStartTask = 0;
    bool InGems = false;

    const char* KindName() const override { return "BuyGameItemTask"; }
    void TaskStart() override;
    void Finished() override;
    void BuyItemEvent(int itemId) override;

private:
    void DeactivateHighLights();
};

}  // namespace game::missions::tasks
