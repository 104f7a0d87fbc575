/*
 * Fills achievement rows for two lists that share AchievementPanelItem. AchievmentPanel reads the
 * live achievements of the book and borrows its rows from the pool when there is one, giving them
 * back in OnDisable. AchievmentsViewController works without a book: it takes names, texts and
 * pictures from a prefab's prototype and the progress from the save. Both routes end in InitInfo,
 * which decides what a row shows.
 */
#include "game/missions/achievements/achievement_lists.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/missions/achievements/achievement.h"
#include "game/missions/achievements/achievement_book.h"

namespace game::missions::achievements {

AchievmentInfo GenerateInfo(const Achievement& achievement) {
    AchievmentInfo info;
    info.id = achievement.achievementName;
    info.description = achievement.achievementDiscription;
    info.icon = achievement.achievementPicture;
    // With no stored record, the status fields keep the defaults of AchievmentInfo and full info
    // is not switched on here.
    if (core::BaseProfile::HasKey(achievement.achievementName)) {
        const auto stored = core::BaseProfile::ResolveValue(achievement.achievementName, SaveLoadAchievmentStruct{});
        info.isDone = stored.isDone;
        info.currentProgress = stored.achiveCounter;
        info.targetValue = stored.achiveTarget;
        info.showFullInfo = true;
    }
    return info;
}

void AchievementPanelItem::Init(const Achievement& achievement) {
    AchievmentInfo info;
    info.id = achievement.achievementName;
    info.description = achievement.achievementDiscription;
    info.icon = achievement.achievementPicture;
    info.isDone = achievement.achiveParams.isDone;
    info.currentProgress = achievement.achiveParams.achiveCounter;
    info.targetValue = achievement.achiveParams.achiveTarget;
    info.showFullInfo = true;
    InitInfo(info);
}

void AchievementPanelItem::InitInfo(const AchievmentInfo& info) {
    if (AchievName) AchievName->SetText(info.id);
    if (AchievDescription) AchievDescription->SetText(info.description);
    if (AchievIcon) AchievIcon->SetSprite(info.icon);
    // A target of 0 means there is nothing to measure, so the slider and the text are hidden
    // instead of showing 0 / 0.
    const bool withStatus = info.showFullInfo && info.targetValue != 0;
    if (StatusSlider) {
        StatusSlider->Owner().SetActive(withStatus);
        if (withStatus) {
            StatusSlider->SetRange(0, static_cast<float>(info.targetValue));
            // Set without notifying, since this is display and not a change by the player.
            StatusSlider->SetValueWithoutNotify(static_cast<float>(info.currentProgress));
            StatusSlider->SetInteractable(false);
        }
    }
    if (StatusText) {
        StatusText->Owner().SetActive(withStatus);
        StatusText->SetText(fmt::format("{} / {}", info.currentProgress, info.targetValue));
    }
    // Without full info neither mark shows, so the row does not claim a status it does not know.
    if (DoneContrainer) DoneContrainer->SetActive(info.showFullInfo && info.isDone);
    if (NotDoneContainer) NotDoneContainer->SetActive(info.showFullInfo && !info.isDone);
}

void AchievmentPanel::OnEnable() {
    auto* book = AchievementBook::Instance();
    if (!book || !achievHolder || !AchievPanelItem) return;
    for (const auto& achievement : book->allAchievements()) {
        if (!achievement) continue;
        // Whichever way the row is made, it is recorded in rows below, which is how OnDisable
        // finds it again.
        engine::SceneObject& row = core::PoolManager::InstanceOrNull()
                                       ? core::PoolManager::Instance().GetFromPool(*AchievPanelItem)
                                       : TheWorld().Instantiate(*AchievPanelItem);
        row.SetParent(achievHolder.Get(), false);
        row.SetLocalScale(engine::Vec3(1));
        row.SetActive(true);
        if (auto* item = row.Get<AchievementPanelItem>()) item->Init(*achievement);
        rows.emplace_back(row);
    }
}

void AchievmentPanel::OnDisable() {
    for (auto& row : rows) {
        if (!row) continue;
        // Destroyed when there is no pool or the pool does not take the row back.
        if (!core::PoolManager::InstanceOrNull() || !core::PoolManager::Instance().ReturnToPool(row.Get()))
            TheWorld().Destroy(*row);
    }
    rows.clear();
}

void AchievmentsViewController::OnEnable() {
    if (!achievHolder || !AchievPanelItem || !GameEventManagerPrefab) return;
    // Clears the holder first, so opening the list again does not double its rows. The copy keeps
    // the loop independent of changes to the child list.
    for (engine::SceneObject* child : std::vector(achievHolder->Children().begin(), achievHolder->Children().end()))
        TheWorld().Destroy(*child);
    for (Achievement* achievement : GameEventManagerPrefab->Prototype().GetAllInChildren<Achievement>(true)) {
        engine::SceneObject& row = TheWorld().Instantiate(*AchievPanelItem, achievHolder.Get());
        if (auto* item = row.Get<AchievementPanelItem>()) item->InitInfo(GenerateInfo(*achievement));
    }
}

}  // namespace game::missions::achievements
