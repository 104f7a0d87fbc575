/*
 * Connects scene objects to the plugin through their lifecycle calls: starting or enabling a
 * component asks a question, places an advert or raises an event, and disabling some of them
 * undoes it. The components keep no state of their own beyond scene references and ids; what must
 * be remembered lives in the QuendaCallSDK bridge, which may be absent.
 */
#include "game/publisher/placements/ad_switches.h"

#include "engine/store/key_value_store.h"
#include "engine/ui/draw/image.h"
#include "game/core/profile/base_profile.h"
#include "game/publisher/ads_id.h"
#include "game/publisher/message_id.h"
#include "game/publisher/quenda_call_sdk.h"

namespace game::publisher {
namespace {
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (auto* found = object.Get()) found->SetActive(shown);
}
std::string Answer(std::string_view code) { return QuendaCallSDK::QndCallSDKReturnString(code)[0]; }
}  // namespace

void MoGames::OnStart() {
    auto* bridge = QuendaCallSDK::Instance();
    if (bridge) bridge->Check902();
    // The flag is read after Check902 has run; without a bridge the button is hidden.
    Owner().SetActive(bridge && bridge->BNeed902Call);
}

void MoGames::MoreGames() { QuendaCallSDK::QndCallSDK("902"); }

void MoGames::HideThisBtn() {
    if (Owner().ActiveSelf()) Owner().SetActive(false);
}

void AdsState::OnStart() { Show(m_Control, Answer(id) != "1"); }

void MySwitchController::OnEnable() {
    const std::string answer = Answer(m_SwitchId);
    // The two tests are independent, so an answer that is neither "0" nor "1" hides both objects.
    Show(m_AdObject, answer == "0");
    if (m_NoAdObject) Show(m_NoAdObject, answer == "1");
}

void DialogAD::OnEnable() {
    // These are hidden before the early return below, so without a bridge or picture the page
    // shows none of the advert's controls.
    Show(m_AdTips, false);
    Show(m_closeAd, false);
    Show(m_LookInfo, false);
    auto* bridge = QuendaCallSDK::Instance();
    auto* picture = m_AdImage.Get();
    if (!bridge || !picture) return;
    // The info picture is optional: ShowAds gets a null pointer and false as its last argument
    // when there is none.
    engine::Image* info = m_LookInfo ? m_LookInfo->Get<engine::Image>() : nullptr;
    bridge->ShowAds(ADsID::ImageAd_DialogPage, *picture, info, "对话界面", 1, info != nullptr);
}

void DialogAD::OnDisable() {
    QuendaCallSDK::QndCallSDK("906");
    if (auto* bridge = QuendaCallSDK::Instance()) bridge->PreLoadAd();
}

void DialogAD::CloseAd() {
    if (auto* bridge = QuendaCallSDK::Instance()) bridge->CloseAd();
}

void DialogAD::SeeInfo() {
    if (auto* bridge = QuendaCallSDK::Instance()) bridge->LookInfo();
}

void OpenPausePannel::OnEnable() {
    auto* bridge = QuendaCallSDK::Instance();
    if (bridge && core::BaseProfile::Store().GetInt(core::PlayerPrefeId::FirstGame) == 1) bridge->Pause();
}

void OpenLoadingPannel::OnStart() {
    QuendaCallSDK::RaiseProgressPair(MessageID::OpenLoadingNum, MessageID::OpenLoadingTimes, MessageID::OpenLoadingNum);
}

void OpenSkillPannel::OnEnable() {
    QuendaCallSDK::RaiseProgressPair(MessageID::OpenSkillPannelNum, MessageID::OpenSkillPannelTimes,
                                     MessageID::OpenSkillPannelNum);
}

void CloseBannerMarker::OnEnable() {
    // Closing also sets the bridge's `opened` flag while adverts are on, which makes OpenBanner
    // return early on later clock ticks.
    if (auto* bridge = QuendaCallSDK::Instance()) bridge->CloseBanner();
}

void CloseBannerMarker::OnDisable() {
    // This only clears `opened`; the banner is asked for again when TimeManager next reaches its
    // interval.
    if (auto* bridge = QuendaCallSDK::Instance()) bridge->ReOpenBanner();
}

}  // namespace game::publisher
