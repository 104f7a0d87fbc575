#pragma once
// The on-screen view of a mark: an icon whose colour and sprite the mark kind sets, hidden through
// its canvas group. UIMarkView adds the distance label ("10 米") and a colour that pulses between
// two colours along a curve of real time.

#include <memory>

#include "engine/base/ref.h"
#include "engine/math/curve.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace game::interface {

class UIMarkViewBase : public engine::Component {
public:
    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;

    engine::RectTransform* Rect();
    engine::Vec4 IconColor() const;
    void SetIconColor(engine::Vec4 color);
    void SetIconSprite(std::shared_ptr<const engine::Sprite> sprite);
    void Hide(bool value);
    bool Hidden() const;
    /// The whole distance, for views that show one.
    virtual void SetDistance(float distance) {}

private:
    engine::Ref<engine::RectTransform> m_Rect;
};

class UIMarkView final : public UIMarkViewBase {
public:
    engine::Ref<engine::Text> m_DistanceLabel;
    engine::Vec4 m_ColorA{1};
    engine::Vec4 m_ColorB{1};
    engine::Curve m_Curve;

    void SetDistance(float distance) override;

private:
    void OnFrame() override;
    int lastDistance = -1;
};

}  // namespace game::interface
