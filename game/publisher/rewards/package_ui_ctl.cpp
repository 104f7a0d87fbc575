/*
 * Runs two timed buffs, free stamina and invincibility, and the message panels that freeze the
 * game until they are answered. A button click only asks the bridge; the buff starts when the
 * matching event is broadcast, and starts one timer for its end and one for the countdown text.
 * OnFrame blinks the countdowns near their end. The message panels store their callbacks until a
 * button is pressed. Listeners are added in OnStart and, like the timers, removed in OnDestroy.
 */
#include "game/publisher/rewards/package_ui_ctl.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/core/events/messager.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/profile/base_profile.h"
#include "game/core/timing/timer_scheduler.h"
#include "game/publisher/quenda_call_sdk.h"

namespace game::publisher {
namespace {
using core::GameEvent;
using core::Messager;
using core::TimerScheduler;

constexpr std::uint32_t BuffMs = CPackageUICtl::BuffSeconds * 1000;
constexpr int TickMs = 1000;

// The one slot behind Instance: OnCreate fills it, and OnDestroy empties it.
engine::Ref<CPackageUICtl>& Registered() { return core::RegisteredInstance<CPackageUICtl>(); }

// An unset hook counts as no long invincibility.
bool LongInvincibility() {
    const auto& runs = QuendaCallSDK::Hooks().LongInvincibility;
    return runs && runs();
}

// Lifts only a full freeze: a slowed scale such as 0.5 stays as it is.
void ResumeWhenFrozen() {
    if (engine::Time::TimeScale() == 0) engine::Time::SetTimeScale(1);
}

void ShowObject(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (auto* found = object.Get()) found->SetActive(shown);
}

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (auto* found = button.Get()) found->Owner().SetActive(shown);
}

// An id of 0 means no timer. Clearing it through the reference lets the removal be repeated
// without effect, as when an end timer has fired and the panel is destroyed later.
void RemoveTimer(std::uint32_t& timer) {
    if (timer != 0) TimerScheduler::RemoveTimer(timer);
    timer = 0;
}

void DrawText(const engine::Ref<engine::Text>& text, bool drawn) {
    if (auto* found = text.Get()) found->SetEnabled(drawn);
}
}  // namespace

CPackageUICtl* CPackageUICtl::Instance() { return Registered().Get(); }

