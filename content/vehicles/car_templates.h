#pragma once
// The cars as templates, one per entry of the vehicle table (the entry's name is the template's):
// the body with its rigid body, wheels, substrate, status, source box, water sensor, points and
// model; the pooled door-and-lights part of each model, the car controller, the three smoke stages
// and each model's wreck.

#include <string_view>
#include <vector>

namespace engine {
class Template;
}

namespace content::vehicles {

/// The table's car names, in table order.
std::vector<std::string_view> CarNames();
/// The template of a car of the table; throws for a name the table lacks.
const engine::Template& CarTemplate(std::string_view name);
const engine::Template& CarPartTemplate(std::string_view name);
const engine::Template& CarWreckTemplate(std::string_view name);
const engine::Template& CarControllerTemplate();
/// Light grey, thick grey, and black smoke with fire.
const engine::Template& SmokeTemplate(int stage);

}  // namespace content::vehicles
