#pragma once
// MarkForMiniMap: a mark on a world object (a quest point, a metro station, a police car, the
// player's marker) that draws an icon above it on the map layer and, while it is out of the small
// map's range, an arrow on the edge of the visible circle pointing to it. MetroMarkForMiniMap is a
// station's mark, clickable on the full map during a ride; MarkButton sits on its icon.

#include <functional>
#include <memory>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game::interface {

class MiniMap;

class MarkForMiniMap : public engine::Component {
public:
    static constexpr int MMLayer = 21;
    static constexpr float MarkVisibleOffset = 13;
    static constexpr float ScaleCounterReduction = 8;

    std::shared_ptr<const engine::Sprite> IconImage;
    std::shared_ptr<const engine::Sprite> ArrowImage;
    bool RotateArrow = true;
    bool FullMapArrow = true;
    float NotFullMapVisibleRange = 200;
    engine::Vec4 Color{1};
    float IconScale = 20;
    float ArrowScale = 90;
    float SortLayer = 0;

    void ShowIcon();
    void HideIcon();
    void RotateIcon(engine::Vec3 eulerRotation);
    virtual void DrawIcon();
    virtual void MarckOnClick() {}

    bool Drawing() const { return drawing; }
    engine::SceneObject* DrawnIcon() const { return drawedIcon.Get(); }
    engine::SceneObject* DrawnArrow() const { return drawedArrow.Get(); }
    float VisibleRange() const { return visibleRange; }
    /// The end-of-frame check: the arrow while out of range on the small map (also called by tests).
    void CheckArrow();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFrame() override;
    void SetIconTint(engine::Vec4 tint);
    void SetIconPicture(const std::shared_ptr<const engine::Sprite>& sprite);

    engine::Ref<engine::SceneObject> drawedIcon;
    engine::Ref<engine::SceneObject> drawedArrow;
    engine::Ref<engine::SpriteRenderer> drawedIconSprite;
    engine::Ref<engine::SpriteRenderer> drawedArrowSprite;
    bool drawing = false;
    float iconY = 0;
    float visibleRange = 107;
    engine::Ref<engine::SceneObject> parent;
    engine::Ref<MiniMap> miniMap;

private:
    void DrawArrow(bool draw, engine::Vec3 at);
    void FindMap();
    bool checking = false;
};

class MarkButton final : public engine::Component {
public:
    engine::Ref<MarkForMiniMap> mark;
};

/// What a station mark needs of the metro; filled by the metro's folder.
struct MetroMarkHooks {
    std::function<bool()> InMetro;
    std::function<bool(const engine::SceneObject& station)> IsTerminus;
    std::function<void()> TakeTheSubway;
    std::function<void(engine::SceneObject& station)> SetTerminus;
    std::function<void()> CheckSelected;
};
MetroMarkHooks& MetroHooks();

class MetroMarkForMiniMap final : public MarkForMiniMap {
public:
    static constexpr float ColliderScaleRate = 2.0f;

    engine::Ref<engine::SceneObject> MainMetro;

    void Select();
    void SetCurrent();
    void DisableSelected();
    void SetNormalSprite(const std::shared_ptr<const engine::Sprite>& sprite);
    void SetMetroSprite(const std::shared_ptr<const engine::Sprite>& sprite);
    void DrawIcon() override;
    void MarckOnClick() override;
};

}  // namespace game::interface
