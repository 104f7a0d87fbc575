#pragma once
// Tweener: the scene's runner of short position and rotation moves (a body carried onto a ledge,
// turned toward an obstacle). Each physics step every tween, in the order added, moves its object
// toward its target by the share of its time that has passed; a finished tween calls back once and
// goes. Nothing cancels a tween, and a tween of time 0 lands in its first step.

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace game::character::motor {

class Tweener final : public engine::Component {
public:
    using OnFinish = std::function<void()>;

    class Tween {
    public:
        virtual ~Tween() = default;
        engine::Ref<engine::SceneObject> Transform;
        float Time = 0;     ///< Seconds.
        float Timeout = 0;  ///< Seconds passed.
        OnFinish callback;
        /// Advances by dt; true once the time has run out.
        virtual bool Update(float dt) = 0;

    protected:
        float Fraction(float dt);
    };
    class TweenPos final : public Tween {
    public:
        engine::Vec3 TargetPos{0};
        engine::Vec3 StartPos{0};
        bool Update(float dt) override;
    };
    class TweenRot final : public Tween {
    public:
        engine::Quat TargetRot = engine::IdentityQuat();
        engine::Quat StartRot = engine::IdentityQuat();
        bool Update(float dt) override;
    };

    /// The scene's runner, made under the camera root (or at the top) when there is none.
    static Tweener& Instance();
    void MoveTo(engine::SceneObject& trans, engine::Vec3 targetPos, float time, OnFinish onFinish = {});
    void RotateTo(engine::SceneObject& trans, engine::Quat rot, float time, OnFinish onFinish = {});
    std::size_t Count() const { return tweens.size(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStep() override;

    std::vector<std::unique_ptr<Tween>> tweens;
    std::vector<Tween*> finishedTweens;
};

}  // namespace game::character::motor
