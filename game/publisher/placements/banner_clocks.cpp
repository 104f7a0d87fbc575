// The bottom banner's refresh clock and the timed interstitial's clock, both on the physics step.
// Their intervals come from the plugin's state answers, which are checked: a missing or unreadable
// interval keeps the clock going on a sound value instead.

#include "engine/base/log.h"
#include "game/publisher/ads_id.h"
#include "game/publisher/placements/plugin_numbers.h"
#include "game/publisher/quenda_call_sdk.h"

namespace game::publisher {
namespace {
constexpr float BannerFallbackSeconds = 30;

bool StateAvailable(const Data& data) { return data.state == "1" || data.state == "3"; }

// State answers come back through the process's query table; the bridge may be gone by then.
template <class Method>
GetStateFunc ToBridge(Method method) {
    return [method](const Data& data) {
        if (auto* bridge = QuendaCallSDK::Instance()) (bridge->*method)(data);
    };
}
}  // namespace

void QuendaCallSDK::TimeManager(float step) {
    BannerTimer += step;
    if (BannerTimer < updateInterval) return;
    BannerTimer = 0;
    OpenBanner();
}

void QuendaCallSDK::OpenBanner() {
    if (!isADsOpen || opened) return;
    SendQueryStateID(ADsID::OpenBannerBottom, ToBridge(&QuendaCallSDK::Banner));
}

void QuendaCallSDK::Banner(const Data& data) {
    if (StateAvailable(data)) {
        QndCallSDK(ADsID::OpenBannerBottom);
        if (const auto seconds = ParseSeconds(data.timeInterval)) {
            updateTime = *seconds;
        } else {
            engine::log::Warn("the banner's interval \"{}\" is no number of seconds; {} s it is", data.timeInterval,
                              BannerFallbackSeconds);
            updateTime = BannerFallbackSeconds;
        }
    } else {
        // "0", and any state the plugin should not have sent: try again in 30 s.
        updateTime = BannerFallbackSeconds;
    }
    updateInterval = updateTime;
}

void QuendaCallSDK::ReOpenBanner() {
    opened = false;
    engine::log::Info("重新打开  Banner");
}

void QuendaCallSDK::CloseBanner() {
    if (!isADsOpen) return;
    opened = true;
    engine::log::Info("关闭  Banner");
    QndCallSDK(ADsID::CloseBanner);
}

void QuendaCallSDK::StartFifty(float step) {
    fiftyTime += step;
    if (fiftyTime < waiteTime) return;
    SendQueryStateID(ADsID::InsertAD_50s, ToBridge(&QuendaCallSDK::Fifty));
    fiftyTime = 0;
    engine::log::Info("50s显示一次广告");
}

void QuendaCallSDK::Fifty(const Data& data) {
    engine::log::Info("50秒状态 {}", data.state);
    if (!StateAvailable(data)) return;
    if (const auto seconds = ParseSeconds(data.timeInterval))
        waiteTime = *seconds;
    else
        engine::log::Warn("the timed advert's interval \"{}\" is no number of seconds; it stays {} s",
                          data.timeInterval, waiteTime);
    QndCallSDK(ADsID::InsertAD_50s);
}

}  // namespace game::publisher
