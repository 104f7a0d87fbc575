// Navigation cost on a city-sized square: 1 km² of ground with a grid of building blocks (walls
// and roofs, footprints marked unwalkable), baked at 0.3 m cells in 128-cell tiles; then a path
// across it. Reports bake time, mesh size and the time of one 1.1 km path.

#include <benchmark/benchmark.h>

#include "engine/navigation/nav_mesh.h"

namespace {

using namespace engine;

void AddQuad(MeshData& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // a, b, c, d clockwise seen from the front.
    const auto base = static_cast<std::uint32_t>(mesh.Positions.size());
    mesh.Positions.insert(mesh.Positions.end(), {a, b, c, d});
    mesh.Indices.insert(mesh.Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

struct City {
    MeshData Ground;
    MeshData Blocks;
    NavMeshBuild Build;

    City() {
        const int cells = 100;
        const float size = 1000, step = size / cells;
        for (int j = 0; j < cells; ++j)
            for (int i = 0; i < cells; ++i) {
                const float x = -500 + i * step, z = -500 + j * step;
                AddQuad(Ground, {x, 0, z}, {x, 0, z + step}, {x + step, 0, z + step}, {x + step, 0, z});
            }
        // Blocks of 30 m every 60 m, 12 m high: a roof on top and four walls.
        for (float z = -470; z < 470; z += 60)
            for (float x = -470; x < 470; x += 60) {
                const float h = 12, w = 15;
                const Vec3 c{x, 0, z};
                AddQuad(Blocks, c + Vec3(-w, h, -w), c + Vec3(-w, h, w), c + Vec3(w, h, w), c + Vec3(w, h, -w));
                AddQuad(Blocks, c + Vec3(-w, 0, -w), c + Vec3(-w, h, -w), c + Vec3(w, h, -w), c + Vec3(w, 0, -w));
                AddQuad(Blocks, c + Vec3(w, 0, w), c + Vec3(w, h, w), c + Vec3(-w, h, w), c + Vec3(-w, 0, w));
                AddQuad(Blocks, c + Vec3(-w, 0, w), c + Vec3(-w, h, w), c + Vec3(-w, h, -w), c + Vec3(-w, 0, -w));
                AddQuad(Blocks, c + Vec3(w, 0, -w), c + Vec3(w, h, -w), c + Vec3(w, h, w), c + Vec3(w, 0, w));
                Build.Boxes.push_back({c + Vec3(0, h * 0.5f, 0), {w, h * 0.5f + 1, w}, 0, NavArea::NotWalkable});
            }
        Build.Sources.push_back({&Ground});
        Build.Sources.push_back({&Blocks});
    }
};

City& TheCity() {
    static City city;
    return city;
}

void Bake(benchmark::State& state) {
    auto build = TheCity().Build;
    build.Settings.Threads = static_cast<int>(state.range(0));
    NavMesh mesh;
    for (auto _ : state) {
        if (!mesh.Bake(build)) state.SkipWithError("bake failed");
    }
    state.counters["tiles"] = mesh.TileCount();
    state.counters["polygons"] = mesh.PolygonCount();
    state.counters["mib"] = static_cast<double>(mesh.DataSize()) / (1024.0 * 1024.0);
}
BENCHMARK(Bake)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);

void LongPath(benchmark::State& state) {
    auto build = TheCity().Build;
    build.Settings.Threads = 3;
    build.Settings.MaxQueryNodes = static_cast<int>(state.range(0));
    NavMesh mesh;
    if (!mesh.Bake(build)) {
        state.SkipWithError("bake failed");
        return;
    }
    NavPath path;
    // Corner to corner along the streets: about 1.1 km by road.
    const Vec3 from{-430, 0, -440}, to{360, 0, 340};
    for (auto _ : state) mesh.CalculatePath(from, to, NavArea::All, path);
    state.counters["metres"] = path.Length();
    state.counters["complete"] = path.Status == NavPathStatus::Complete ? 1 : 0;
}
BENCHMARK(LongPath)->Arg(16384)->Arg(2048)->Unit(benchmark::kMillisecond);

}  // namespace
