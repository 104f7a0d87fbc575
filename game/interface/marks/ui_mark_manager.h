#pragma once
// UIMarkManager: icons on the game screen over world targets. Every frame it projects each mark's
// target through the game camera, hides marks closer than their distance and all of them while the
// dialog window shows. One static mark (the current quest target, with its distance label) and a
// list of dynamic marks made from the mark list. A target in front of the camera is placed where it
// projects, on screen or not; one behind is sent far out toward its side. Nothing is clamped to the
// view rectangle.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class SceneObject;
class Template;
}  // namespace engine

namespace game::interface {

class UIMarkViewBase;
class TargetArrow;
class MarkListBase;

class MarkContainer {
public:
    engine::Ref<UIMarkViewBase> mark;
    float MinDistanceView = 3;
    engine::Vec3 offset{0};
    engine::Ref<TargetArrow> m_TargetArrow;
    bool Removed = false;  ///< A blank slot of the list, swept at the manager's next frame.

    engine::SceneObject* Target() const { return target.Get(); }
    /// The arrow, when there is one, follows and shows exactly while a target is set.
    void SetTarget(engine::SceneObject* newTarget);
    /// Clears the target and destroys the view and the arrow.
    void FreeResources();

private:
    engine::Ref<engine::SceneObject> target;
};

class UIMarkManager final : public engine::Component {
public:
    static constexpr const char* CrosshairIcon = "crosshairs_thin (1)_1";

    static UIMarkManager* Instance();
    static bool InstanceExist() { return Instance() != nullptr; }

    MarkContainer m_StaticMark;
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::SceneObject> m_DialogWindow;
    std::shared_ptr<const MarkListBase> m_MarksData;
    engine::Ref<engine::SceneObject> m_MarkParent;
    const engine::Template* m_UIMarkSimplePrefab = nullptr;  ///< A UIMarkViewBase on its root.
    engine::Vec4 m_RectView{0.1f, 0.1f, 0.8f, 0.8f};

    engine::SceneObject* TargetStaticMark() const { return m_StaticMark.Target(); }
    void SetTargetStaticMark(engine::SceneObject* target) { m_StaticMark.SetTarget(target); }
    void ActivateStaticMark(bool value);
    /// A kind the list lacks logs an error and gives a mark with the template's look.
    MarkContainer* AddDinamicMark(engine::SceneObject* target, const std::string& typeMark);
    void RemoveDinamicMarks(MarkContainer* mark);
    int DinamicMarkCount() const;
    bool IsCanViewMark() const;
    float GetDistance(const MarkContainer& mark) const;

private:
    static constexpr engine::Vec3 CenterViewPort{0.5f, 0.5f, 0};

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void UpdateStatic();
    void UpdateDinamic(MarkContainer& mark);
    void Place(MarkContainer& mark);
    engine::Camera* TheCamera() const;

    std::vector<std::unique_ptr<MarkContainer>> m_DinamicMarks;
    engine::Vec3 viewportPos{0};
};

}  // namespace game::interface
