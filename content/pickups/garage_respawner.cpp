/*
 * Puts a vehicle respawner on the garage's floor and gives the garage two things to reach it with:
 * a reference to the component, and ports that turn a plain engine component back into a
 * respawner. The garage's code can thus hold a reference without knowing the type behind it, while
 * the ports do the cast on each call. Installing sets up the respawner and the ports first and
 * hands out the references last.
 */
#include "content/pickups/garage_respawner.h"

#include "engine/scene/scene_object.h"
#include "game/city/stash/controlable_object_respawner.h"
#include "game/vehicles/garage/garage_manager.h"
#include "game/vehicles/garage/garage_ports.h"
#include "game/vehicles/garage/garage_sensor.h"

namespace content::pickups {
namespace {
using game::city::stash::ControlableObjectRespawner;
using game::city::stash::RespawnedObjectType;

// Null when the component is of another class; the setting ports then do nothing and the reading
// ones return null.
ControlableObjectRespawner* AsRespawner(engine::Component& component) {
    return dynamic_cast<ControlableObjectRespawner*>(&component);
}

void FillPorts() {
    auto& ports = game::vehicles::GameGaragePorts();
    ports.SetNewObject = [](engine::Component& c, const engine::Template& prefab, int type, bool instantReturn) {
        if (auto* respawner = AsRespawner(c))
            respawner->SetNewObject(&prefab, static_cast<RespawnedObjectType>(type), instantReturn);
    };
    // Null stands for two cases here, a respawner without a prefab and a component that is no
    // respawner, and the caller can't tell them apart.
    ports.ObjectPrefab = [](engine::Component& c) -> const engine::Template* {
        auto* respawner = AsRespawner(c);
        return respawner ? respawner->ObjectPrefab : nullptr;
    };
    ports.SetObjectPrefab = [](engine::Component& c, const engine::Template& prefab) {
        if (auto* respawner = AsRespawner(c)) respawner->ObjectPrefab = &prefab;
    };
    ports.CurrentObject = [](engine::Component& c) -> engine::SceneObject* {
        auto* respawner = AsRespawner(c);
        return respawner ? respawner->GetControlledObject() : nullptr;
    };
}
}  // namespace

engine::SceneObject* InstallGarageRespawner(engine::SceneObject& parent, engine::SceneObject& city) {
    engine::SceneObject* garage = city.Find("Places/Garage");
    if (!garage) return nullptr;
    auto& spot = parent.AddChild("GarageRespawner");
    // On the floor in the middle of the garage, facing out as the garage does.
    spot.SetPosition(garage->Position() + engine::Vec3(0, 0.05f, 0));
    spot.SetRotation(garage->Rotation());
    auto& respawner = spot.Add<ControlableObjectRespawner>();
    // A vehicle is neither killed nor taken: it is replaced whenever it went back to its pool.
    respawner.ObjectType = RespawnedObjectType::None;
    FillPorts();
    const engine::Ref<engine::Component> ref(respawner);
    // The manager and the sensor get the reference only if they exist when this runs; nothing here
    // hands it out again later.
    if (auto* manager = game::vehicles::GarageManager::Instance()) manager->MainRespawner = ref;
    if (auto* sensor = game::vehicles::GarageSensor::Instance()) sensor->GarageRespawner = ref;
    return &spot;
}

}  // namespace content::pickups
