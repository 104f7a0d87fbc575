#pragma once
// CPackageUICtl: the game screen's reward buff panel. Two buttons ask for a rewarded video (or
// spend a ticket): three minutes of stamina that is not drained, and three minutes of
// invincibility. While a buff runs its button hides and a countdown ("03:00", "02:59" ...) counts
// real time, blinking over its last five seconds. It also holds three small modal dialogs (a
// yes/no question, the reward box's yes/no and a claim tip), each freezing the game while open.
//
// The buff timers belong to the panel: a second grant restarts its buff's countdown, and the panel
// going away (leaving to the menu) takes its timers with it.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game::publisher {

class CPackageUICtl final : public engine::Component {
public:
    static constexpr int BuffSeconds = 180;
    static constexpr int BlinkFromSeconds = 5;
    static constexpr float BlinkSeconds = 0.4f;

    static CPackageUICtl* Instance();

    engine::Ref<engine::Button> m_HPMaxBtn, m_StaMaxBtn;
    engine::Ref<engine::SceneObject> m_StaTxtFather, m_HPTxtFather;
    engine::Ref<engine::Text> m_StaText, m_HPText;
    engine::Ref<engine::SceneObject> m_TurnTable, m_HPSlider, m_LingQuTips;
    engine::Ref<engine::Text> m_TipsTxt;
    engine::Ref<engine::SceneObject> m_TipsPanel;
    engine::Ref<engine::Text> m_TipsText;
    engine::Ref<engine::SceneObject> m_BoxTipsPanel;

    std::uint32_t m_StaMaxTimers = 0, m_StaShowTimers = 0, m_HpMaxTimers = 0, m_HpShowTimers = 0;
    int m_StaCutDown = BuffSeconds;
    int HPCutDown = 60;

    void OnStaMaxBtnClick();
    void OnHPMaxBtnClick();
    void SetStaminaNoCostBuff();
    void RemoveStaminaNoCostBuff();
    void ShowStaUIText();
    void SetHpMaxBuff();
    void RemoveHpMaxBuff();
    void ShowHPUITxt();
    /// The invincibility button shows exactly when invincibility is off.
    void RefreshUI(bool invincible);
    void HideTips();
    void CheckTurnTableShow();

    void RegisterMessage(const std::string& text, std::function<void()> yes, std::function<void()> no);
    void YesBtnClick();
    void NoBtnClick();
    void RegisterBoxMessage(std::function<void()> yes, std::function<void()> no);
    void BoxYesBtnClick();
    void BoxNoBtnClick();
    void ShowLingQuTips(const std::string& text, std::function<void()> claim);
    void LingQuClick();

    /// "mm:ss" of a count of seconds.
    static std::string Countdown(int seconds);
    bool StaminaBlinking() const { return staBlink; }
    bool HpBlinking() const { return hpBlink; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void RemoveStaminaTimers();
    void RemoveHpTimers();
    void Twinkle();

    std::function<void()> m_CurrentYes, m_CurrentNo, m_CurrentBoxYes, m_CurrentBoxNo, m_CurrentLingqu;
    bool staBlink = false, hpBlink = false;
    float blinkClock = 0;
    bool listening = false;
};

}  // namespace game::publisher
