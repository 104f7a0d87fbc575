#pragma once
// The vehicles beside the table's cars: the motorcycle, the bicycle, the tank and the helicopter,
// each a template (body, part, controller and wreck), and where the scene parks one of each.

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace content::vehicles {

const engine::Template& MotorcycleTemplate();
const engine::Template& BicycleTemplate();
const engine::Template& TankTemplate();
const engine::Template& HelicopterTemplate();

/// Parks one of each by the hero's door (the two-wheelers on the pavement) and the garage (the
/// tank and the helicopter on open ground), once the scene stands.
void InstallSpecialVehicles(engine::SceneObject& services);

}  // namespace content::vehicles
