#include "content/hero/super_kick_parts.h"

#include <string>

#include "engine/math/types.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/abilities/super_kick.h"

namespace content::hero {
namespace {

using engine::Vec3;
using game::character::abilities::SuperKick;

/// Gives the kick its button once the game's controls exist; a body without them keeps none.
class KickButton final : public engine::Component {
    void OnStart() override {
        auto* kick = Get<SuperKick>();
        if (!kick || kick->SuperKickButton) return;
        kick->SuperKickButton = engine::Ref<engine::SceneObject>(
            TheWorld().Find("UI/Canvas/Game/Controls/Character/OnGroundControls/Kick"));
    }
};

}  // namespace

void AddSuperKick(engine::SceneObject& body) {
    auto& object = body.AddChild("SuperKick");
    // The sensors' layer: it meets people, vehicles and loose bodies, never the scenery.
    object.SetLayer(engine::Layers::NameToLayer("CollisionSensor"));
    auto& volume = object.Add<engine::BoxCollider>(Vec3(1.2f, 1.6f, 1.4f));
    volume.SetCenter(Vec3(0, 1.0f, 0.9f));
    volume.SetTrigger(true);
    object.Add<SuperKick>();
    object.Add<KickButton>();
}

}  // namespace content::hero
