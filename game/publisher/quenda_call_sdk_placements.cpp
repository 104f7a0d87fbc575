// The few placements the bridge runs itself: the start handshake, the splash, the information
// board and the loading advertisement. The rest plug in through BridgeHooks.

#include "engine/base/log.h"
#include "engine/store/key_value_store.h"
#include "game/core/profile/base_profile.h"
#include "game/publisher/ads_id.h"
#include "game/publisher/mask_mgr.h"
#include "game/publisher/message_id.h"
#include "game/publisher/quenda_call_sdk.h"

namespace game::publisher {

void QuendaCallSDK::InitAndroid(Action action) {
    // "800" goes out before the action is stored: a plugin must never answer inside the call.
    QndCallSDK(ADsID::initAndroid);
    InitAndroidAction = std::move(action);
}

void QuendaCallSDK::KaiPing() {
    if (!Available(QndCallSDKReturnString(ADsID::KaiPing))) return;
    QndCallSDK(ADsID::KaiPing);
    RaiseProgressPair(MessageID::KaiPingNum, MessageID::KaiPingTimes, MessageID::KaiPingNum);
}

void QuendaCallSDK::InformationBoard() {
    if (Available(QndCallSDKReturnString(ADsID::InformationBoard))) QndCallSDK(ADsID::InformationBoard);
}

void QuendaCallSDK::Loading(Action loadingSuccess) {
    LoadingSuccess = std::move(loadingSuccess);
    auto& store = core::BaseProfile::Store();
    if (store.GetInt(core::PlayerPrefeId::FirstGame) != 0) {
        const bool firstLoadShows = QndCallSDKReturnString("305")[0] != "0";
        if (firstLoadShows || store.GetInt("FirstLoading") != 0) {
            if (Available(QndCallSDKReturnString(ADsID::Loading))) {
                QndCallSDK(ADsID::Loading);
                startTime = true;
                if (auto* mask = MaskMgr::_Instance()) mask->Show();
                return;
            }
        } else {
            store.SetInt("FirstLoading", 1);
            store.Save();
        }
    }
    // Nothing to show: the follow-up runs now, when there is one.
    if (LoadingSuccess) LoadingSuccess();
}

}  // namespace game::publisher
