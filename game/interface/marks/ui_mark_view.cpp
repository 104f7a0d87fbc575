/*
 * Draws one mark through its icon and canvas group, each optional, so a view lacking a part skips
 * that work. UIMarkView adds a distance label and recolours its icon each frame.
 */
#include "game/interface/marks/ui_mark_view.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"

namespace game::interface {

engine::RectTransform* UIMarkViewBase::Rect() {
    if (!m_Rect)
        if (auto* rect = Get<engine::RectTransform>()) m_Rect = engine::Ref<engine::RectTransform>(*rect);
    return m_Rect.Get();
}

engine::Vec4 UIMarkViewBase::IconColor() const { return m_Image ? m_Image->Color() : engine::Vec4(1); }

void UIMarkViewBase::SetIconColor(engine::Vec4 color) {
    if (m_Image) m_Image->SetColor(color);
}

void UIMarkViewBase::SetIconSprite(std::shared_ptr<const engine::Sprite> sprite) {
    if (m_Image && sprite) m_Image->SetSprite(std::move(sprite));
}

void UIMarkViewBase::Hide(bool value) {
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(value ? 0.0f : 1.0f);
}

// Without a canvas group nothing can be hidden, so the answer is false even after Hide(true).
bool UIMarkViewBase::Hidden() const { return m_CanvasGroup && m_CanvasGroup->Alpha() == 0; }

void UIMarkView::SetDistance(float distance) {
    // 10.9 gives 10, so the text is rebuilt only when the whole number changes. lastDistance
    // starts at -1, so a first distance of 0.4 still writes 0.
    const int whole = static_cast<int>(std::floor(distance));
    if (whole == lastDistance) return;
    lastDistance = whole;
    if (m_DistanceLabel) m_DistanceLabel->SetText(std::to_string(whole) + " 米");
}

void UIMarkView::OnFrame() {
    if (!m_Image) return;
    // A blend of 0 gives m_ColorA, 1 gives m_ColorB. The colour is written each frame, so one set
    // through SetIconColor does not last here.
    const float blend = m_Curve.Evaluate(static_cast<float>(engine::Time::UnscaledTime()));
    m_Image->SetColor(m_ColorA + (m_ColorB - m_ColorA) * blend);
}

}  // namespace game::interface
