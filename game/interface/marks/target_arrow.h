#pragma once
// TargetArrow: the arrow standing at a marked world target; ArrowSpawner makes them from its
// template. FollowPlayer: the marker floating above the player or the player's vehicle.

#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace game::interface {

class TargetArrow final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_Arrow;  ///< The visible part.

    void SetTarget(engine::SceneObject* target);
    engine::SceneObject* Target() const { return target.Get(); }
    void RemoveThis();

private:
    void OnFrame() override;
    engine::Ref<engine::SceneObject> target;
};

class ArrowSpawner final : public engine::Component {
public:
    static ArrowSpawner* Instance();

    const engine::Template* m_Prefab = nullptr;  ///< A TargetArrow on its root.

    /// A new arrow, or nullptr without a template.
    TargetArrow* SpawnTarget();

private:
    void OnCreate() override;
};

class FollowPlayer final : public engine::Component {
public:
    static FollowPlayer* Instance();

    engine::Ref<engine::SceneObject> m_TargetPos;
    float Y = 2.2f;  ///< Metres above the target.
    std::vector<engine::Ref<engine::SceneObject>> m_Arrows;

    /// Follows `target` only when a target is already set and differs; the height is always taken.
    void SetTarget(engine::SceneObject* target, float y);
    void ShowArrow();
    void HideArrow();

private:
    void OnCreate() override;
    void OnAfterFrame() override;
};

}  // namespace game::interface
