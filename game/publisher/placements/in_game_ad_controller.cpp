/*
 * Runs two real-time deadlines from OnFrame: a single weapon-slot choice and a repeating advert.
 * Enabling asks the plugin for the interval and arms the advert's deadline, each placement moves
 * it on, and disabling stops the run. `bShow` marks a run in progress and gates both placing and
 * stopping.
 */
#include "game/publisher/placements/in_game_ad_controller.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/draw/image.h"
#include "game/character/damage/hit_entity.h"
#include "game/publisher/ads_id.h"
#include "game/publisher/placements/plugin_numbers.h"
#include "game/publisher/quenda_call_sdk.h"
#include "game/weapons/core/weapon_controller.h"
#include "game/weapons/core/weapons_ports.h"

namespace game::publisher {
namespace {
constexpr double SlotChoiceSeconds = 2;
constexpr int ChosenSlot = 3;
constexpr float AdAlpha = 0.1f;
}  // namespace

float InGameAdController::IntervalOf(const std::vector<std::string>& answer205,
                                     const std::vector<std::string>& answer310) {
    // Both conditions must hold for the plugin's value to count: with "310" answering "1" and
    // "205" answering three fields whose second is "20", the result is 20; with "310" answering
    // "0" it is 15.
    const bool pluginSets = !answer310.empty() && answer310[0] == "1";
    if (!pluginSets || answer205.size() < 3) return DefaultIntervalSeconds;
    if (const auto seconds = ParseWholeSeconds(answer205[1])) return static_cast<float>(*seconds);
    engine::log::Warn("the in-game advert's interval \"{}\" is no whole number of seconds; {} s it is", answer205[1],
                      DefaultIntervalSeconds);
    return DefaultIntervalSeconds;
}

void InGameAdController::OnCreate() { selectSlotAt = engine::Time::RealtimeSinceStartup() + SlotChoiceSeconds; }

void InGameAdController::OnEnable() { RepeatShowAd(); }

void InGameAdController::OnDisable() { StopRepeat(); }

void InGameAdController::RepeatShowAd() {
    // Ends a run already in progress, so calling this twice sends "906" for the old run before the
    // new one starts.
    StopRepeat();
    bShow = true;
    const auto answer = QuendaCallSDK::QndCallSDKReturnString(ADsID::ImageAd_InGame);
    interval = IntervalOf(answer, QuendaCallSDK::QndCallSDKReturnString("310"));
    // The first advert waits a full interval: enabled at 100 s with 15 s set, it is due at 115 s.
    nextPlacement = engine::Time::RealtimeSinceStartup() + interval;
}

void InGameAdController::StopRepeat() {
    // Without this guard, disabling after an explicit StopRepeat would send "906" a second time.
    if (!bShow) return;
    bShow = false;
    QuendaCallSDK::QndCallSDK("906");
}

void InGameAdController::OnFrame() {
    const double now = engine::Time::RealtimeSinceStartup();
    if (selectSlotAt >= 0 && now >= selectSlotAt) {
        // Cleared before the player is looked up, so the choice is tried once and not repeated if
        // no player or weapon holder exists yet.
        selectSlotAt = -1;
        auto& ports = weapons::Ports();
        character::damage::HitEntity* player = ports.Player ? ports.Player() : nullptr;
        if (auto* holder = player ? player->Owner().Get<weapons::WeaponController>() : nullptr)
            holder->ChooseSlot(ChosenSlot);
    }
    if (!bShow || now < nextPlacement) return;
    // Counted from now and not from the missed deadline, so a long stall gives one advert instead
    // of a burst: due at 115 s but reached at 150 s, the next is due at 165 s.
    nextPlacement = now + interval;
    Place();
}

void InGameAdController::Place() {
    auto* bridge = QuendaCallSDK::Instance();
    auto* picture = m_AdImage.Get();
    if (!bridge || !picture) return;
    bridge->ShowAds(ADsID::ImageAd_InGame, *picture, m_InfoImage.Get(), "游戏中", AdAlpha,
                    m_InfoImage.Get() != nullptr);
}

}  // namespace game::publisher
