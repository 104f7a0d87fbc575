/*
 * Shows the reward of a completed quest and holds the game paused while it is on screen. Showing
 * copies the reward, builds the text lines, offers the doubling buttons and decides when the
 * player may continue; hiding undoes the pause and restores the back buttons. The doubling buttons
 * work on the copied reward and pay out through a rewarded video. A process-wide count of
 * openings, shared by showing and hiding, picks which of the two adverts an opening gets.
 */
#include "game/missions/panels/qwest_complete_panel.h"

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "game/core/flow/gameplay_utils.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/timing/timer_scheduler.h"
#include "game/interface/panels/dialog_mgr.h"
#include "game/interface/panels/small_panels.h"
#include "game/missions/missions_ports.h"
#include "game/publisher/ads_id.h"
#include "game/publisher/quenda_call_sdk.h"

namespace game::missions::panels {
namespace {
auto& Registered() { return core::RegisteredInstance<QwestCompletePanel>(); }
using core::PlayerInfoManager;
using core::PlayerInfoType;

bool IsTransformer() {
    auto& ask = GameMissionsPorts().PlayerIsTransformer;
    return ask && ask();
}

void Advert(std::string_view placement) {
    if (auto& show = GameMissionsPorts().Interstitial) show(placement);
}

// With no video port the grant runs at once, inside this call; with one, it runs whenever the port
// calls it.
void WithVideo(std::string_view placement, std::function<void()> granted) {
    if (auto& video = GameMissionsPorts().RewardedVideo) return video(placement, std::move(granted));
    granted();
}

const char* FactionName(character::damage::Faction faction) {
    using F = character::damage::Faction;
    switch (faction) {
        case F::Civilian:
            return "市民";
        case F::Gang:
            return "街头帮派";
        case F::Police:
            return "警察";
        case F::Military:
            return "军队";
        case F::Rednecks:
            return "乡巴佬";
        case F::Mafia:
            return "黑手党";
        case F::Yakuza:
            return "极道";
        case F::Boss:
            return "老大";
        default:
            return "路人";
    }
}
}  // namespace

QwestCompletePanel& QwestCompletePanel::Instance() {
    if (auto* panel = InstanceOrNull()) return *panel;
    throw engine::Error("Qwest Complete Panel Not Find");
}

QwestCompletePanel* QwestCompletePanel::InstanceOrNull() { return Registered().Get(); }

void QwestCompletePanel::OnCreate() { Registered() = engine::Ref<QwestCompletePanel>(*this); }

void QwestCompletePanel::OnDestroy() {
    // The slot is cleared only if it still names this panel, so another one registered in the
    // meantime stays reachable.
    if (Registered().Get() == this) Registered().Reset();
    // A pause this panel made must not outlive it, or nothing here would resume the game.
    if (timeWasFreezed) core::GameplayUtils::ResumeGame();
}

void QwestCompletePanel::SetShown(engine::Ref<engine::SceneObject>& button, bool shown) {
    if (button) button->SetActive(shown);
}

void QwestCompletePanel::AddTextInfo(const std::string& text) {
    lines.push_back(text);
    if (ContentText) ContentText->SetText(engine::Join(lines, "\n"));
}

void QwestCompletePanel::ShowCompletedQwestInfo(const std::string& headerMessage,
                                                const quests::UniversalReward& reward) {
    // Leaving before the count means that quests without a reward don't shift the advert rhythm.
    if (!reward.IsHaveReward()) return;
    int& openings = publisher::QuendaCallSDK::QuestPageOpenTimes();
    ++openings;
    // The copy outlives the caller's reward and is what the doubling handlers read and zero later.
    m_CurrentReward = reward;
    if (MissionCompletePanel) MissionCompletePanel->SetActive(true);
    interface::BackButton::ChangeBackButtonsStatus(false);
    if (HeaderText) HeaderText->SetText(headerMessage);
    lines.clear();
    if (ContentText) ContentText->SetText("");
    const bool vip = PlayerInfoManager::VipLevel() >= 1;
    SetShown(m_DoubleCrash, reward.MoneyReward > 0);
    if (reward.MoneyReward > 0) {
        const std::string amount = quests::AmountWithVipBonus(reward.MoneyReward, false);
        // A transformer sees the money amount as experience, and only with VIP; other bodies see
        // gems without the bonus text or coins with it.
        if (!IsTransformer())
            AddTextInfo(reward.RewardInGems ? "+" + std::to_string(reward.MoneyReward) + " 宝石!"
                                            : "+" + amount + " 金币!");
        else if (vip)
            AddTextInfo("+" + amount + " 经验!");
    }
    SetShown(m_DoubleExp, reward.ExperienceReward > 0);
    if (reward.ExperienceReward > 0)
        AddTextInfo("+" + quests::AmountWithVipBonus(reward.ExperienceReward, true) + " 经验!");
    if (auto& name = GameMissionsPorts().ItemName)
        if (auto item = name(reward.ItemRewardID)) AddTextInfo(*item);
    for (const auto& relation : reward.RelationRewards) {
        if (relation.ChangeRelationValue > 0) AddTextInfo(std::string("+") + FactionName(relation.Faction) + " 好感");
        if (relation.ChangeRelationValue < 0) AddTextInfo(std::string("-") + FactionName(relation.Faction) + " 好感");
    }
    // The flag records that this panel made the pause. If the game was already paused by something
    // else, it stays false and closing leaves that pause alone.
    if (!core::GameplayUtils::OnPause()) {
        core::GameplayUtils::PauseGame();
        timeWasFreezed = true;
    }
    rewardShow = true;
    // Openings 1 and 2 hide the button until the timer fires and shows an advert; opening 3 shows
    // it at once and leaves the advert to HideQwestInfo.
    if (openings % 3 != 0) {
        SetShown(m_btnConinue, false);
        if (btnTimer) core::TimerScheduler::RemoveTimer(btnTimer);
        btnTimer = core::TimerScheduler::AddTimer(2000, 0, *this, [this] {
            // The id is forgotten once the timer fires, so the next opening doesn't try to remove
            // a finished timer.
            btnTimer = 0;
            SetShown(m_btnConinue, true);
            Advert(publisher::ADsID::InsertAd_QuestPage);
        });
    } else {
        SetShown(m_btnConinue, true);
    }
}

void QwestCompletePanel::OnFrame() {
    // Takes over when a pause made elsewhere ends while the reward is still showing, so the game
    // doesn't run behind the panel.
    if (rewardShow && !timeWasFreezed && !core::GameplayUtils::OnPause()) {
        core::GameplayUtils::PauseGame();
        timeWasFreezed = true;
    }
}

void QwestCompletePanel::HideQwestInfo() {
    // A second close does nothing, which keeps the resume and the advert to one per showing.
    if (!rewardShow) return;
    if (timeWasFreezed) core::GameplayUtils::ResumeGame();
    timeWasFreezed = false;
    interface::BackButton::ChangeBackButtonsStatus(true);
    if (MissionCompletePanel) MissionCompletePanel->SetActive(false);
    rewardShow = false;
    if (publisher::QuendaCallSDK::QuestPageOpenTimes() % 3 == 0) Advert(publisher::ADsID::InsertVd_CloseQuest);
}

void QwestCompletePanel::DoubleExp() {
    const int amount = m_CurrentReward.ExperienceReward;
    if (amount <= 0) return;
    SetShown(m_DoubleExp, false);
    // Zeroed before the video starts, so a repeated click finds no amount and can't pay twice.
    m_CurrentReward.ExperienceReward = 0;
    WithVideo(publisher::ADsID::Vd_DoubleQuestExp, [amount] {
        if (auto& add = GameMissionsPorts().AddExperience) add(amount, false);
        if (auto* dialogs = interface::DialogMgr::Instance()) dialogs->ShowDialog("领取成功");
    });
}

void QwestCompletePanel::DoubleCrash() {
    const int amount = m_CurrentReward.MoneyReward;
    const bool inGems = m_CurrentReward.RewardInGems;
    if (amount <= 0) return;
    SetShown(m_DoubleCrash, false);
    m_CurrentReward.MoneyReward = 0;
    // Amount and currency are captured by value, because m_CurrentReward is already zeroed and
    // another quest may replace it before the grant runs.
    WithVideo(publisher::ADsID::Vd_DoubleQuestCrash, [amount, inGems] {
        if (PlayerInfoManager::Instance()) {
            if (inGems)
                PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + amount);
            else
                PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, amount, false);
        }
        if (auto* dialogs = interface::DialogMgr::Instance()) dialogs->ShowDialog("领取成功");
    });
}

}  // namespace game::missions::panels
