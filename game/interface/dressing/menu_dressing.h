#pragma once
// The menu scene's small pieces and a few widgets: the camera that watches the walking figure, the
// figure's round of points, the start-up preset of the menu, models hidden while driving, a random
// hint, and a ring of award views.

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Image;
class SceneObject;
class Template;
class Text;
}  // namespace engine

namespace game::core {
class MenuPanelManager;
}

namespace game::interface {

class MenuCameraBehavior final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Player;

private:
    void OnAfterFrame() override;
};

/// Walks its figure round the points: it looks at the next point and, once within 1 m, turns
/// smoothly toward the one after. The steps themselves come from the figure's animation.
class MenuNPCLerDirrection final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> NPC;
    std::vector<engine::Ref<engine::SceneObject>> points;
    /// Metres a second the figure moves when its animation does not move it.
    float WalkSpeed = 0;

    int PointCounter() const { return pointCounter; }
    bool Turning() const { return turn; }

private:
    void OnStart() override;
    void OnFrame() override;

    int pointCounter = 0;
    engine::Ref<engine::SceneObject> Compas;
    bool turn = false;
};

/// At creation: the clock runs, and a menu asked to open on its levels opens there first.
class MenuPreSetter final : public engine::Component {
public:
    engine::Ref<core::MenuPanelManager> MenuPanelManager;
    engine::Ref<engine::Animator> LevelsPanel;

private:
    void OnCreate() override;
};

class HideMe final : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> Models;

private:
    void OnFrame() override;
    bool isHiden = false;
};

class HintsHalper final : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> TipList;

private:
    void OnEnable() override;
};

class Awar final : public engine::Component {
public:
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Text> m_Dec;
};

/// Every enabling adds another Count copies of the award view round the object.
class GenerateAwar final : public engine::Component {
public:
    const engine::Template* AwarGameObject = nullptr;
    int Count = 10;

private:
    void OnEnable() override;
};

}  // namespace game::interface
