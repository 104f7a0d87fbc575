#pragma once
// RagdollDrowning: keeps a drowned ragdoll floating at the water surface while the player can see
// it, and gives it back to its pool once the player cannot.

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace game::character::ragdoll {

class RagdollDrowning final : public engine::Component {
public:
    /// Upward force per metre below the surface (N/m).
    static constexpr float FloatingForce = 1100;
    /// Sideways drift allowed while floating (m/s).
    static constexpr float ClampVelocity = 0.5f;

    /// Starts floating `hips` at `waterHeight` (m); the hips stop at once.
    void Init(engine::SceneObject& hips, float waterHeight);
    bool IsInit() const { return isInit; }
    float WaterHeight() const { return waterHight; }

private:
    void OnStep() override;
    void OnDisable() override { isInit = false; }

    float waterHight = 0;
    engine::Ref<engine::Rigidbody> hips;
    bool isInit = false;
};

}  // namespace game::character::ragdoll
