// The plugin's messages, each a method of the bridge called by name with one text. Messages come
// from outside the game: any text, empty, cut off or nonsense, is logged or ignored, never fatal.

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "game/core/events/messager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/timing/timer_scheduler.h"
#include "game/publisher/mask_mgr.h"
#include "game/publisher/plugin_transport.h"
#include "game/publisher/quenda_call_sdk.h"
#include "game/publisher/split_text.h"

namespace game::publisher {
namespace {
// Sets normal speed whatever the scale was, so a slowed game also goes back to 1.
void ResumeTime() { engine::Time::SetTimeScale(1); }
}  // namespace

// Maps the method name of a message to the member that handles it. Names must match exactly,
// including case. Handlers without a parameter drop the text, and an unknown name ends in a
// warning.
void QuendaCallSDK::Deliver(const PluginMessage& message) {
    const std::string_view method = message.Method;
    // A view, not a copy: a handler that keeps the text must copy it, as GetCompanyName does.
    const std::string_view text = message.Text;
    if (method == "SDKCallQND") return SDKCallQND(text);
    if (method == "SDKCallQNDNew") return SDKCallQNDNew(text);
    if (method == "ThreadGetState") return ThreadGetState(text);
    if (method == "GetImageBytes") return GetImageBytes(text);
    if (method == "GetCompanyName") return GetCompanyName(text);
    if (method == "LoadSuccessed") return LoadSuccessed();
    if (method == "Init") return Init();
    if (method == "StartAds") return StartAds();
    if (method == "InsertAD_01") return InsertAD_01();
    engine::log::Warn("the plugin called {} on the bridge, which has no such method", method);
}

void QuendaCallSDK::HideMask() {
    if (auto* mask = MaskMgr::_Instance()) mask->Hide();
}

// The action is not cleared after it runs, so each 801 or 802 message runs it again.
void QuendaCallSDK::RunInitAndroidAction() {
    if (InitAndroidAction) InitAndroidAction();
}

// Picks the stored action by code and runs it in place; "67", for example, runs m_GunAction. A
// code without an entry, or with an empty action, does nothing. SDKCallQND lists the same codes,
// so a new reward code has to be added in both places.
void QuendaCallSDK::RunRewardAction(std::string_view code) {
    // The action stays stored: a later answer of the same code grants again.
    Action* stored = nullptr;
    if (code == "64") stored = &m_DoubleExpAction;
    if (code == "65") stored = &m_DoubleCrashAction;
    if (code == "66") stored = &m_VIPActtion;
    if (code == "67") stored = &m_GunAction;
    if (code == "68") stored = &m_InvincibleAction;
    if (code == "69") stored = &m_FreeCrashAction;
    if (code == "70") stored = &m_Qiadao15Action;
    if (code == "71") stored = &m_FreeCarAction;
    if (code == "72") stored = &m_FreeTankAction;
    if (stored && *stored) (*stored)();
}

// Acts on the first field of a text split at '|' and ignores the others, so "801|x" is handled as
// "801". The codes are compared as text: "0801" would match nothing.
void QuendaCallSDK::SDKCallQND(std::string_view s) {
    engine::log::Info("ABCDE  收到消息：{}", s);
    // Has to come before fields[0] is read.
    if (s.empty()) return;
    const auto fields = SplitText(s, '|');
    const std::string_view code = fields[0];
    engine::log::Info("{}", code);
    using core::GameEvent;
    using core::Messager;

    if (code == "801") {
        // Set before the splash and the stored action run, so that both already see the new state.
        isInitSucced = true;
        KaiPing();
        RunInitAndroidAction();
        engine::log::Info("开屏801");
        // Only "1" starts the timer. Any other answer, including the "0" of a failed query, sends
        // "500" straight away.
        if (QndCallSDKReturnString("160")[0] == "1") {
            // Runs once after about three seconds: the second number is the repeat interval, and 0
            // means no repeat.
            core::TimerScheduler::AddTimer(3000, 0, Owner(), [this] { DealyShowFinishKaiPingAd(); });
        } else {
            QndCallSDK("500");
        }
        Messager::Broadcast(GameEvent::InitSucceed);
        startTime = false;
    } else if (code == "802") {
        // A failed start still shows the splash and runs the InitAndroid action, so the caller's
        // follow-up is not held back. Only 801 broadcasts InitSucceed.
        isInitSucced = false;
        KaiPing();
        engine::log::Info("开屏802");
        RunInitAndroidAction();
    } else if (code == "50") {
        if (auto* counters = core::PlayerInfoManager::Instance())
            counters->ChangeInfoValue(core::PlayerInfoType::Gems, 200, false);
        ShowToast("观看成功，奖励已下发");
    } else if (code == "55") {
        Messager::Broadcast(GameEvent::Turntable);
    } else if (code == "56") {
        // CPackageUICtl listens for this and starts its stamina buff.
        Messager::Broadcast(GameEvent::StaBuffOn);
    } else if (code == "57") {
        // Starts the invincibility buff in CPackageUICtl, in the same way.
        Messager::Broadcast(GameEvent::HPMaxOn);
    } else if (code == "58") {
        Messager::Broadcast(GameEvent::GetReward);
    } else if (code == "59") {
        Messager::Broadcast(GameEvent::QianDao);
    } else if (code == "64" || code == "65" || code == "66" || code == "67" || code == "68" || code == "69" ||
               code == "70" || code == "71" || code == "72") {
        RunRewardAction(code);
    } else if (code == "105" || code == "120" || code == "121" || code == "122" || code == "123" || code == "124" ||
               code == "125" || code == "127" || code == "128" || code == "129") {
        // These codes take the mask away and leave the time scale and startTime as they are.
        HideMask();
    } else if (code == "106") {
        HideMask();
        startTime = false;
        ResumeTime();
    } else if (code == "113") {
        engine::log::Info("loading");
        // Undoes what Loading set up before its follow-up runs: the clock goes again, startTime is
        // cleared and the mask is gone. A follow-up that freezes time or shows the mask itself
        // therefore keeps its own state.
        ResumeTime();
        startTime = false;
        HideMask();
        if (LoadingSuccess) LoadingSuccess();
    } else if (code == "151") {
        if (isBoardAds) InformationBoard();
    } else if (code == "153") {
        if (engine::Time::TimeScale() != 1) ResumeTime();
    } else if (code == "902") {
        BNeed902Call = false;
    }
    // "63", "104", "115", "150", "152" and every other code: nothing.
}

// Handles texts split at '_'. "106_203_1" freezes the game; "106_203_3" lets it run again and
// clears startTime and fiftyTime. Any other third field changes nothing, and fields after the
// third are ignored.
void QuendaCallSDK::SDKCallQNDNew(std::string_view s) {
    engine::log::Info("{}", s);
    if (s.empty()) return;
    const auto fields = SplitText(s, '_');
    // The size is tested first, so the fields compared after it exist.
    if (fields.size() < 3 || fields[0] != "106" || fields[1] != "203") return;
    if (fields[2] == "1") {
        engine::Time::SetTimeScale(0);
    } else if (fields[2] == "3") {
        ResumeTime();
        startTime = false;
        fiftyTime = 0;
    }
}

// Matches an answer to its query by id and runs the callback at most once for each
// SendQueryStateID.
void QuendaCallSDK::ThreadGetState(std::string_view s) {
    try {
        // Parse throws before the assignment, so an unreadable text leaves the previous answer in
        // dataMessage.
        dataMessage = Data::Parse(s);
    } catch (const std::exception& error) {
        engine::log::Warn("unreadable state answer {}: {}", s, error.what());
        return;
    }
    auto& waiting = listEvent();
    const auto found = waiting.find(dataMessage.id);
    // Reached for an id that was never asked and for a second answer to the same query.
    if (found == waiting.end()) {
        engine::log::Error("异步查询状态 出错");
        return;
    }
    if (!found->second) {
        // An empty callback still answers its query: the entry goes, so it cannot fail again.
        waiting.erase(found);
        engine::log::Error("异步查询状态 出错");
        return;
    }
    // Taken out before it runs: the callback may ask the same id again.
    GetStateFunc callback = std::move(found->second);
    waiting.erase(found);
    callback(dataMessage);
}

void QuendaCallSDK::GetCompanyName(std::string_view s) {
    companyName = std::string(s);
    // Set for an empty name too, so "answered with nothing" can be told from "not answered yet".
    companyNameSent = true;
}

void QuendaCallSDK::LoadSuccessed() {
    // The same follow-up as code 113 runs, but here the mask, the time scale and startTime stay
    // untouched.
    if (LoadingSuccess) LoadingSuccess();
}

}  // namespace game::publisher
