#pragma once
// BaseNPC: the pooled body of a person of the city. It carries a damageable status, a voice and
// one exchangeable controller at a time: the controllers are pooled objects of their own, lent by
// type (calm, sidewalk walker, fighter) from the templates listed in `Controllers` and parented
// under the body while attached. Lent, the body takes its quiet controller; an alarm from anybody
// who is not a friend makes it a fighter. Once a second it checks that it still stands in an active
// sector and goes back to its pool when it does not (after a first second of grace).

#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/city/people/base_controller_npc.h"
#include "game/city/people/npc_types.h"
#include "game/city/people/talking_object.h"
#include "game/core/objects/initable.h"
#include "game/core/timing/slow_update_proc.h"

namespace engine {
class Animator;
class Rigidbody;
class SceneObject;
class Template;
}  // namespace engine

namespace game::character::damage {
class HitEntity;
}
namespace game::character::sensors {
class WaterSensor;
}

namespace game::city::people {

class BaseStatusNPC;
class SpecificNPCLinks;

class BaseNPC : public engine::Component, public core::IInitable {
public:
    static constexpr float ToCheckSectorTime = 1;

    struct NPCControllerLink {
        NPCControllerType ControllerType = NPCControllerType::None;
        /// Template of an object carrying a BaseControllerNPC.
        const engine::Template* Controller = nullptr;
    };

    std::vector<NPCControllerLink> Controllers;
    NPCControllerType QuietControllerType = NPCControllerType::Simple;
    engine::Ref<engine::Rigidbody> NPCRigidbody;
    engine::Ref<engine::Animator> NPCAnimator;
    engine::Ref<engine::SceneObject> RootModel;
    engine::Ref<SpecificNPCLinks> SpecificNpcLinks;
    engine::Ref<BaseStatusNPC> StatusNpc;
    engine::Ref<TalkingObject> NPCPhrases;
    /// Found among the children at creation when not set.
    engine::Ref<character::sensors::WaterSensor> WaterSensor;
    /// Read by the population director when it makes far bodies kinematic.
    bool IsKinematicShouldBeTrue = false;

    BaseControllerNPC* CurrentController() const { return currentNpcController.Get(); }
    NPCControllerType CurrentControllerType() const { return currentControllerType; }

    /// Pool loan: the quiet controller, and a second before the first sector check.
    void Init() override;
    /// Pool return: the controller is de-initialised and goes back to its pool.
    void DeInit() override;
    /// Anybody but a friend makes the person a fighter (when it has a fighter among its
    /// controllers; otherwise it stays as it is).
    virtual void OnAlarm(character::damage::HitEntity* disturber);
    /// Whether `Controllers` holds a template for the type.
    bool HasController(NPCControllerType type) const;
    void ChangeController(NPCControllerType newControllerType);
    /// Throws engine::Error "Controller type '<type>' for NPC '<name>' not assigned!" when no
    /// template serves the type (the body is then left without a controller).
    virtual void ChangeController(NPCControllerType newControllerType, BaseControllerNPC*& controller);
    void TryTalk(TalkingObject::PhraseType type);

protected:
    void OnCreate() override;
    void OnStep() override;

private:
    void DeInitCurrentController();
    void InitController(const engine::Template& controllerTemplate);
    void SlowUpdate();

    NPCControllerType currentControllerType = NPCControllerType::None;
    engine::Ref<BaseControllerNPC> currentNpcController;
    std::unique_ptr<core::SlowUpdateProc> slowUpdateProc;
    float toCheckSectorTimer = 0;
};

/// The body of every humanoid person: listed among the lent people while it is out.
class HumanoidNPC final : public BaseNPC {
public:
    void Init() override;
    void DeInit() override;

private:
    /// The walking clips carry the body: their horizontal speed goes to the rigid body.
    void OnRootMotion() override;
};

}  // namespace game::city::people
