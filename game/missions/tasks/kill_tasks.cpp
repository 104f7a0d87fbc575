/*
 * Runs two kill goals as quest tasks. A start hooks a listener into a kill or combo signal, the
 * listener counts until the goal is met and then calls MoveTo(NextTask), and Finished unhooks it
 * and undoes what the start set up. The listening flag keeps a repeated start from registering
 * twice and tells Finished whether there is a listener to remove. Listeners are registered under
 * the director together with the task's own pointer, and removal uses the same pair.
 */
#include "game/missions/tasks/kill_tasks.h"

#include "game/character/combos/combo_manager.h"
#include "game/character/player/player.h"
#include "game/city/entities/entity_manager.h"
#include "game/core/events/messager.h"
#include "game/missions/director/game_event_manager.h"
#include "game/missions/tasks/task_kit.h"
#include "game/vehicles/damage/vehicle_status.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game::missions::tasks {
namespace {
using character::combos::ComboManager;
using core::GameEvent;
using core::Messager;
using director::GameEventManager;

void SetMassacre(bool on) {
    if (auto* director = GameEventManager::InstanceOrNull()) director->MassacreTaskActive = on;
}
}  // namespace

void MassacreTask::TaskStart() {
    SearchRequest request;
    request.What = SearchRequest::Kind::FactionMembers;
    request.TargetFaction = quests::Faction::Civilian;
    request.Marks = 3;
    request.MarkType = MarksTypeNPC;
    searchGo = StartSearch(*this, request);
    BaseTask::TaskStart();
    SetMassacre(true);
    auto& ports = GameMissionsPorts();
    forcedWeapon = ports.IsWeaponItem && ports.IsWeaponItem(WeaponItemID);
    // Finished hands WeaponItemID and the id returned here to RestoreWeapon, and forcedWeapon
    // tells it to do so; -1 stands in when no ForceWeapon port is set.
    if (forcedWeapon) defaultWeaponID = ports.ForceWeapon ? ports.ForceWeapon(WeaponItemID) : -1;
    if (auto* director = GameEventManager::InstanceOrNull(); director && !listening) {
        city::entities::EntityManager::Instance().PlayerKillEvent.Add(
            *director, [this](quests::HitEntity* enemy) { CheckForComplite(enemy); }, this);
        listening = true;
    }
    Messager::Broadcast(GameEvent::RemainNum, RequiredVictimsCount);
}

void MassacreTask::CheckForComplite(quests::HitEntity* enemy) {
    if (dynamic_cast<vehicles::VehicleStatus*>(enemy)) return;
    ++currVictimsCount;
    // With 50 required, the 49th kill broadcasts 1 and returns; the 50th gives 0 and falls through
    // to the end of the task.
    const int remain = RequiredVictimsCount - currVictimsCount;
    if (remain > 0) {
        Messager::Broadcast(GameEvent::RemainNum, remain);
        return;
    }
    auto& ports = GameMissionsPorts();
    MoveTo(NextTask);
    // Passes the negated current relation as the change, so a relation of -4 asks for +4.
    if (ports.Relation && ports.ChangeRelation)
        ports.ChangeRelation(quests::Faction::Police, -ports.Relation(quests::Faction::Police));
    if (ports.CalmDownAfterMassacre) ports.CalmDownAfterMassacre();
}

void MassacreTask::Finished() {
    Messager::Broadcast(GameEvent::HideTxt);
    BaseTask::Finished();
    SetMassacre(false);
    // The flag is cleared after the restore, so a second Finished does not restore the weapon
    // again.
    if (forcedWeapon) {
        if (auto& restore = GameMissionsPorts().RestoreWeapon) restore(WeaponItemID, defaultWeaponID);
        forcedWeapon = false;
    }
    currVictimsCount = 0;
    if (auto* director = GameEventManager::InstanceOrNull(); director && listening)
        city::entities::EntityManager::Instance().PlayerKillEvent.Remove(*director, this);
    listening = false;
    StopSearch(searchGo);
}

std::string MassacreTask::TaskStatus() const {
    return TaskText + "\n击败  " + std::to_string(currVictimsCount) + "/" + std::to_string(RequiredVictimsCount);
}

void ComboTask::TaskStart() {
    BaseTask::TaskStart();
    // A task that runs again starts from nothing.
    maxComboAchieved = 0;
    auto* combos = ComboManager::Instance();
    auto* director = GameEventManager::InstanceOrNull();
    if (!combos || !director || listening) return;
    // A weapon-dependent task hears the weapon combos, otherwise the overall ones; a start hooks
    // one signal, not both.
    auto& signal = WeaponDependent ? combos->WeaponComboEvent : combos->OverallComboEvent;
    signal.Add(*director, [this](const character::combos::ComboInfo& combo) { CheckForComplite(combo); }, this);
    listening = true;
}

void ComboTask::CheckForComplite(const character::combos::ComboInfo& combo) {
    auto* combos = ComboManager::Instance();
    using character::damage::WeaponNameList;
    // A combo with another weapon blanks the meter and leaves the best count alone; Any lets all
    // weapons through.
    if (WeaponDependent && RequiredWeapon != WeaponNameList::Any && combo.WeaponNameInList != RequiredWeapon) {
        if (combos) combos->UpdateComboMeter(0, "", true);
        return;
    }
    if (combos)
        combos->UpdateComboMeter(combo.ComboMultiplier, character::combos::WeaponEnumName(combo.WeaponNameInList),
                                 false);
    // The goal is tested on a new best: with 10 required, combos of 4, 3 and 10 set the best to 4,
    // leave it, then set it to 10 and move on.
    if (combo.ComboMultiplier > maxComboAchieved) {
        maxComboAchieved = combo.ComboMultiplier;
        if (maxComboAchieved >= RequiredComboCount) MoveTo(NextTask);
    }
}

void ComboTask::Finished() {
    BaseTask::Finished();
    auto* combos = ComboManager::Instance();
    if (combos && listening) {
        if (auto* director = GameEventManager::InstanceOrNull()) {
            // Removed from both signals, so this does not depend on WeaponDependent still having
            // its value from the start.
            combos->WeaponComboEvent.Remove(*director, this);
            combos->OverallComboEvent.Remove(*director, this);
        }
    }
    listening = false;
    if (combos) combos->UpdateComboMeter(0, "", true);
}

std::string ComboTask::TaskStatus() const {
    return TaskText + "\n最大连击 " + character::combos::WeaponEnumName(RequiredWeapon) + ": X" +
           std::to_string(maxComboAchieved) + "/" + std::to_string(RequiredComboCount);
}

}  // namespace game::missions::tasks
