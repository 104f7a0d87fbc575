/*
 * Gives the hero's body what it needs to find and sit in vehicles, and connects the entry service
 * to the on-screen buttons. AddVehicleEntryParts works on the body: it adds the trigger sensor and
 * hands the player the seat template and the layers that block a door. InstallVehicleEntry works
 * on the scene: it adds the service and lets button clicks call it. The two share no state here.
 */
#include "content/hero/vehicle_entry.h"

#include "content/controls/get_in_icons.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/widgets/button.h"
#include "game/character/driver/driver_status.h"
#include "game/character/interactions/player_interactions_manager.h"
#include "game/character/player/player.h"
#include "game/character/sensors/character_sensor.h"

namespace content::hero {

using game::character::interactions::PlayerInteractionsManager;

namespace {

/// The player's seat: a box about the seated torso that bullets and blasts find (it takes part in
/// no collision).
const engine::Template& PlayerSeatTemplate() {
    // Static because AddVehicleEntryParts stores its address in the player; a local template would
    // leave that pointer dangling.
    static const engine::Template seat{"PlayerDriverSeat", [](engine::SceneObject& root) {
                                           root.SetLayer(engine::Layers::NameToLayer("BodyPart"));
                                           auto& box = root.Add<engine::BoxCollider>(engine::Vec3(0.5f, 0.8f, 0.45f));
                                           auto& status = root.Add<game::character::driver::DriverStatus>();
                                           // The status needs to know its collider, so the box is
                                           // added first.
                                           status.MainCollider = engine::Ref<engine::Collider>(box);
                                       }};
    return seat;
}

}  // namespace

void AddVehicleEntryParts(engine::SceneObject& body, game::character::player::Player& player) {
    auto& sensor = body.AddChild("VehicleSensor");
    sensor.SetLayer(engine::Layers::NameToLayer("CollisionSensor"));
    // Raised 1 m, the sphere of radius 3.5 reaches 3.5 m sideways at that height and 4.5 m above
    // the body's origin.
    sensor.SetLocalPosition(engine::Vec3(0, 1, 0));
    sensor.Add<engine::SphereCollider>(3.5f).SetTrigger(true);
    sensor.Add<game::character::sensors::CharacterSensor>();
    player.DriverStatusPrefab = &PlayerSeatTemplate();
    // A door counts as blocked by walls and by other vehicles.
    player.BlockedLayerMask = engine::Layers::Scenery() | engine::Layers::Mask({"BigDynamic"});
}

void InstallVehicleEntry(engine::SceneObject& services, engine::SceneObject& canvas) {
    // Added before the controls are looked up, so without them the service still exists, but with
    // no buttons or sprites.
    auto& entry = services.Add<PlayerInteractionsManager>();
    engine::SceneObject* controls = canvas.Find("Game/Controls");
    if (!controls) {
        engine::log::Error("The game screen has no controls for the vehicle buttons");
        return;
    }
    // The click handlers copy this Ref and test it on each click, so a button that outlives the
    // service does nothing.
    engine::Ref<PlayerInteractionsManager> service(entry);
    if (auto* in = controls->Find("Character/OnGroundControls/GetInButton")) {
        // The object is recorded even when it has no Button component; then just the click is
        // missing.
        entry.GetInVehicleButton = engine::Ref<engine::SceneObject>(in);
        if (auto* button = in->Get<engine::Button>())
            button->OnClick.Add(entry, [service] {
                if (service) service->GetIntoVehicle();
            });
    }
    // Looks at the direct children of the controls and skips those without a get-out button. Each
    // button found joins the list, so a new vehicle panel needs no code here if it uses the same
    // child name.
    for (engine::SceneObject* panel : controls->Children()) {
        engine::SceneObject* out = panel->FindChild("GetOutButton");
        if (!out) continue;
        entry.GetOutVehicleButton.emplace_back(*out);
        if (auto* button = out->Get<engine::Button>())
            button->OnClick.Add(entry, [service] {
                if (service) service->GetOutFromVehicle(false);
            });
    }
    // Made on the first install that gets this far and reused by later ones.
    static const controls::GetInIcons icons = controls::GetInIcons::Make();
    auto& sprites = entry.GetInSprites;
    sprites.Car = icons.Car;
    sprites.Motorbike = icons.Motorbike;
    sprites.Bicycle = icons.Bicycle;
    sprites.Tank = icons.Tank;
    sprites.Copter = icons.Copter;
    sprites.Mech = icons.Mech;
    sprites.Boat = icons.Boat;
}

}  // namespace content::hero
