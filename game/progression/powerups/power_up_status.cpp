/*
 * Shows the running power-ups in a fixed set of rows. The panel polls the shared list on the
 * physics step, frees rows whose power-up has stopped and hands hidden rows to new ones through
 * Init. From then on a row counts down by itself on the frame clock and uses the power-up's own
 * time only as a correction. Whether a row's object is active decides if it is taken or free.
 */
#include "game/progression/powerups/power_up_status.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"
#include "game/progression/powerups/game_item_power_up.h"

namespace game::progression::powerups {

// Fractions are cut: 125 gives "2m" and 59.9 gives "59". A time slightly below zero is clamped to
// "00".
std::string PowerUpTimeText(float remainingSeconds) {
    const int whole = static_cast<int>(remainingSeconds);
    if (whole / 60 >= 1) return fmt::format("{}m", whole / 60);
    return fmt::format("{:02}", std::clamp(whole % 60, 0, 60));
}

void PowerUpTimeStatusItem::Init(GameItemPowerUp& displayedPowerUp, std::shared_ptr<const engine::Sprite> icon) {
    currentPowerUp = engine::Ref<GameItemPowerUp>(displayedPowerUp);
    remainingTime = static_cast<float>(displayedPowerUp.RemainingDuration);
    // Forgets the previous text, so the Tick below writes the label even if the row last showed
    // the same time.
    shown.clear();
    if (ShowedImage && icon) ShowedImage->SetSprite(std::move(icon));
    Tick(0);
}

void PowerUpTimeStatusItem::Clear() {
    currentPowerUp.Reset();
    Owner().SetActive(false);
}

void PowerUpTimeStatusItem::OnFrame() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

void PowerUpTimeStatusItem::Tick(float seconds) {
    auto* powerUp = currentPowerUp.Get();
    if (!powerUp) return;
    remainingTime -= seconds;
    const auto actual = static_cast<float>(powerUp->RemainingDuration);
    // The power-up's own time drops in blocks of 3 s, so a smaller gap is normal and must not make
    // the label jump. A larger one, as after a pause, takes over the real time.
    if (std::abs(remainingTime - actual) > MaxTimeDiff) remainingTime = actual;
    const std::string text = PowerUpTimeText(remainingTime);
    if (text != shown && TimerText) TimerText->SetText(text);
    shown = text;
    // With a 60 s unit, 15 s left fills 0.75; 120 s left is clamped and fills 0.
    if (Filler && powerUp->Duration > 0)
        Filler->SetFillAmount(1 - std::clamp(remainingTime / static_cast<float>(powerUp->Duration), 0.0f, 1.0f));
}

void PowerUpTimeStatusPanel::OnStep() {
    // Starts at 0, so the first step refreshes at once.
    untilCheck -= GameItemPowerUp::StepSeconds;
    if (untilCheck > 0) return;
    untilCheck = CheckActualPowerUpPeriod;
    Refresh();
}

void PowerUpTimeStatusPanel::Refresh() {
    // Rows of power-ups that stopped go back; the others keep their place.
    for (auto& row : Rows) {
        if (!row) continue;
        auto* shownPowerUp = row->CurrentPowerUp();
        if (shownPowerUp && !shownPowerUp->isActive) row->Clear();
    }
    const auto tracked = [this](const GameItemPowerUp& powerUp) {
        return std::ranges::any_of(Rows, [&](const auto& row) {
            return row && row->Owner().ActiveSelf() && row->CurrentPowerUp() == &powerUp;
        });
    };
    for (const auto& running : GameItemPowerUp::ActivePowerUps()) {
        if (!running || tracked(*running)) continue;
        // Holds back new rows only: with a limit of 30, a power-up at 45 s waits, while one that
        // already has a row was passed over above.
        if (MinRemainingDurationToShow > 0 && running->RemainingDuration > MinRemainingDurationToShow) continue;
        const auto free = std::ranges::find_if(Rows, [](const auto& row) { return row && !row->Owner().ActiveSelf(); });
        // With no hidden row left, the remaining power-ups wait for a later refresh.
        if (free == Rows.end()) break;
        (*free)->Owner().SetActive(true);
        (*free)->Init(*running, Icon ? Icon(running->ShopVariables.ItemIcon) : nullptr);
    }
    const bool any = std::ranges::any_of(Rows, [](const auto& row) { return row && row->Owner().ActiveSelf(); });
    if (Background) Background->SetActive(any);
}

}  // namespace game::progression::powerups
