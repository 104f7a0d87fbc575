// Interstitials placed by the screens: each checks the first-game gate where it has one, moves its
// counter, asks whether the plugin has one and sends it, at once or a second later. Those with a
// mask block touches from then until the plugin's close answer of the same code hides it.

#include "engine/base/log.h"
#include "engine/store/key_value_store.h"
#include "game/core/profile/base_profile.h"
#include "game/core/timing/timer_scheduler.h"
#include "game/publisher/ads_id.h"
#include "game/publisher/mask_mgr.h"
#include "game/publisher/quenda_call_sdk.h"

namespace game::publisher {
namespace {
constexpr std::uint32_t InterstitialDelayMs = 1000;

bool FirstGameGateOpen() { return core::BaseProfile::Store().GetInt(core::PlayerPrefeId::FirstGame) != 0; }

// Without a MaskMgr nothing is blocked, yet the interstitial is still sent.
void ShowMask() {
    if (auto* mask = MaskMgr::_Instance()) mask->Show();
}

// The weapon panel and the shop share one counter: calls 1, 3 and 4 of every 5 show one.
bool SharedCounterShows(int& counter) {
    // OpenAdTimes starts at -1, so the first call gives 0 and shows; then come 1 (none), 2 and 3
    // (both show), 4 (none) and 0 again.
    counter = (counter + 1) % 5;
    return counter == 0 || counter == 2 || counter == 3;
}
}  // namespace

void QuendaCallSDK::PlacedInterstitial(std::string_view code, bool mask) {
    if (!Available(QndCallSDKReturnString(code))) return;
    QndCallSDK(code);
    // The mask may follow the send because a transport never delivers inside a call: the close
    // answer that hides it cannot come before it is up.
    if (mask) ShowMask();
}

// `timer` must be a field that outlives the wait, since the callback keeps a reference to it; 0
// means nothing is waiting. Availability is asked now and not again at the send.
void QuendaCallSDK::DelayedInterstitial(std::string_view code, std::uint32_t& timer) {
    if (!Available(QndCallSDKReturnString(code))) return;
    ShowMask();
    // A newer request replaces one still waiting, so one placement never sends twice.
    if (timer != 0) core::TimerScheduler::RemoveTimer(timer);
    // The callback runs after this call has returned, so it needs its own copy of the text.
    const std::string sent(code);
    timer = core::TimerScheduler::AddTimer(InterstitialDelayMs, 0, Owner(), [sent, &timer] {
        // The timer removes itself and clears the id before sending, so the next request does not
        // try to remove a timer that is gone.
        core::TimerScheduler::RemoveTimer(timer);
        timer = 0;
        QndCallSDK(sent);
    });
}

void QuendaCallSDK::Pause() {
    engine::log::Info("暂停页面");
    if (FirstGameGateOpen()) PlacedInterstitial(ADsID::Pause, true);
}

void QuendaCallSDK::ChooseWeapon() {
    if (!FirstGameGateOpen()) return;
    // The gate comes first, so calls behind a closed gate do not use up a turn of the counter.
    if (SharedCounterShows(OpenAdTimes)) PlacedInterstitial(ADsID::ChooseWeapon, true);
}

void QuendaCallSDK::OpenShop() {
    if (!FirstGameGateOpen()) return;
    if (SharedCounterShows(OpenAdTimes)) DelayShowShopAd();
}

void QuendaCallSDK::OpenMap() {
    if (FirstGameGateOpen()) DelayShowMapAd();
}

void QuendaCallSDK::InsertAd_QuestPage() {
    if (FirstGameGateOpen()) DelayShowQuestAd();
}

void QuendaCallSDK::InsertVd_CloseQuest() {
    if (FirstGameGateOpen()) PlacedInterstitial(ADsID::InsertVd_CloseQuest, false);
}

void QuendaCallSDK::InsertAd_VipGift() {
    if (FirstGameGateOpen()) DelayShowVIPAd();
}

void QuendaCallSDK::InsertAd_GunGift() {
    if (FirstGameGateOpen()) DelayShowGunAd();
}

void QuendaCallSDK::InsertAd_InvincibleGift() {
    if (FirstGameGateOpen()) DelayShowInvincibleAd();
}

void QuendaCallSDK::InsertVd_CloseTurnTable() {
    if (!FirstGameGateOpen()) return;
    // Tested before the increment: from 0 the first call shows nothing, the second (1) does, then
    // every other one.
    const bool shows = InsertVd_CloseTableTimes % 2 == 1;
    ++InsertVd_CloseTableTimes;
    if (shows) PlacedInterstitial(ADsID::InsertVd_CloseTurnTable, false);
}

void QuendaCallSDK::InsertAd_Dialog() {
    if (!FirstGameGateOpen()) return;
    // C++ remainders keep the sign, so from -5 the counter runs -4, -3, -2, -1, 0: the fifth call
    // shows, then the tenth.
    dialogAdTimes = (dialogAdTimes + 1) % 5;
    engine::log::Error("--------------->dialogAdTimes:---{}", dialogAdTimes);
    if (dialogAdTimes == 0) PlacedInterstitial(ADsID::InsertAd_DialogPage, false);
}

void QuendaCallSDK::InsertAd_FirstQwest() {
    // From -2 the first call only moves the counter to -1, the second shows, and later ones find 0
    // or more. No first-game gate applies.
    const bool shows = m_FirstQwestAdTimes == -1;
    ++m_FirstQwestAdTimes;
    if (shows) PlacedInterstitial(ADsID::InsertAd_FirstQwest, false);
}

void QuendaCallSDK::IconAd() { PlacedInterstitial(ADsID::IconAd_01, false); }

void QuendaCallSDK::Check902() {
    const auto answer = QndCallSDKReturnString("902");
    // A failed query answers {"0"} as well, so it also clears the flag.
    if (answer[0] == "0" || answer[0] == "2") BNeed902Call = false;
}

void QuendaCallSDK::DealyShowFinishKaiPingAd() {
    engine::log::Info("开屏后插屏");
    QndCallSDK(ADsID::InsertAd_FinishKaiPing);
    core::TimerScheduler::AddTimer(2000, 0, Owner(), [this] { DelayLogin(); });
}

void QuendaCallSDK::DelayLogin() { QndCallSDK("500"); }

// Each placement passes its own timer field, so a new request replaces only a wait of the same
// placement.
void QuendaCallSDK::DelayShowShopAd() { DelayedInterstitial(ADsID::ShopPanel, m_shopAdTimer); }
void QuendaCallSDK::DelayShowMapAd() { DelayedInterstitial(ADsID::MapPanel, m_MapAdTimer); }
void QuendaCallSDK::DelayShowQuestAd() { DelayedInterstitial(ADsID::InsertAd_QuestPage, m_QuestTimer); }
void QuendaCallSDK::DelayShowVIPAd() { DelayedInterstitial(ADsID::InsertAd_VipGift, m_VipTimer); }
void QuendaCallSDK::DelayShowGunAd() { DelayedInterstitial(ADsID::InsertAd_GunGift, m_GunTimer); }
void QuendaCallSDK::DelayShowInvincibleAd() { DelayedInterstitial(ADsID::InsertAd_InvincibleGift, m_InvincibleTimer); }

}  // namespace game::publisher
