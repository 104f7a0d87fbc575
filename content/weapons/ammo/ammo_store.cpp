/*
 * Puts the ammunition manager and the items manager into the scene being built, each as a
 * component on a root object of its own.
 */
#include "content/weapons/ammo/ammo_store.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/progression/catalogue/items_manager.h"
#include "game/weapons/ammo/ammo_manager.h"

namespace content::weapons {

void BuildAmmoStore(engine::SceneBuilder& scene) {
    scene.Root("AmmoManager").Add<game::weapons::ammo::AmmoManager>();
    scene.Root("ItemsManager").Add<game::progression::catalogue::ItemsManager>();
}

}  // namespace content::weapons
