/*
 * Implements the goals: a kind prepares its record in Init, reacts to the events it cares about
 * and calls AchievComplite when the goal is met. Some compare a counter with the target, the list
 * kinds strike entries off until nothing is left, and the taxi kind runs a clock after each frame.
 * Collection progress is read from the book's CollectionsPort. Init has to come before LoadAchiev,
 * because the load falls back on the values Init has set and may replace them with stored ones.
 */
#include "game/missions/achievements/achievement_kinds.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "game/core/flow/game_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/missions/achievements/achievement_book.h"

namespace game::missions::achievements {

const char* CollectionName(CollectionTypes type) {
    switch (type) {
        case CollectionTypes::Pictures:
            return "Pictures";
        case CollectionTypes::Mask:
            return "Mask";
        case CollectionTypes::Balloon:
            return "Balloon";
    }
    // A value outside the enumeration, such as a cast integer, falls back to the first kind's
    // name.
    return "Pictures";
}

namespace {
/// A stored list of enumeration values under `key`; none when nothing (or nothing but 0 entries)
/// is stored, so the authored list stays.
template <class E>
bool LoadList(const std::string& key, std::vector<E>& into) {
    if (core::BaseProfile::ResolveValue<int>(key + std::string(core::BaseProfile::ArrayLengthInteline), 0) <= 0)
        return false;
    into.clear();
    for (int value : core::BaseProfile::ResolveArray<int>(key)) into.push_back(static_cast<E>(value));
    return true;
}

template <class E>
void SaveList(const std::string& key, const std::vector<E>& list) {
    std::vector<int> values;
    values.reserve(list.size());
    // Entries are saved as plain integers, so renumbering the enumeration would change what
    // existing saves mean.
    for (E value : list) values.push_back(static_cast<int>(value));
    core::BaseProfile::StoreArray(values, key);
}

/// Takes `value` out of `list`; false when it was not there.
template <class E>
bool TakeOut(std::vector<E>& list, E value) {
    auto at = std::find(list.begin(), list.end(), value);
    if (at == list.end()) return false;
    // Only the first match goes: a list holding the same value twice needs two matching events.
    list.erase(at);
    return true;
}
}  // namespace

void KillAchievement::Init() {
    Achievement::Init();
    // Set after the base call, which zeroes the target.
    achiveParams.achiveTarget = ACHIEVTARGERT;
}

void KillAchievement::NpcKilledEvent(bool victimIsVehicle, bool killerIsPlayer) {
    if (victimIsVehicle || !killerIsPlayer) return;
    ++achiveParams.achiveCounter;
    if (achiveParams.achiveCounter >= achiveParams.achiveTarget) AchievComplite();
}

void DieAchievment::Init() {
    Achievement::Init();
    achiveParams.achiveTarget = ACHIEVTARGERT;
}

void DieAchievment::PlayerDeadEvent(DethType) {
    // The count first, so the list never shows "20 / 20" undone.
    ++achiveParams.achiveCounter;
    if (achiveParams.achiveCounter >= achiveParams.achiveTarget) AchievComplite();
}

void GetLevellAchievement::Init() {
    Achievement::Init();
    achiveParams.achiveTarget = ACHIEVTARGERT;
}

void GetLevellAchievement::GetLevelEvent(int level) {
    // The level replaces the count instead of adding to it. With a target of 20, going from 19
    // straight to 21 still completes, because the test is >=.
    achiveParams.achiveCounter = level;
    if (achiveParams.achiveCounter >= achiveParams.achiveTarget) AchievComplite();
}

void GetStoreAchievement::Init() {
    Achievement::Init();
    achiveParams.achiveTarget = ACHIEVTARGERT;
}

void GetStoreAchievement::GetShopEvent() {
    ++achiveParams.achiveCounter;
    if (achiveParams.achiveCounter >= achiveParams.achiveTarget) AchievComplite();
}

// The target stays 0, which the list rows take as having no progress to show.
void DrownTankAchievement::Init() { Achievement::Init(); }

void DrownTankAchievement::VehicleDrawingEvent(VehicleSeen vehicle) {
    if (vehicle.Type == vehicles::VehicleType::Tank) AchievComplite();
}

void CollectionAchievement::Init() {
    Achievement::Init();
    // Needs the book to be registered already; without it this kind hears neither signal.
    if (auto* book = AchievementBook::Instance()) {
        book->CollectionsPort.OnManagerInitAction.Add(*this, [this] { ReadFromCollections(); });
        book->CollectionsPort.OnElementTakenEvent.Add(*this, &CollectionAchievement::ElementTaken);
    }
}

void CollectionAchievement::LoadAchiev() {
    Achievement::LoadAchiev();
    // The collectibles may have announced themselves before the scene started: read them now.
    auto* book = AchievementBook::Instance();
    if (book && book->CollectionsPort.Initialised && book->CollectionsPort.Initialised()) ReadFromCollections();
}

void CollectionAchievement::ReadFromCollections() {
    auto* book = AchievementBook::Instance();
    if (!book) return;
    auto& port = book->CollectionsPort;
    // Live numbers replace the stored ones; an empty function leaves the stored number in place.
    if (port.Total) achiveParams.achiveTarget = port.Total(collectionType);
    if (port.Collected) achiveParams.achiveCounter = port.Collected(collectionType);
}

void CollectionAchievement::ElementTaken(CollectionTypes type) {
    // Arrives straight from the signal, not through Deliver, and only moves the count; completion
    // waits for PickUpCollectionEvent.
    if (type == collectionType) ++achiveParams.achiveCounter;
}

void CollectionAchievement::PickUpCollectionEvent(const std::string& name) {
    if (name == CollectionName(collectionType)) AchievComplite();
}

void CarThiefAchievement::Init() {
    Achievement::Init();
    // Taken from the full authored list, before a load can shorten it. With 5 models and 2 already
    // driven, the save holds 3 models, count 2 and target 5.
    achiveParams.achiveTarget = static_cast<int>(carsYouNeed.size());
}

void CarThiefAchievement::SaveAchiev() {
    Achievement::SaveAchiev();
    SaveList(achievementName + "CarsList", carsYouNeed);
}

void CarThiefAchievement::LoadAchiev() {
    Achievement::LoadAchiev();
    // Once done, the list no longer matters, so the authored one is left as it is.
    if (!achiveParams.isDone) LoadList(achievementName + "CarsList", carsYouNeed);
}

void CarThiefAchievement::GetIntoVehicleEvent(VehicleSeen vehicle) {
    if (!TakeOut(carsYouNeed, vehicle.Model)) return;
    if (core::GameManager::ShowDebugs) engine::log::Info("Dude, You stole my {}", static_cast<int>(vehicle.Model));
    ++achiveParams.achiveCounter;
    if (carsYouNeed.empty()) AchievComplite();
}

void SuicideAchievment::Init() {
    Achievement::Init();
    achiveParams.achiveTarget = static_cast<int>(deathYouNeed.size());
}

void SuicideAchievment::SaveAchiev() {
    Achievement::SaveAchiev();
    SaveList(achievementName + "deathYouNeed", deathYouNeed);
}

void SuicideAchievment::LoadAchiev() {
    Achievement::LoadAchiev();
    if (!achiveParams.isDone) LoadList(achievementName + "deathYouNeed", deathYouNeed);
}

void SuicideAchievment::PlayerDeadEvent(DethType type) {
    if (!TakeOut(deathYouNeed, type)) return;
    ++achiveParams.achiveCounter;
    // The empty list decides, not the counter against the target.
    if (deathYouNeed.empty()) AchievComplite();
}

void TaxiDriverAchievement::Init() {
    timeLeft = StartTime;
    achiveParams = {false, 0, static_cast<int>(StartTime)};
}

void TaxiDriverAchievement::GetIntoVehicleEvent(VehicleSeen vehicle) {
    if (vehicle.Model == vehicles::VehicleList::Taxi) isTimerOn = true;
}

// Leaving whatever vehicle stops the clock; timeLeft keeps its value for the next ride.
void TaxiDriverAchievement::GetOutVehicleEvent(VehicleSeen) { isTimerOn = false; }

void TaxiDriverAchievement::PlayerDeadEvent(DethType) { isTimerOn = false; }

void TaxiDriverAchievement::OnAfterFrame() {
    if (!isTimerOn) return;
    timeLeft -= engine::Time::DeltaTime();
    if (timeLeft <= 0) {
        isTimerOn = false;
        AchievComplite();
    }
}

void TaxiDriverAchievement::OnDestroy() { isTimerOn = false; }

void TaxiDriverAchievement::SaveAchiev() {
    // Whole seconds only: with 479.5 s left, 120.5 s have passed and 120 is stored, so the next
    // load resumes at 480. During play the count is refreshed only here, so this must come before
    // the base call writes it.
    achiveParams.achiveCounter = static_cast<int>(StartTime - timeLeft);
    Achievement::SaveAchiev();
}

void TaxiDriverAchievement::LoadAchiev() {
    Achievement::LoadAchiev();
    timeLeft = StartTime - static_cast<float>(achiveParams.achiveCounter);
}

}  // namespace game::missions::achievements
