#include "content/scenes/scenery.h"

#include <random>
#include <vector>

#include "content/kit/colour.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace content {
namespace {
using engine::Vec3;
using kit::Rgb;

std::shared_ptr<engine::Material> Plain() {
    static auto material = engine::Material::Create("Diffuse");
    return material;
}

void AddMesh(engine::SceneBuilder& scene, const char* name, kit::MeshBuilder& builder) {
    auto& object = scene.Root(name);
    auto& renderer = object.Add<engine::MeshRenderer>(engine::Mesh::Create(builder.Take()), Plain());
    renderer.Static = true;
}

// Slabs of 10 m, so the per-corner fog has corners to work with.
void Ground(kit::MeshBuilder& builder) {
    for (int x = -10; x < 10; ++x)
        for (int z = -10; z < 10; ++z) {
            const bool road = z == -1 || z == 0;
            const bool quay = z <= -6;
            // Road wins over quay, and quay over the two-tone checker. Slabs start at their low
            // corner, so z = -1 and 0 make a road from -10 to 10 m, with the kerbs just outside
            // it.
            const std::uint32_t hex = road ? 0x6D6E78 : quay ? 0xE0D8C8 : (((x + z) & 1) == 0 ? 0xD2C2AA : 0xCDBCA3);
            kit::Flat(builder, x * 10.0f, z * 10.0f, 10, 10, 0, Rgb(hex));
        }
    // Kerbs along the road and the centre line.
    kit::Box(builder, {0, 0.07f, -10.1f}, {200, 0.14f, 0.3f}, Rgb(0xE0D8C8));
    kit::Box(builder, {0, 0.07f, 10.1f}, {200, 0.14f, 0.3f}, Rgb(0xE0D8C8));
    // Dashes of 3 m every 6 m leave equal gaps; the last, centred at 97, ends at 98.5, inside the
    // 100 m edge.
    for (int x = -95; x < 100; x += 6) kit::Box(builder, {x, 0.01f, 0}, {3, 0.02f, 0.18f}, Rgb(0xEFBF4C));
}

void House(kit::MeshBuilder& builder, float x, float z, float width, int floors, std::uint32_t wall, bool facingSouth) {
    // The ground floor is 4.4 m and each floor above it 3.1 m, so four floors make 13.7 m. The
    // window heights below use the same two numbers.
    const float height = 4.4f + 3.1f * static_cast<float>(floors - 1);
    const float depth = 12;
    kit::Box(builder, {x, height / 2, z}, {width, height, depth}, Rgb(wall), Rgb(0xB56A54));
    // Cornice and a dark shop base band on the street side.
    const float face = facingSouth ? z - depth / 2 : z + depth / 2;
    // A signed step away from the street wall: multiples of it push details outwards on either
    // side of the road. For the north row, with its wall at z = 30, the awning reaches from 29.9
    // to 28.1.
    const float out = facingSouth ? -0.25f : 0.25f;
    kit::Box(builder, {x, height + 0.22f, z}, {width + 0.5f, 0.45f, depth + 0.5f}, Rgb(0xF6EEDC));
    kit::Box(builder, {x, 2.2f, face + out * 0.4f}, {width - 1.2f, 2.6f, 0.1f}, Rgb(0x35546F));
    // An awning over the shop and a row of windows on each floor above.
    kit::Box(builder, {x, 3.9f, face + out * 4}, {width - 2, 0.15f, 1.8f}, Rgb(0xC2473A));
    for (int floor = 1; floor < floors; ++floor) {
        // Floor 1 starts at 4.4, so its windows centre on 6.0. A house of one floor skips the loop
        // and has none.
        const float y = 4.4f + 3.1f * static_cast<float>(floor - 1) + 1.6f;
        for (float wx = x - width / 2 + 2; wx < x + width / 2 - 1; wx += 3)
            kit::Box(builder, {wx + 0.6f, y, face + out * 0.1f}, {1.3f, 1.6f, 0.1f}, Rgb(0x22384C));
    }
}

void Houses(kit::MeshBuilder& builder) {
    const std::uint32_t walls[] = {0xEED9B4, 0xD98A68, 0x9DBFB4, 0xF2E8D6, 0xE6B772, 0xE4B49C, 0xA9BAC6};
    // The fixed seed repeats the same town on each build with a given standard library. Both rows
    // draw from this one generator, so an added or dropped draw in the north row also changes the
    // south row.
    std::mt19937 random(11);
    // The north side (away from the sun) stands tall; the south side keeps to two or three floors.
    for (float x = -60; x < 60;) {
        const float width = std::uniform_real_distribution<float>(10, 16)(random);
        House(builder, x + width / 2, 36, width - 0.4f, std::uniform_int_distribution<int>(3, 6)(random),
              walls[std::uniform_int_distribution<int>(0, 6)(random)], true);
        x += width;
    }
    for (float x = -60; x < 60;) {
        const float width = std::uniform_real_distribution<float>(10, 16)(random);
        // Only the plot's left edge is tested. Plots are at most 16 m wide and this range is 24 m,
        // so at least one is left empty. The width is still added, or the loop would not end.
        if (x > -12 && x < 12) {  // the square opens to the quay here
            x += width;
            continue;
        }
        House(builder, x + width / 2, -26, width - 0.4f, std::uniform_int_distribution<int>(2, 3)(random),
              walls[std::uniform_int_distribution<int>(0, 6)(random)], false);
        x += width;
    }
    // Bollards along the quay and the sea beyond.
    for (float x = -90; x < 95; x += 8) kit::Box(builder, {x, 0.45f, -59}, {0.5f, 0.9f, 0.5f}, Rgb(0x35504F));
    // The water starts at z = -100, where the paving ends, and lies 1.2 m below it.
    for (int x = -15; x < 15; ++x)
        for (int z = 0; z < 8; ++z) kit::Flat(builder, x * 20.0f, -120.0f - z * 20.0f, 20, 20, -1.2f, Rgb(0x2F8AA4));
}
}  // namespace

void BuildOldTownSquare(engine::SceneBuilder& scene) {
    kit::MeshBuilder ground;
    Ground(ground);
    AddMesh(scene, "Ground", ground);
    auto& floor = scene.Root("GroundCollider");
    floor.SetPosition({0, -0.5f, 0});
    floor.Add<engine::BoxCollider>(Vec3(200, 1, 200));

    kit::MeshBuilder houses;
    Houses(houses);
    AddMesh(scene, "Houses", houses);
}

void BuildSun(engine::SceneBuilder& scene) {
    auto& sun = scene.Root("Sun");
    // The inner vector points from the ground to the sun, about 33 degrees up in the south-west;
    // the minus turns it into the direction the light travels.
    sun.SetForward(-glm::normalize(Vec3(-0.56f, 0.54f, -0.63f)));
    sun.Add<engine::Light>();
}

}  // namespace content
