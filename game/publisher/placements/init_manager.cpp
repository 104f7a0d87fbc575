/*
 * Starts the game side of the plugin once initialisation has been reported: InitSucced leads to
 * StartGame, which sets the bridge's flags and shows or hides the more-games object. The one-time
 * guard sits in the bridge, not in this component.
 */
#include "game/publisher/placements/init_manager.h"

#include "engine/base/log.h"
#include "game/core/objects/registered_instance.h"
#include "game/publisher/message_id.h"
#include "game/publisher/quenda_call_sdk.h"

namespace game::publisher {
namespace {
engine::Ref<InitManager>& Registered() { return core::RegisteredInstance<InitManager>(); }
}  // namespace

InitManager* InitManager::Current() { return Registered().Get(); }

// The newest instance takes over the registration, unlike MaskMgr, where the first one keeps it.
void InitManager::OnCreate() { Registered() = engine::Ref<InitManager>(*this); }

void InitManager::OnDestroy() {
    if (Current() == this) Registered().Reset();
}

void InitManager::InitSucced() {
    auto* bridge = QuendaCallSDK::Instance();
    if (bridge && bridge->isInitSucced) {
        engine::log::Info("初始化安卓成功");
        StartGame();
        QuendaCallSDK::RaiseProgressPair(MessageID::HealthyNum, MessageID::HealthyTimes, MessageID::HealthyNum);
    } else {
        StartGame();
    }
}

void InitManager::StartGame() {
    auto* bridge = QuendaCallSDK::Instance();
    // `startProtection` is set below, so later calls return here while it stays set and leave
    // `index` and `startTime` alone.
    if (!bridge || bridge->startProtection) return;
    bridge->isBoardAds = true;
    engine::log::Info("跳转场景");
    bridge->startProtection = true;
    bridge->index = 0;
    bridge->startTime = false;
    const bool moreGames = QuendaCallSDK::QndCallSDKReturnString("902")[0] == "1";
    // The object switched is the registered manager's, and it is left as it is when there is no
    // manager or no object.
    if (auto* manager = Current(); manager && manager->m_MoGame) manager->m_MoGame->SetActive(moreGames);
}

void InitManager::Call902() { QuendaCallSDK::QndCallSDK("902"); }

}  // namespace game::publisher
