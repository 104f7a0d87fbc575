/*
 * Ties the quest widgets to the director and to the stored arrow setting. The remaining-count
 * label is driven by messages, while the list rows are filled from the director's running quests:
 * a reload clears the rows, binds quests to them and then repaints the mark pictures. A row click
 * only moves the mark, so a repaint is enough; a cancel changes the set of quests and needs the
 * full reload. Where no director exists, the steps that need it are skipped.
 */
#include "game/missions/panels/quest_panels.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "game/core/events/messager.h"
#include "game/missions/director/game_event_manager.h"
#include "game/missions/points/qwest_timer_manager.h"
#include "game/missions/quests/qwest_profile.h"

namespace game::missions::panels {
using core::GameEvent;
using core::Messager;
using director::GameEventManager;

void QwestRemainCtl::OnStart() {
    if (m_QwestRemainTxt) m_QwestRemainTxt->SetText("");
    Messager::AddListener(GameEvent::RemainNum, *this, &QwestRemainCtl::ShowRemain);
    Messager::AddListener(GameEvent::HideTxt, *this, &QwestRemainCtl::Hide);
}

// Removes the same two listeners that OnStart added, so no message reaches a destroyed label.
void QwestRemainCtl::OnDestroy() {
    Messager::RemoveListener(GameEvent::RemainNum, *this, &QwestRemainCtl::ShowRemain);
    Messager::RemoveListener(GameEvent::HideTxt, *this, &QwestRemainCtl::Hide);
}

void QwestRemainCtl::ShowRemain(int remain) {
    if (m_QwestRemainTxt) m_QwestRemainTxt->SetText("任务目标剩余数：" + std::to_string(remain));
}

void QwestRemainCtl::Hide() {
    if (m_QwestRemainTxt) m_QwestRemainTxt->SetText("");
}

void QwestUIRecord::RecordClick() {
    auto* director = GameEventManager::InstanceOrNull();
    // The mark stays where it is while a massacre task is active.
    if (!Qwest || !director || director->MassacreTaskActive) return;
    director->MarkedQwest = Qwest;
    director->RefreshQwestArrow();
    if (auto* list = Owner().GetInParent<QwestPanelManager>()) list->ReviewRecords();
}

void QwestUIRecord::CancelQwest() {
    if (!Qwest) return;
    quests::Qwest* quest = Qwest;
    if (auto* timer = points::QwestTimerManager::InstanceOrNull()) timer->QwestCanceled(*quest);
    if (auto* director = GameEventManager::InstanceOrNull()) director->QwestFailed(*quest);
    // The reload comes last, so the rows are rebuilt from what the director holds after the
    // failure.
    if (auto* list = Owner().GetInParent<QwestPanelManager>()) list->ReloadRecords();
}

void QwestPanelManager::OnPanelOpen() {
    if (GameEventManager::InstanceOrNull()) ReloadRecords();
}

void QwestPanelManager::ReloadRecords() {
    for (auto& record : Records) {
        if (!record) continue;
        record->Owner().SetActive(false);
        // Rows left without a quest keep null here, which makes clicks and ReviewRecords skip
        // them.
        record->Qwest = nullptr;
    }
    auto* director = GameEventManager::InstanceOrNull();
    if (!director) return;
    std::size_t row = 1;
    for (quests::Qwest* quest : director->ActiveQwests) {
        // Rows start at 1, so with 4 records and 5 quests the first three quests are listed and
        // the last two are not.
        if (row >= Records.size()) break;
        if (QwestUIRecord* record = Records[row++].Get()) {
            record->Owner().SetActive(true);
            record->Qwest = quest;
            if (record->Label) record->Label->SetText(quest->GetQwestStatus());
        }
    }
    if (!Records.empty() && Records[0]) Records[0]->Owner().SetActive(director->ActiveQwests.empty());
    ReviewRecords();
}

void QwestPanelManager::ReviewRecords() {
    auto* director = GameEventManager::InstanceOrNull();
    for (auto& record : Records) {
        if (!record || !record->Qwest || !record->Picture) continue;
        // Without a director no row counts as marked, and the bound rows get the default picture.
        const bool marked = director && director->MarkedQwest == record->Qwest;
        record->Picture->SetSprite(marked ? markSprite : defaultSprite);
    }
}

void QwestArrowToggle::OnEnable() {
    // Shows the stored setting; setting it this way stores nothing.
    if (Switch) Switch->SetIsOnWithoutNotify(quests::QwestProfile::QwestArrow());
}

void QwestArrowToggle::Toggle(bool isChecked) {
    quests::QwestProfile::SetQwestArrow(isChecked);
    if (auto* director = GameEventManager::InstanceOrNull()) director->RefreshQwestArrow();
}

}  // namespace game::missions::panels
