// Rewarded videos the game asks the plugin for, and the video tickets that stand in for them. A
// ticket, when one is owned, is always spent first and grants at once; otherwise the plugin is
// asked, and the reward follows its answer of the same code (quenda_call_sdk_messages.cpp).

#include <string>

#include "engine/store/key_value_store.h"
#include "game/core/events/messager.h"
#include "game/core/profile/base_profile.h"
#include "game/publisher/ads_id.h"
#include "game/publisher/quenda_call_sdk.h"

namespace game::publisher {
namespace {
constexpr const char* NoVideo = "暂无广告";
}  // namespace

void QuendaCallSDK::ChangVideoTicketNum(int n) {
    m_VideoTicketNums += n;
    auto& store = core::BaseProfile::Store();
    store.SetInt(core::PlayerPrefeId::VideoTicketsNum, m_VideoTicketNums);
    store.Save();
    core::Messager::Broadcast(core::GameEvent::VideoTicketsChange);
}

bool QuendaCallSDK::OlderVideo(std::string_view code, Action stored) {
    if (m_VideoTicketNums > 0) {
        ChangVideoTicketNum(-1);
        // Granted exactly as if the plugin had answered.
        SDKCallQND(std::string(code) + "|0");
        return true;
    }
    // The older kinds take "1" alone as available.
    if (QndCallSDKReturnString(code)[0] == "1") {
        if (stored) FreeWeaponAction = std::move(stored);
        QndCallSDK(code);
        return true;
    }
    ShowToast(NoVideo);
    return false;
}

void QuendaCallSDK::NewerVideo(std::string_view code, Action& field, Action action) {
    field = std::move(action);
    if (m_VideoTicketNums > 0) {
        ChangVideoTicketNum(-1);
        if (field) field();
        return;
    }
    if (Available(QndCallSDKReturnString(code))) {
        QndCallSDK(code);
        return;
    }
    ShowToast(NoVideo);
}

void QuendaCallSDK::BuyGems_Free() { OlderVideo(ADsID::GemFree); }
void QuendaCallSDK::TurnTable() { OlderVideo(ADsID::TurnTable); }
void QuendaCallSDK::StaminaNoCost() { OlderVideo(ADsID::StaminaNoCost); }
void QuendaCallSDK::Invincible1min(Action action) {
    // Kept in FreeWeaponAction when the video is sent; nothing runs it.
    OlderVideo(ADsID::Invincible_1min, action ? std::move(action) : Action([] {}));
}
void QuendaCallSDK::OpenBox() { OlderVideo(ADsID::TreasureChest); }
void QuendaCallSDK::QianDao() { OlderVideo(ADsID::QianDao); }
bool QuendaCallSDK::PlayerDied() { return OlderVideo(ADsID::PlayerDied); }

void QuendaCallSDK::Vd_DoubleQuestExp(Action action) {
    NewerVideo(ADsID::Vd_DoubleQuestExp, m_DoubleExpAction, std::move(action));
}
void QuendaCallSDK::Vd_DoubleQuestCrash(Action action) {
    NewerVideo(ADsID::Vd_DoubleQuestCrash, m_DoubleCrashAction, std::move(action));
}
void QuendaCallSDK::Vd_VIPGift(Action action) { NewerVideo(ADsID::Vd_VIPGift, m_VIPActtion, std::move(action)); }
void QuendaCallSDK::Vd_GunGift(Action action) { NewerVideo(ADsID::Vd_GunGift, m_GunAction, std::move(action)); }
void QuendaCallSDK::Vd_InvincibleGift(Action action) {
    NewerVideo(ADsID::Vd_InvincibleGift, m_InvincibleAction, std::move(action));
}
void QuendaCallSDK::Vd_FreeCrash(Action action) {
    NewerVideo(ADsID::Vd_FreeCrash, m_FreeCrashAction, std::move(action));
}
void QuendaCallSDK::Vd_QianDao15Times(Action action) {
    NewerVideo(ADsID::Vd_QiDao15Times, m_Qiadao15Action, std::move(action));
}

void QuendaCallSDK::Vd_FreeCar(Action action) {
    m_FreeCarAction = std::move(action);
    if (Available(QndCallSDKReturnString(ADsID::Vd_FreeCar))) QndCallSDK(ADsID::Vd_FreeCar);
}
void QuendaCallSDK::Vd_FreeTank(Action action) {
    m_FreeTankAction = std::move(action);
    if (Available(QndCallSDKReturnString(ADsID::Vd_FreeTank))) QndCallSDK(ADsID::Vd_FreeTank);
}

}  // namespace game::publisher