// 65 gives "01:05", and a negative value is shown as "00:00".
std::string CPackageUICtl::Countdown(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// A panel created later takes over the registration from an earlier one.
void CPackageUICtl::OnCreate() { Registered() = engine::Ref<CPackageUICtl>(*this); }

void CPackageUICtl::OnStart() {
    // A panel without this button does not listen for the grant either, so the buff cannot start
    // there.
    if (auto* button = m_HPMaxBtn.Get()) {
        button->Owner().SetActive(true);
        button->OnClick.Add(*this, [this] { OnHPMaxBtnClick(); });
        Messager::AddListener(GameEvent::HPMaxOn, *this, &CPackageUICtl::SetHpMaxBuff);
    }
    if (auto* button = m_StaMaxBtn.Get()) {
        button->Owner().SetActive(true);
        button->OnClick.Add(*this, [this] { OnStaMaxBtnClick(); });
        Messager::AddListener(GameEvent::StaBuffOn, *this, &CPackageUICtl::SetStaminaNoCostBuff);
    }
    Messager::AddListener(GameEvent::HideTips, *this, &CPackageUICtl::HideTips);
    Messager::AddListener(GameEvent::ChangeInvincibleState, *this, &CPackageUICtl::RefreshUI);
    // Tells OnDestroy that there are listeners to remove; a panel destroyed before its start has
    // none.
    listening = true;
    // Comes after the button was switched on above, otherwise it would show again.
    if (LongInvincibility()) ShowButton(m_HPMaxBtn, false);
}

void CPackageUICtl::OnDestroy() {
    if (listening) {
        if (m_HPMaxBtn) Messager::RemoveListener(GameEvent::HPMaxOn, *this, &CPackageUICtl::SetHpMaxBuff);
        if (m_StaMaxBtn) Messager::RemoveListener(GameEvent::StaBuffOn, *this, &CPackageUICtl::SetStaminaNoCostBuff);
        Messager::RemoveListener(GameEvent::HideTips, *this, &CPackageUICtl::HideTips);
        Messager::RemoveListener(GameEvent::ChangeInvincibleState, *this, &CPackageUICtl::RefreshUI);
    }
    // The buff timers go with the panel: none of them may call into it after it is gone.
    RemoveStaminaTimers();
    RemoveHpTimers();
    // Compared first, so that an old panel does not wipe the registration of a newer one.
    if (Instance() == this) Registered().Reset();
}

// Starts no buff here: that waits for StaBuffOn, which the bridge broadcasts on code 56.
void CPackageUICtl::OnStaMaxBtnClick() {
    if (auto* bridge = QuendaCallSDK::Instance()) bridge->StaminaNoCost();
}

// Waits for HPMaxOn in the same way, broadcast on code 57.
void CPackageUICtl::OnHPMaxBtnClick() {
    if (auto* bridge = QuendaCallSDK::Instance()) bridge->Invincible1min();
}

void CPackageUICtl::RemoveStaminaTimers() {
    RemoveTimer(m_StaMaxTimers);
    RemoveTimer(m_StaShowTimers);
}

void CPackageUICtl::RemoveHpTimers() {
    RemoveTimer(m_HpMaxTimers);
    RemoveTimer(m_HpShowTimers);
}

// Starts or restarts the free stamina period. The bridge's code 56 branch leaves the time scale
// alone, so a frozen game is set going here.
void CPackageUICtl::SetStaminaNoCostBuff() {
    ResumeWhenFrozen();
    Messager::Broadcast(GameEvent::StaBuffState, true);
    ShowButton(m_StaMaxBtn, false);
    // A second grant starts the three minutes again: the running countdown and end go first.
    RemoveStaminaTimers();
    staBlink = false;
    m_StaCutDown = BuffSeconds;
    // Ends the buff independently of the displayed number, which only counts ticks.
    m_StaMaxTimers = TimerScheduler::AddTimer(BuffMs, 0, *this, [this] { RemoveStaminaNoCostBuff(); });
    // Shown at once, then every second (a timer first fires 1 ms after its start).
    ShowStaUIText();
    // A delay of 999 plus that 1 ms puts the second drawing 1000 ms after the first.
    m_StaShowTimers = TimerScheduler::AddTimer(TickMs - 1, TickMs, *this, [this] { ShowStaUIText(); });
    ShowObject(m_StaTxtFather, true);
    // The blinking of an earlier buff may have left the text switched off.
    DrawText(m_StaText, true);
}

// Draws first and counts down afterwards, so the member is one less than the number on screen.
// Blinking begins in the same tick that shows BlinkFromSeconds.
void CPackageUICtl::ShowStaUIText() {
    if (auto* text = m_StaText.Get()) text->SetText(Countdown(m_StaCutDown));
    if (m_StaCutDown == BlinkFromSeconds) staBlink = true;
    --m_StaCutDown;
}

// Runs from the end timer. The text is enabled again because blinking can stop in its dark phase.
void CPackageUICtl::RemoveStaminaNoCostBuff() {
    RemoveStaminaTimers();
    Messager::Broadcast(GameEvent::StaBuffState, false);
    ShowButton(m_StaMaxBtn, true);
    ShowObject(m_StaTxtFather, false);
    staBlink = false;
    DrawText(m_StaText, true);
}

void CPackageUICtl::SetHpMaxBuff() {
    ResumeWhenFrozen();
    // This panel hears its own broadcast: RefreshUI hides the button as well.
    Messager::Broadcast(GameEvent::ChangeInvincibleState, true);
    ShowButton(m_HPMaxBtn, false);
    RemoveHpTimers();
    hpBlink = false;
    HPCutDown = BuffSeconds;
    m_HpMaxTimers = TimerScheduler::AddTimer(BuffMs, 0, *this, [this] { RemoveHpMaxBuff(); });
    ShowHPUITxt();
    m_HpShowTimers = TimerScheduler::AddTimer(TickMs - 1, TickMs, *this, [this] { ShowHPUITxt(); });
    ShowObject(m_HPTxtFather, true);
    DrawText(m_HPText, true);
    ShowObject(m_HPSlider, true);
}

void CPackageUICtl::ShowHPUITxt() {
    // During long invincibility the text is not redrawn and the count stands still, so it never
    // reaches the blinking range.
    if (LongInvincibility()) return;
    if (auto* text = m_HPText.Get()) text->SetText(Countdown(HPCutDown));
    if (HPCutDown == BlinkFromSeconds) hpBlink = true;
    --HPCutDown;
}

void CPackageUICtl::RemoveHpMaxBuff() {
    // Done before the check below, so the repeating countdown timer stops even when the buff
    // itself is kept.
    RemoveHpTimers();
    // The 24-hour gift keeps the player invincible and its button hidden.
    if (LongInvincibility()) return;
    Messager::Broadcast(GameEvent::ChangeInvincibleState, false);
    ShowButton(m_HPMaxBtn, true);
    ShowObject(m_HPTxtFather, false);
    hpBlink = false;
    DrawText(m_HPText, true);
    ShowObject(m_HPSlider, true);
}

void CPackageUICtl::RefreshUI(bool invincible) { ShowButton(m_HPMaxBtn, !invincible); }

void CPackageUICtl::HideTips() { ShowObject(m_TipsPanel, false); }

// Shows the turntable on a new calendar day; it never hides it.
void CPackageUICtl::CheckTurnTableShow() {
    if (!m_TurnTable) return;
    const auto last = core::BaseProfile::ResolveValueWitoutDefault<std::int64_t>(core::PlayerPrefeId::LastTurnTime);
    // Without a stored turn the time is 0, which as a file time lies in the year 1601, so a player
    // who has never turned gets the table.
    const auto then = engine::DateTimeFromFileTime(last.value_or(0));
    const auto now = engine::Time::Now();
    // A clock set back before the last turn is no new day.
    const bool earlierDay = std::tie(then.Year, then.Month, then.Day) < std::tie(now.Year, now.Month, now.Day);
    if (earlierDay) m_TurnTable->SetActive(true);
}

void CPackageUICtl::OnFrame() {
    // The invincibility countdown stops blinking by itself once outside its last five seconds.
    if (hpBlink && (HPCutDown < 0 || HPCutDown > BlinkFromSeconds)) {
        hpBlink = false;
        DrawText(m_HPText, true);
    }
    if (!staBlink && !hpBlink) {
        // The next blinking then starts with a full interval.
        blinkClock = 0;
        return;
    }
    // Unscaled, so the text goes on blinking while a panel holds the time scale at 0.
    blinkClock += engine::Time::UnscaledDeltaTime();
    if (blinkClock < BlinkSeconds) return;
    blinkClock = 0;
    Twinkle();
}

// Both texts follow the one clock, but each flips its own state, so they need not be lit together.
void CPackageUICtl::Twinkle() {
    if (staBlink)
        if (auto* text = m_StaText.Get()) text->SetEnabled(!text->Enabled());
    if (hpBlink)
        if (auto* text = m_HPText.Get()) text->SetEnabled(!text->Enabled());
}

// Opens the yes/no panel and freezes the game. There is one panel and one pair of callbacks: a
// second message replaces the first, whose callbacks then never run. Either callback may be empty;
// its button then only closes the panel.
void CPackageUICtl::RegisterMessage(const std::string& text, std::function<void()> yes, std::function<void()> no) {
    ShowObject(m_TipsPanel, true);
    if (auto* words = m_TipsText.Get()) words->SetText(text);
    engine::Time::SetTimeScale(0);
    m_CurrentYes = std::move(yes);
    m_CurrentNo = std::move(no);
}

void CPackageUICtl::YesBtnClick() {
    ResumeWhenFrozen();
    ShowObject(m_TipsPanel, false);
    // Called on a copy, because the callback may register a new message and so replace the member
    // while it runs. Closing and resuming come first for the same reason: a panel opened by the
    // callback stays open and keeps the game frozen.
    if (auto yes = m_CurrentYes) yes();
}

void CPackageUICtl::NoBtnClick() {
    ShowObject(m_TipsPanel, false);
    ResumeWhenFrozen();
    // Copied and called last, as in YesBtnClick.
    if (auto no = m_CurrentNo) no();
}

// Keeps its callbacks apart from those of RegisterMessage, so the two panels do not overwrite each
// other. The text of this panel is not set here.
void CPackageUICtl::RegisterBoxMessage(std::function<void()> yes, std::function<void()> no) {
    ShowObject(m_BoxTipsPanel, true);
    engine::Time::SetTimeScale(0);
    m_CurrentBoxYes = std::move(yes);
    m_CurrentBoxNo = std::move(no);
}

void CPackageUICtl::BoxYesBtnClick() {
    ResumeWhenFrozen();
    ShowObject(m_BoxTipsPanel, false);
    if (auto yes = m_CurrentBoxYes) yes();
}

void CPackageUICtl::BoxNoBtnClick() {
    ShowObject(m_BoxTipsPanel, false);
    ResumeWhenFrozen();
    if (auto no = m_CurrentBoxNo) no();
}

// A panel with a single button: time stands still until LingQuClick.
void CPackageUICtl::ShowLingQuTips(const std::string& text, std::function<void()> claim) {
    engine::Time::SetTimeScale(0);
    ShowObject(m_LingQuTips, true);
    if (auto* words = m_TipsTxt.Get()) words->SetText(text);
    m_CurrentLingqu = std::move(claim);
}

void CPackageUICtl::LingQuClick() {
    // Unlike the yes and no buttons, the claim runs while the panel is still open and time is
    // still frozen; both are undone after it returns.
    if (auto claim = m_CurrentLingqu) claim();
    ShowObject(m_LingQuTips, false);
    ResumeWhenFrozen();
}

}  // namespace game::publisher
