/*
 * Collects the achievements below its object, passes game events to the unfinished ones and
 * handles what follows a completion. An event goes through Deliver to a kind's handler, which may
 * call AchievComplite; that stores the record and comes back here through Completed. The list all
 * serves saving and loading, while active shrinks with each completion. OnCreate registers the
 * instance before OnStart runs Init, because the collection kind looks the book up from there.
 */
#include "game/missions/achievements/achievement_book.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/profile/player_info_manager.h"

namespace game::missions::achievements {

namespace {
/// The reward panel's header for an achievement.
constexpr const char* RewardHeader = "解锁成就";
}  // namespace

AchievementBook* AchievementBook::Instance() { return core::RegisteredInstance<AchievementBook>().Get(); }

void AchievementBook::OnCreate() { core::RegisteredInstance<AchievementBook>() = engine::Ref<AchievementBook>(*this); }

void AchievementBook::OnStart() {
    all.clear();
    for (Achievement* achievement : Owner().GetAllInChildren<Achievement>(true)) {
        all.emplace_back(*achievement);
        achievement->Init();
    }
    // Must sit between Init and the load: it overwrites the stored records with the fresh ones,
    // which the load then reads back.
    if (AchievmentsReset) SaveAchievements();
    LoadAchievements();
    // Built after the load, since only then is it known which achievements were done in an earlier
    // game.
    active.clear();
    for (auto& achievement : all)
        if (!achievement->Done()) active.push_back(achievement);
}

void AchievementBook::SaveAchievements() {
    for (auto& achievement : all)
        if (achievement) achievement->SaveAchiev();
}

void AchievementBook::LoadAchievements() {
    for (auto& achievement : all)
        if (achievement) achievement->LoadAchiev();
}

void AchievementBook::OnPause(bool paused) {
    if (paused) SaveAchievements();
}

void AchievementBook::OnQuit() { SaveAchievements(); }

void AchievementBook::OnDestroy() {
    // Leaving for the menu; at the game's end the save may already be closed.
    try {
        SaveAchievements();
    } catch (const engine::Error& error) {
        engine::log::Info("Achievements: not saved at the end: {}", error.what());
    }
}

void AchievementBook::Completed(Achievement& achievement) {
    // Matched by address, so two achievements with the same name stay apart.
    std::erase_if(active, [&](const engine::Ref<Achievement>& a) { return a.Get() == &achievement; });
    engine::log::Info("Achievements: {} done", achievement.achievementName);
    ShowPopUp(achievement);
    if (PlaySound) PlaySound();
    // No reward ends the matter here, after the pop-up and the sound.
    if (achievement.Rewards.Empty()) return;
    // A set ShowReward does the granting itself, so the counters below must not be touched as well
    // or the reward would be paid twice.
    if (ShowReward) {
        ShowReward(achievement.Rewards, RewardHeader);
        return;
    }
    if (auto* counters = core::PlayerInfoManager::Instance()) {
        counters->ChangeInfoValue(core::PlayerInfoType::Money, achievement.Rewards.Money, false);
        counters->ChangeInfoValue(core::PlayerInfoType::Gems, achievement.Rewards.Gems, false);
        counters->ChangeInfoValue(core::PlayerInfoType::Experience, achievement.Rewards.Experience, false);
    }
}

void AchievementBook::ShowPopUp(const Achievement& achievement) {
    if (!achievmentUI) return;
    engine::SceneObject& popUp = *achievmentUI;
    popUp.SetActive(true);
    if (auto* picture = popUp.Find("Picture")) {
        // Without a picture the image object is hidden, so a sprite from an earlier pop-up does
        // not stay on show.
        picture->SetActive(achievement.achievementPicture != nullptr);
        if (auto* image = picture->Get<engine::Image>(); image && achievement.achievementPicture)
            image->SetSprite(achievement.achievementPicture);
    }
    if (auto* name = popUp.Find("AchevmentNameText"))
        if (auto* text = name->Get<engine::Text>()) text->SetText(achievement.achievementName);
}

template <class F>
void AchievementBook::Deliver(F&& event) {
    // A completion takes its achievement out of the list: walk a copy.
    const auto receivers = active;
    // The Done check matters because of the copy: if one handler's completion sets off another
    // event that finishes a later entry, that entry is still in this copy and must be skipped.
    for (const auto& achievement : receivers)
        if (achievement && !achievement->Done()) event(*achievement);
}

void AchievementBook::PlayerDead(DethType type) {
    Deliver([&](Achievement& a) { a.PlayerDeadEvent(type); });
}
void AchievementBook::NpcKilled(bool victimIsVehicle, bool killerIsPlayer) {
    Deliver([&](Achievement& a) { a.NpcKilledEvent(victimIsVehicle, killerIsPlayer); });
}
void AchievementBook::GetIntoVehicle(VehicleSeen vehicle) {
    Deliver([&](Achievement& a) { a.GetIntoVehicleEvent(vehicle); });
}
void AchievementBook::GetOutVehicle(VehicleSeen vehicle) {
    Deliver([&](Achievement& a) { a.GetOutVehicleEvent(vehicle); });
}
void AchievementBook::VehicleDrawing(VehicleSeen vehicle) {
    Deliver([&](Achievement& a) { a.VehicleDrawingEvent(vehicle); });
}
void AchievementBook::PickUpCollection(const std::string& name) {
    Deliver([&](Achievement& a) { a.PickUpCollectionEvent(name); });
}
void AchievementBook::GetLevel(int level) {
    Deliver([&](Achievement& a) { a.GetLevelEvent(level); });
}
void AchievementBook::GetShop() {
    Deliver([](Achievement& a) { a.GetShopEvent(); });
}

}  // namespace game::missions::achievements
