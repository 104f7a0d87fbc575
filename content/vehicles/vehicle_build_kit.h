#pragma once
// The pieces every hand-built vehicle template shares with the cars: vertex-coloured materials,
// a mesh of several parts, the body box with its status and source marker, the water sensor, the
// named points, a wheel and a charred wreck.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/mesh_data.h"
#include "engine/math/types.h"

namespace engine {
class Material;
class Mesh;
class SceneObject;
class Template;
class WheelCollider;
}  // namespace engine

namespace game::vehicles {
class DrivableVehicle;
class VehicleStatus;
}  // namespace game::vehicles

namespace content::vehicles {

/// Plain lit material for vertex-coloured meshes.
std::shared_ptr<engine::Material> VertexLit();
/// The same with a shine (paint, chrome, glass).
std::shared_ptr<engine::Material> VertexGloss();
/// The blackened look of a wreck.
std::shared_ptr<engine::Material> Charred();

engine::SceneObject& NamedPoint(engine::SceneObject& parent, const char* name, engine::Vec3 at);

/// A wheel mesh about the x axis: tyre of `radius` and `width`, a rim and `spokes` spokes.
engine::MeshData RoundWheel(float radius, float width, int spokes, std::uint32_t tyre, std::uint32_t rim);

/// The damage box "Body" on the vehicle's layer: the collider, the status (health, smoke stages,
/// the wreck and the blast) and the source marker.
game::vehicles::VehicleStatus& AddStatusBody(engine::SceneObject& root, engine::Vec3 centre, engine::Vec3 size,
                                             float health, const engine::Template* wreck);

/// The water sensor at `at`, given to the vehicle.
void AddWaterSensor(engine::SceneObject& root, game::vehicles::DrivableVehicle& vehicle, engine::Vec3 at);

/// A wheel collider "name" under `wheels` at the top of its travel, with its model and follower.
engine::WheelCollider& AddWheel(engine::SceneObject& wheels, const char* name, engine::Vec3 top, float radius,
                                float travel, float spring, float damper, const std::shared_ptr<engine::Mesh>& model);

/// A wreck of the given shell: a charred copy of the body on its own rigid body, smoking.
void BuildShellWreck(engine::SceneObject& root, const std::shared_ptr<engine::Mesh>& shell, engine::Vec3 boxCentre,
                     engine::Vec3 boxSize, float mass, engine::Vec3 smokeAt);

/// A template kept for the whole run.
const engine::Template& KeptTemplate(std::string_view name, void (*build)(engine::SceneObject&));

}  // namespace content::vehicles
