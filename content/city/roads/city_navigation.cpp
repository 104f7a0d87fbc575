/*
 * Gathers the box colliders under the city's "Solids" into one navigation bake, then tests the
 * mesh against the objects under "Places". Boxes on the "Terrain" layer give their top faces as
 * triangles, while the other boxes become volumes nobody can walk through. The overload taking a
 * world only looks up "City" and passes it on. Solids and places must be built before either is
 * called, and failures are thrown as engine::Error.
 */
#include "content/city/roads/city_navigation.h"

#include <fmt/format.h>
#include <cmath>

#include "content/city/places/places.h"
#include "engine/base/error.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace content::city {

using engine::Vec3;

void BakeCityNavigation(engine::World& world, engine::NavMesh& mesh, int threads) {
    engine::SceneObject* root = world.Find("City");
    if (!root) throw engine::Error("city navigation: no city has been built");
    BakeCityNavigation(*root, mesh, threads);
}

void BakeCityNavigation(engine::SceneObject& root, engine::NavMesh& mesh, int threads) {
    engine::SceneObject* solids = root.Find("Solids");
    engine::SceneObject* places = root.Find("Places");
    if (!solids || !places) throw engine::Error("city navigation: no city has been built");
    const int terrain = engine::Layers::NameToLayer("Terrain");
    // The build keeps pointers to these two meshes, so they must live until Bake has returned.
    engine::MeshData ground, water;
    engine::NavMeshBuild build;
    build.Settings.Threads = threads;
    build.Settings.CellSize = 0.45f;
    build.Settings.CellHeight = 0.25f;
    for (engine::SceneObject* solid : solids->Children()) {
        auto* box = solid->Get<engine::BoxCollider>();
        // The sea floor is left out altogether, so it adds neither ground to walk on nor an
        // obstacle.
        if (!box || solid->Name() == "Sea floor") continue;
        const engine::Mat4& pose = solid->LocalToWorld();
        const Vec3 h = box->Size() * 0.5f;
        if (solid->Layer() == terrain) {
            // The top face, turned and tilted with its object.
            engine::MeshData& into = solid->Name() == "Lake floor" ? water : ground;
            // Taken before the corners go in: with two faces already stored it is 8, and the new
            // triangles are 8 9 10 and 8 10 11.
            const auto base = static_cast<std::uint32_t>(into.Positions.size());
            // This order of corners makes both triangles face up.
            for (Vec3 c : {Vec3(-h.x, h.y, -h.z), Vec3(-h.x, h.y, h.z), Vec3(h.x, h.y, h.z), Vec3(h.x, h.y, -h.z)})
                into.Positions.push_back(Vec3(pose * engine::Vec4(c + box->Center(), 1)));
            into.Indices.insert(into.Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        } else {
            // Buildings, walls and posts: no paths over or under them.
            const Vec3 centre = Vec3(pose * engine::Vec4(box->Center(), 1));
            // The box grows by 0.1 m at each side and 0.5 m above and below, so a post 0.2 m wide
            // blocks 0.4 m. Only the turn about y is passed on.
            build.Boxes.push_back(
                {centre, h + Vec3(0.1f, 0.5f, 0.1f), solid->EulerAngles().y, engine::NavArea::NotWalkable});
        }
    }
    // The pirates fight on the ship's deck while it lies at its stop: the deck is walkable there,
    // half a metre in from its sides.
    if (engine::SceneObject* stop = places->Find("ShipPirateStop")) {
        const engine::Mat4& pose = stop->LocalToWorld();
        const float x = ShipDeckHalfBeam - 0.5f, z = ShipDeckHalfLength - 0.5f;
        const auto base = static_cast<std::uint32_t>(ground.Positions.size());
        for (Vec3 c : {Vec3(-x, ShipDeckHeight, -z), Vec3(-x, ShipDeckHeight, z), Vec3(x, ShipDeckHeight, z),
                       Vec3(x, ShipDeckHeight, -z)})
            ground.Positions.push_back(Vec3(pose * engine::Vec4(c, 1)));
        ground.Indices.insert(ground.Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    build.Sources.push_back({&ground, engine::Mat4(1), engine::NavArea::Walkable});
    // An area is set per source, so the lake needs a mesh of its own.
    if (!water.Empty()) build.Sources.push_back({&water, engine::Mat4(1), engine::NavArea::Water});
    if (!mesh.Bake(build)) throw engine::Error("city navigation: the bake found nothing walkable");
    for (engine::SceneObject* place : places->Children()) {
        // rfind from position 0 tests the start of the name: "ShipPirateStop" is skipped,
        // "ShipBerth" is still checked.
        const std::string& name = place->Name();
        // The ship's route and the sea-level mark are at sea.
        if ((name.rfind("Ship", 0) == 0 && name != "ShipBerth") || name == "SeaLevel") continue;
        engine::NavHit hit;
        // A place passes with mesh of any area within 2 m, the lake included.
        if (!mesh.SamplePosition(place->Position(), 2.0f, engine::NavArea::All, hit))
            throw engine::Error(fmt::format("city navigation: the place {} at ({:.1f}, {:.1f}) is off the mesh", name,
                                            place->Position().x, place->Position().z));
    }
}

}  // namespace content::city
