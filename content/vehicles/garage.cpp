/*
 * Adds the garage manager to the services object and puts a sensor on the city's garage trigger;
 * if the trigger is missing, it logs an error and leaves the manager's sensor unset.
 */
#include "content/vehicles/garage.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "game/vehicles/garage/garage_manager.h"
#include "game/vehicles/garage/garage_sensor.h"

namespace content::vehicles {

void InstallGarage(engine::SceneObject& services, engine::SceneObject& city) {
    auto& manager = services.Add<game::vehicles::GarageManager>();
    engine::SceneObject* trigger = city.Find("Places/Garage/GarageSensor");
    if (!trigger) {
        engine::log::Error("The city has no garage trigger");
        return;
    }
    manager.GarageSensor = trigger->Add<game::vehicles::GarageSensor>();
}

}  // namespace content::vehicles
