#pragma once
// The camera event volumes of the city, placed at its named places (City/Places), and the probe on
// the player's body that they answer to.
//
//   HeroFlatDoor   "Doorway": at the hero's door the view blends to the closer, lower preset of
//                  that name, and back when the figure steps away
//   Metro*         under each station's canopy and down its stairs the camera comes in to 2.2 m,
//                  smoothly, and eases back out on the street
//   BossYard       stepping into the yard thumps the camera (Stomp)

#include "engine/math/types.h"

namespace engine {
class SceneObject;
}

namespace content {

/// A trigger "CameraProbe" on `body` (layer PlayerProbe, a small sphere at the waist) marked for
/// the camera volumes.
engine::SceneObject& AddCameraProbe(engine::SceneObject& body);

/// A box volume `name` under `parent` at a local centre and size (layer CameraZone), with its
/// CameraEvent to set up.
engine::SceneObject& AddCameraVolume(engine::SceneObject& parent, const char* name, engine::Vec3 centre,
                                     engine::Vec3 size);

/// The volumes above, under the places of `city` ("City"); a place the plan lacks is skipped.
void BuildCameraVolumes(engine::SceneObject& city);

}  // namespace content
