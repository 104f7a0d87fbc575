/*
 * Turns button presses into counter changes and toasts, going through the shared QuendaCallSDK and
 * PlayerInfoManager instances, which are looked up on each use and may be null. Ticket purchases
 * and spending meet in ChangVideoTicketNum, whose broadcast brings the count label up to date. The
 * social bonus is guarded by a flag kept in the profile.
 */
#include "game/publisher/rewards/reward_buttons.h"

#include "engine/ui/text/text.h"
#include "game/core/events/messager.h"
#include "game/core/profile/base_profile.h"
#include "game/publisher/quenda_call_sdk.h"

namespace game::publisher {
namespace {
constexpr std::string_view SocialBonusKey = "SocialBonus";
constexpr const char* Rewarded = "观看成功，奖励已下发";
}  // namespace

void VideoTicketPage::BuyVideoTickets() {
    auto* bridge = QuendaCallSDK::Instance();
    auto* counters = core::PlayerInfoManager::Instance();
    if (!bridge || !counters) return;
    // The price itself is enough: 500 gems buy a ticket, 499 do not.
    if (core::PlayerInfoManager::Gems() < TicketPrice) {
        bridge->ShowToast("钻石不足");
        return;
    }
    counters->ChangeInfoValue(core::PlayerInfoType::Gems, -TicketPrice, false);
    bridge->ChangVideoTicketNum(1);
    bridge->ShowToast("购买成功，视频券+1");
}

void VideoTicketsTxt::OnEnable() { ShowCount(); }

void VideoTicketsTxt::OnStart() {
    core::Messager::AddListener(core::GameEvent::VideoTicketsChange, *this, &VideoTicketsTxt::ShowCount);
    listening = true;
    ShowCount();
}

void VideoTicketsTxt::OnDestroy() {
    // The flag is set in OnStart, so a label destroyed before it started removes no listener.
    if (listening)
        core::Messager::RemoveListener(core::GameEvent::VideoTicketsChange, *this, &VideoTicketsTxt::ShowCount);
}

void VideoTicketsTxt::ShowCount() {
    auto* label = text.Get();
    auto* bridge = QuendaCallSDK::Instance();
    if (label && bridge) label->SetText(std::to_string(bridge->m_VideoTicketNums));
}

void FreeCrashAndGem::OnThisButtoncClick() {
    auto* bridge = QuendaCallSDK::Instance();
    if (!bridge) return;
    if (InfoType == core::PlayerInfoType::Gems) {
        bridge->BuyGems_Free();
    } else if (InfoType == core::PlayerInfoType::Money) {
        // With a ticket this runs inside the call, otherwise after the video's answer. It captures
        // nothing and looks both managers up again, so it does not depend on this button still
        // existing.
        bridge->Vd_FreeCrash([] {
            if (auto* counters = core::PlayerInfoManager::Instance())
                counters->ChangeInfoValue(core::PlayerInfoType::Money, FreeMoney, false);
            if (auto* bridge = QuendaCallSDK::Instance()) bridge->ShowToast(Rewarded);
        });
    }
}

bool FollowUs::BonusUsed() { return core::BaseProfile::ResolveValue<bool>(SocialBonusKey, false); }

void FollowUs::ChangeText() {
    if (auto* label = bonusText.Get())
        label->SetText(BonusUsed() ? "follow us" : "follow us to get bonuses " + std::to_string(bonus));
}

void FollowUs::Claim() {
    auto* counters = core::PlayerInfoManager::Instance();
    if (!BonusUsed() && counters) {
        // Marked as used before the money is added, so a second press on either page button pays
        // nothing. Without counters the flag stays unset and the bonus can still be claimed later.
        core::BaseProfile::StoreValue(true, SocialBonusKey);
        counters->ChangeInfoValue(core::PlayerInfoType::Money, bonus, false);
    }
    ChangeText();
}

}  // namespace game::publisher
