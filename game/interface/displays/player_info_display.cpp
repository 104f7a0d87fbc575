/*
 * Keeps widgets in step with the player's counters. The base class stores a counter's value in
 * InfoValue and calls the subclass's Display, both when the counter changes and at each enabling.
 * The button and the level-up effect stand apart: one listens to the counter itself, the other to
 * the level-up hook. Needs, icons and the vehicle state come through Hooks(), whose functions may
 * be unset.
 */
#include "game/interface/displays/player_info_display.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "game/interface/interface_hooks.h"

namespace game::interface {
using core::PlayerInfoManager;

void PlayerInfoDisplayBase::OnCreate() { Listen(); }

void PlayerInfoDisplayBase::Listen() {
    auto* counters = PlayerInfoManager::Instance();
    // The flag keeps repeated enablings from adding a second listener. It is set only once the
    // manager exists, so an early failure is tried again.
    if (listening || !counters) return;
    listening = true;
    counters->AddOnValueChangedEvent(GetInfoType(), *this, [this](int value) {
        InfoValue = value;
        Display();
    });
}

void PlayerInfoDisplayBase::OnEnable() {
    // A display made before the counters existed listens from its first enabling on.
    Listen();
    if (auto* counters = PlayerInfoManager::Instance()) InfoValue = counters->GetInfoValue(GetInfoType());
    Display();
}

void PlayerIntInfoDisplay::Display() {
    if (TextLink) TextLink->SetText(BeforeText + std::to_string(InfoValue));
}

void PlayerExperienceDisplay::Display() {
    const auto& need = Hooks().ExpForNextLevel;
    // Without the hook the need is 0, so 50 points read "50/0".
    const int next = need ? need(InfoValue) : 0;
    if (TextLink) TextLink->SetText(fmt::format("{}/{}", InfoValue, next));
    if (SliderLink) {
        SliderLink->SetRange(SliderLink->MinValue(), static_cast<float>(next));
        SliderLink->SetValue(static_cast<float>(InfoValue));
    }
}

void PlayerVipLevelDisplay::Display() {
    if (InfoValue <= 0 || !ImageLink) return;
    if (const auto& icon = Hooks().VipIcon)
        if (auto sprite = icon(InfoValue)) ImageLink->SetSprite(std::move(sprite));
}

void LevelUpedButton::OnCreate() {
    auto* counters = PlayerInfoManager::Instance();
    if (!counters) return;
    // Sets the first state; the listener below handles later changes.
    Show(counters->GetInfoValue(core::PlayerInfoType::UpgradePoints));
    counters->AddOnValueChangedEvent(core::PlayerInfoType::UpgradePoints, *this, [this](int points) { Show(points); });
}

void LevelUpedButton::Show(int points) { Owner().SetActive(points > 0); }

void OnLevelUpEffectEnabler::OnCreate() {
    if (Effect) Effect->SetActive(false);
    Hooks().LevelUp.Add(*this, [this] { LevelUp(); });
}

void OnLevelUpEffectEnabler::LevelUp() {
    const auto& inVehicle = Hooks().PlayerInVehicle;
    // An unset hook counts as being on foot.
    if (Effect && !(inVehicle && inVehicle())) Effect->SetActive(true);
}

}  // namespace game::interface
