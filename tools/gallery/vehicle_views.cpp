/*
 * Splits the car names into groups of up to three and builds a street scene for one such group.
 * The builder lays the road, then assembles each car from its specification, and adds a tagged
 * camera and a sun last. Road, bodies, doors and wheels go through one helper that adds to the
 * shared counts, so the returned totals cover what it placed.
 */
#include "vehicle_views.h"

#include "content/kit/colour.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "content/vehicles/car_body.h"
#include "content/vehicles/car_templates.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace gallery {

using namespace content::kit;
using engine::Vec3;

namespace {

// An emission of zero or less leaves "_Emission" unset instead of writing zero. The colour stays
// white unless the caller passes one, as the car's paint and doors do.
std::shared_ptr<engine::Material> MaterialOf(float gloss, float emission, Vec3 colour = Vec3(1)) {
    auto m = engine::Material::Create("Diffuse");
    m->SetFloat("_Gloss", gloss);
    if (emission > 0) m->SetFloat("_Emission", emission);
    m->SetColor(engine::Vec4(colour, 1));
    return m;
}

void Place(engine::SceneObject& parent, StreetCounts& counts, const std::string& name, engine::MeshData mesh,
           std::vector<std::shared_ptr<engine::Material>> materials, std::vector<engine::SubMesh> parts, Vec3 at) {
    // Measure the mesh first: it is moved into the renderer further down and can't be read after
    // that.
    counts.Triangles += mesh.TriangleCount();
    counts.Vertices += mesh.Positions.size();
    ++counts.Renderers;
    auto& object = parent.AddChild(name);
    object.SetLocalPosition(at);
    object.Add<engine::MeshRenderer>(engine::Mesh::Create(std::move(mesh), std::move(parts)), std::move(materials));
}

// Doors and wheels are children of the root, placed in its local space, so the one pose set here
// moves and turns the whole car.
void Car(engine::World& world, StreetCounts& counts, const content::vehicles::VehicleSpec& spec, Vec3 at, float yaw) {
    using namespace content::vehicles;
    auto& root = world.CreateObject(spec.Name);
    root.SetPose(at, engine::Euler({0, yaw, 0}));
    const auto paint = MaterialOf(0.55f, 0, Vec3(Rgb(spec.Paint)));
    const auto gloss = MaterialOf(0.55f, 0), matte = MaterialOf(0, 0), lamp = MaterialOf(0, 0.85f);
    CarMeshes meshes = BuildCarMeshes(spec);
    std::vector<SubRange> ranges;
    // The order of the four meshes must match the material list given to Place: paint, gloss,
    // matte, lamp. Combine fills one range per mesh, and each range becomes the submesh drawn with
    // the material at the same index.
    engine::MeshData body = Combine({meshes.Paint, meshes.Glass, meshes.Trim, meshes.Lamps}, ranges);
    std::vector<engine::SubMesh> parts;
    parts.reserve(ranges.size());
    for (auto r : ranges) parts.push_back({r.First, r.Count});
    Place(root, counts, "Body", std::move(body), {paint, gloss, matte, lamp}, parts, Vec3(0));
    for (float side : {-1.0f, 1.0f})
        Place(root, counts, "Door", BuildDoorPanel(spec, side),
              {DoorColour(spec) == spec.Paint ? paint : MaterialOf(0.55f, 0, Vec3(Rgb(DoorColour(spec))))}, {},
              DoorHinge(spec, side));
    // Wheels as they stand on the road: the hub a radius up.
    for (const Vec3& wheel : spec.Wheels)
        Place(root, counts, "Wheel", BuildWheelMesh(spec.WheelRadius, wheel.x > 0), {matte}, {},
              {wheel.x, spec.WheelRadius, wheel.z});
}

}  // namespace

std::vector<VehicleSheet> VehicleSheets() {
    std::vector<VehicleSheet> sheets;
    const auto names = content::vehicles::CarNames();
    // Seven names give sheets 1, 2 and 3 with three, three and one car; an empty list gives no
    // sheets.
    for (std::size_t i = 0; i < names.size(); i += 3) {
        VehicleSheet sheet{"vehicles-" + std::to_string(i / 3 + 1), {}};
        for (std::size_t j = i; j < std::min(names.size(), i + 3); ++j) sheet.Cars.emplace_back(names[j]);
        sheets.push_back(sheet);
    }
    return sheets;
}

StreetCounts BuildVehicleLineUp(engine::World& world, const VehicleSheet& sheet) {
    StreetCounts counts;
    MeshBuilder ground;
    for (float x = -30; x < 30; x += 10) Flat(ground, x, -22, 10, 22, 0, Rgb(0x6D6E78));
    // The two yellow lines lie 0.003 above the road, as surfaces at the same height would flicker
    // through each other.
    Flat(ground, -30, -6.6f, 60, 0.12f, 0.003f, Rgb(0xEFBF4C));
    Flat(ground, -30, -6.3f, 60, 0.12f, 0.003f, Rgb(0xEFBF4C));
    // Slabs 0.78 wide at steps of 0.8 leave a joint of 0.02 between neighbours.
    for (float x = -30; x < 30; x += 0.8f)
        Flat(ground, x, 0, 0.78f, 4, 0.15f,
             Shade(Rgb(0xD2C2AA), 0.95f + 0.05f * static_cast<float>(static_cast<int>(x * 5) % 2)));
    Box(ground, {0, 0.075f, -0.08f}, {60, 0.15f, 0.16f}, Rgb(0xE0D8C8));
    Place(world.CreateObject("Street"), counts, "Road", ground.Take(), {MaterialOf(0, 0)}, {}, Vec3(0));
    // One place per car, so a sheet must not hold more than three.
    const float xs[] = {-5.2f, 0, 5.2f};
    // The middle car, index 1, stands at z -10.0 with yaw -72; its neighbours stand at -9.8 with
    // -68.
    for (std::size_t i = 0; i < sheet.Cars.size(); ++i)
        Car(world, counts, content::vehicles::VehicleSpecOf(sheet.Cars[i]),
            {xs[i], 0, -9.8f - 0.2f * static_cast<float>(i % 2)}, -68 - 4 * static_cast<float>(i % 2));
    auto& camera = world.CreateObject("Camera");
    camera.SetTag("MainCamera");
    const Vec3 eye{0, 4.2f, 6.5f}, target{0, 0.7f, -9.9f};
    camera.SetPosition(eye);
    camera.SetForward(target - eye);
    auto& c = camera.Add<engine::Camera>();
    c.FieldOfView = 28;
    c.NearClip = 0.3f;
    c.FarClip = 900;
    auto& sun = world.CreateObject("Sun");
    // The vector points towards the sun, so it is negated to make the light travel down and away
    // from the camera's side.
    sun.SetForward(-glm::normalize(Vec3(-0.56f, 0.58f, 0.63f)));
    sun.Add<engine::Light>();
    return counts;
}

}  // namespace gallery
