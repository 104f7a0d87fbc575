/*
 * Draws a stat as a slider, as a number or as a bar in the world. The base display supplies
 * current and max, and UpdateDisplayValue turns them into what is shown. StatBar also blinks on a
 * change and holds back a blink asked for while it is hidden until OnEnable. Parts are looked up
 * at creation or start, and a missing main part disables StatBar or StatText.
 */
#include "game/interface/displays/stat_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/world_text.h"
#include "engine/ui/widgets/slider.h"
#include "game/character/damage/hit_entity.h"

namespace game::interface {

void StatBar::OnCreate() {
    if (auto* found = Get<engine::Slider>()) slider = engine::Ref<engine::Slider>(*found);
    if (DoSetColor) {
        if (!slider || !slider->Fill) {
            engine::log::Error("Can't set the color because fillRect is null");
        } else if (auto* image = slider->Fill->Owner().Get<engine::Image>()) {
            fillImage = engine::Ref<engine::Image>(*image);
            image->SetColor(BarColor);
        } else {
            engine::log::Error("Can't set the color because can't find Image");
        }
    }
    if (!BlinkingAnimator)
        if (auto* found = GetInChildren<engine::Animator>(true))
            BlinkingAnimator = engine::Ref<engine::Animator>(*found);
    if (!BlinkingAnimator) {
        engine::log::Error("Can't find blinkingAnimator");
    } else if (auto* image = BlinkingAnimator->Owner().Get<engine::Image>()) {
        blinkingImage = engine::Ref<engine::Image>(*image);
    } else {
        engine::log::Error("Can't find blinkingImage");
    }
    // Only a missing slider disables the bar. Without the animator or its image the bar still
    // works, as Blink returns early.
    if (!slider) {
        engine::log::Error("Can't find Slider");
        SetEnabled(false);
    }
}

void StatBar::OnStart() {
    CharacterStatDisplay::OnStart();
    FindPlayer();
}

void StatBar::FindPlayer() {
    auto* body = TheWorld().FindWithTag(character::damage::HitEntity::PlayerTag);
    if (!body) return;
    Player = engine::Ref<engine::SceneObject>(*body);
    if (auto* entity = body->Get<character::damage::HitEntity>())
        player = engine::Ref<character::damage::HitEntity>(*entity);
}

void StatBar::UpdateDisplayValue() {
    // A max of 0 or less gives an empty bar instead of a division by zero; 150 of 100 is held at
    // 1.
    dx = max > 0 ? std::clamp(current / max, 0.0f, 1.0f) : 0.0f;
    // The player may not exist at start, so the search is repeated at each update until it
    // succeeds.
    if (!player) FindPlayer();
    if (!slider) return;
    // Invincibility bypasses fillAmountPercent, while dx keeps the real fraction for Filled().
    // Otherwise half health with a fillAmountPercent of 0.8 sets the slider to 0.4.
    const bool invincible = Owner().Name() == HealthBarName && player && player->HpMax;
    slider->SetNormalizedValue(invincible ? 1.0f : dx * fillAmountPercent);
}

void StatBar::OnChanged(float) {
    if (DoBlink) Blink(BarColor);
}

void StatBar::Blink(engine::Vec4 color) {
    if (!BlinkingAnimator || !blinkingImage) return;
    // The colour is stored even when the blink must wait, so OnEnable can read it back from the
    // image. Without DoSetColor the requested colour is ignored.
    if (DoSetColor) blinkingImage->SetColor({color.x, color.y, color.z, 0});
    if (IsActiveAndEnabled())
        BlinkingAnimator->SetTrigger("Blink");
    else
        delayedBlink = true;
}

void StatBar::BlinkRed() { Blink({1, 0, 0, 1}); }
void StatBar::BlinkGreen() { Blink({0, 1, 0, 1}); }

void StatBar::OnEnable() {
    CharacterStatDisplay::OnEnable();
    if (!delayedBlink) return;
    // Cleared before Blink, which may set it again. Several requests made while hidden end in one
    // blink, in the last colour stored.
    delayedBlink = false;
    if (blinkingImage) Blink(blinkingImage->Color());
}

void StatText::OnCreate() {
    if (auto* found = Get<engine::Text>()) {
        text = engine::Ref<engine::Text>(*found);
    } else {
        engine::log::Error("Can't find Text");
        SetEnabled(false);
    }
}

void StatText::UpdateDisplayValue() {
    // Halves round away from zero: 12.5 reads 13.
    if (text) text->SetText(std::to_string(static_cast<int>(std::lround(current))));
}

void WorldStatBar::OnStart() {
    CharacterStatDisplay::OnStart();
    if (!TextMesh)
        if (auto* found = GetInChildren<engine::WorldText>(true)) TextMesh = engine::Ref<engine::WorldText>(*found);
    // An authored list is kept; only an empty one is filled with the direct children.
    if (Children.empty())
        for (auto* child : Owner().Children()) Children.emplace_back(*child);
    if (!CamTrf)
        if (auto* camera = engine::Camera::Main()) CamTrf = engine::Ref<engine::SceneObject>(camera->Owner());
}

void WorldStatBar::SetShown(bool on) {
    if (isSetActive == on) return;
    isSetActive = on;
    for (auto& child : Children)
        if (child) child->SetActive(on);
}

void WorldStatBar::UpdateDisplayValue() {
    // Past this test 0 < current < max holds, so the division below is valid and the fraction lies
    // between 0 and 1.
    if (current <= 0 || current >= max) {
        SetShown(false);
        return;
    }
    SetShown(true);
    percentage = current / max;
    if (SpriteFrontTrf) {
        engine::Vec3 scale = SpriteFrontTrf->LocalScale();
        scale.x = percentage;
        SpriteFrontTrf->SetLocalScale(scale);
    }
    if (TextMesh) TextMesh->SetText(std::to_string(static_cast<int>(std::lround(percentage * 100))) + ofHundredString);
    // Takes over the camera's rotation instead of aiming at its position, which keeps the bar
    // parallel to the view.
    if (CamTrf) Owner().SetRotation(CamTrf->Rotation());
}

}  // namespace game::interface
