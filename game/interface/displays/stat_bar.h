#pragma once
// The bars and texts of a character stat: the player's health and stamina bars (blinking on a
// change), a plain number, and the health bar over a hurt world entity.

#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "game/character/stats/character_stat_display.h"

namespace engine {
class Animator;
class Image;
class SceneObject;
class Slider;
class Text;
class WorldText;
}  // namespace engine

namespace game::character::damage {
class HitEntity;
}

namespace game::interface {

class StatBar final : public character::stats::CharacterStatDisplay {
public:
    /// The health bar of this name shows full while the player's reward invincibility runs.
    static constexpr const char* HealthBarName = "HPStatBar";

    bool DoSetColor = false;
    engine::Vec4 BarColor{1};
    float fillAmountPercent = 1;
    bool DoBlink = true;
    engine::Ref<engine::Animator> BlinkingAnimator;

    void Blink(engine::Vec4 color);
    void BlinkRed();
    void BlinkGreen();
    float Filled() const { return dx; }

    void UpdateDisplayValue() override;
    void OnChanged(float amount) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void FindPlayer();

    engine::Ref<character::damage::HitEntity> player;
    engine::Ref<engine::SceneObject> Player;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> blinkingImage;
    bool delayedBlink = false;
    float dx = 0;
};

class StatText final : public character::stats::CharacterStatDisplay {
public:
    void UpdateDisplayValue() override;
    void OnChanged(float) override {}

private:
    void OnCreate() override;
    engine::Ref<engine::Text> text;
};

/// Hidden at full health and at 0; otherwise the fill's x scale is the fraction and the label
/// reads the percent and "/100", turned to face the camera.
class WorldStatBar final : public character::stats::CharacterStatDisplay {
public:
    static constexpr const char* ofHundredString = "/100";

    engine::Ref<engine::SceneObject> CamTrf;
    engine::Ref<engine::SceneObject> SpriteFrontTrf;
    engine::Ref<engine::WorldText> TextMesh;
    std::vector<engine::Ref<engine::SceneObject>> Children;

    void UpdateDisplayValue() override;
    void OnChanged(float) override {}
    bool Shown() const { return isSetActive; }
    float Percentage() const { return percentage; }

private:
    void OnStart() override;
    void SetShown(bool on);

    float percentage = 0;
    bool isSetActive = true;
};

}  // namespace game::interface
