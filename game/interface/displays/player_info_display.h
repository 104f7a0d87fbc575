#pragma once
// Displays of the player's saved counters. Each display has one listener of its counter, made at
// creation and dropped when the display is destroyed; it keeps listening while the display is
// hidden, and every enabling reads the counter afresh. Texts and sliders that are not set are
// skipped.

#include <string>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/core/profile/player_info_manager.h"

namespace engine {
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace game::interface {

class PlayerInfoDisplayBase : public engine::Component {
public:
    /// The last value received.
    int InfoValue = 0;

    virtual core::PlayerInfoType GetInfoType() const = 0;
    virtual void Display() = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    bool listening = false;
    void Listen();
};

/// BeforeText followed by the value.
class PlayerIntInfoDisplay final : public PlayerInfoDisplayBase {
public:
    core::PlayerInfoType InfoType = core::PlayerInfoType::Money;
    engine::Ref<engine::Text> TextLink;
    std::string BeforeText;

    core::PlayerInfoType GetInfoType() const override { return InfoType; }
    void Display() override;
};

/// The experience and the need of the next level, as "value/need" and as a slider.
class PlayerExperienceDisplay final : public PlayerInfoDisplayBase {
public:
    engine::Ref<engine::Slider> SliderLink;
    engine::Ref<engine::Text> TextLink;

    core::PlayerInfoType GetInfoType() const override { return core::PlayerInfoType::Experience; }
    void Display() override;
};

/// The icon of the VIP level above 0; at 0 the image keeps its own sprite.
class PlayerVipLevelDisplay final : public PlayerInfoDisplayBase {
public:
    engine::Ref<engine::Image> ImageLink;

    core::PlayerInfoType GetInfoType() const override { return core::PlayerInfoType::VipLvL; }
    void Display() override;
};

/// Shown exactly while upgrade points are left, also changing while hidden.
class LevelUpedButton final : public engine::Component {
private:
    void OnCreate() override;
    void Show(int points);
};

/// Shows its effect at each level-up unless the player is in a vehicle; something else hides it.
class OnLevelUpEffectEnabler final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Effect;

    void LevelUp();

private:
    void OnCreate() override;
};

}  // namespace game::interface
