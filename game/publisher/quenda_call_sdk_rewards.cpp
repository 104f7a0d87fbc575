// QuendaCallSDK: rewarded videos that the game asks for directly.

#include "engine/store/key_value_store.h"
#include "game/core/events/messager.h"
#include "game/core/profile/base_profile.h"
#include "game/publisher/quenda_call_sdk.h"

namespace game::publisher {

namespace {
constexpr const char* NoVideo = "暂无广告";
}  // namespace

// Spends a ticket if there is one and turns to a video only without. True means that a ticket was
// used or a video was requested, not that the video was watched.
bool QuendaCallSDK::PlayerDied() {
    if (m_VideoTicketNums > 0) {
        --m_VideoTicketNums;
        auto& store = core::BaseProfile::Store();
        store.SetInt(core::PlayerPrefeId::VideoTicketsNum, m_VideoTicketNums);
        store.Save();
        // Sent after the save, so listeners find the new count in the store.
        core::Messager::Broadcast(core::GameEvent::VideoTicketsChange);
        return true;
    }
    if (Available(QndCallSDKReturnString(ADsID::PlayerDied))) {
        QndCallSDK(ADsID::PlayerDied);
        return true;
    }
    ShowToast(NoVideo);
    return false;
}

}  // namespace game::publisher
