#pragma once
// SpecificNPCLinks: the bones and colliders of a person's model that its controllers and weapons
// need, and how it fights.

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/city/people/npc_types.h"

namespace engine {
class Collider;
class Template;
}  // namespace engine

namespace game::city::people {

class SpecificNPCLinks final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Hips;
    engine::Ref<engine::SceneObject> Head;
    engine::Ref<engine::SceneObject> LeftHand;
    engine::Ref<engine::SceneObject> RightHand;
    std::vector<engine::Ref<engine::Collider>> ModelColliders;
    /// The weapon case the fighting controller lends for this person; none: bare hands.
    const engine::Template* UsingWeapons = nullptr;
    ActionType SmartActionType = ActionType::Neutral;
    /// s of sprint at the start of a flight.
    float SmartSprintTime = 2;
};

}  // namespace game::city::people
