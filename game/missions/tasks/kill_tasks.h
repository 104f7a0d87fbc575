#pragma once
// Kill tasks: a massacre of a number of people (optionally with a forced weapon, which the
// player gets back when the task ends however it ends) and a kill combo to reach.

#include <string>

#include "engine/base/ref.h"
#include "game/character/damage/weapon_name_list.h"
#include "game/missions/quests/base_task.h"

namespace game::character::combos {
struct ComboInfo;
}

namespace game::missions::tasks {

class MassacreTask : public quests::BaseTask {
public:
    int WeaponItemID = -1;
    int RequiredVictimsCount = 50;
    int MarksCount = 3;

    const char* KindName() const override { return "MassacreTask"; }
    void TaskStart() override;
    void Finished() override;
    std::string TaskStatus() const override;
    /// One kill by the player (vehicles do not count).
    void CheckForComplite(quests::HitEntity* enemy);
    int Victims() const { return currVictimsCount; }

private:
    int currVictimsCount = 0;
    int defaultWeaponID = -1;
    bool forcedWeapon = false;
    bool listening = false;
    std::string MarksTypeNPC = "Kill";
    engine::Ref<engine::SceneObject> searchGo;
};

class ComboTask : public quests::BaseTask {
public:
    bool WeaponDependent = true;
    character::damage::WeaponNameList RequiredWeapon = character::damage::WeaponNameList::Any;
    int RequiredComboCount = 10;

    const char* KindName() const override { return "ComboTask"; }
    void TaskStart() override;
    void Finished() override;
    std::string TaskStatus() const override;
    void CheckForComplite(const character::combos::ComboInfo& combo);

private:
    int maxComboAchieved = 0;
    bool listening = false;
};

}  // namespace game::missions::tasks
