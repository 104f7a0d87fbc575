/*
 * Fills worlds with posed people, one function for each kind of sheet. The builders share the same
 * steps: Person places a body and adds its mesh to the counts, Pose freezes it at one moment of a
 * clip, and Camera, called last, aims the view and adds the sun. No clip is played; each body
 * keeps the pose it was given. PeopleSheets pairs the builders with their names, and each expects
 * a fresh world, since a second call would add another sun and more bodies.
 */
#include "people_views.h"

#include <algorithm>
#include <cstdio>
#include <glm/geometric.hpp>
#include <memory>

#include "city_views.h"
#include "content/kit/colour.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "content/people/clip_library.h"
#include "content/people/figure.h"
#include "content/people/npc/civilian_looks.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace gallery {

using engine::Vec3;
namespace people = content::people;

namespace {

// Puts the clip's pose at `time` on the body's bones.
void Pose(engine::SceneObject& body, const engine::AnimationClip& clip, float time) {
    // Tracks name their bones by path below the body, so the figure must be built before it is
    // posed. The values are local to the parent bone, so the tracks needn't follow the order of
    // the skeleton.
    for (const engine::PoseTrack& track : clip.Tracks) {
        engine::SceneObject* bone = body.Find(track.Path);
        // A clip may move bones this body doesn't have; those tracks are skipped.
        if (!bone) continue;
        // A track may carry rotations, positions or both. A missing channel leaves the bone as
        // BuildFigure set it, and the bone's present value is handed to SampleKeys as its last
        // argument.
        if (!track.Rotations.empty())
            bone->SetLocalRotation(engine::SampleKeys(track.Rotations, time, bone->LocalRotation()));
        if (!track.Positions.empty())
            bone->SetLocalPosition(engine::SampleKeys(track.Positions, time, bone->LocalPosition()));
    }
}

// Yaw turns the body about the vertical axis, in degrees; at 0 it faces +z. The body is returned
// so that the caller can pose it. A figure without a skinned "Model" child is still placed, but
// adds nothing to the counts.
engine::SceneObject& Person(engine::World& world, const people::FigureLook& look, Vec3 at, float yaw,
                            StreetCounts& counts) {
    auto& body = world.CreateObject("Person");
    body.SetPosition(at);
    body.SetLocalEulerAngles({0, yaw, 0});
    people::BuildFigure(body, look);
    if (auto* model = body.FindChild("Model"))
        if (auto* r = model->Get<engine::SkinnedMeshRenderer>()) {
            counts.Triangles += r->Mesh->Data().TriangleCount();
            counts.Vertices += r->Mesh->Data().Positions.size();
            ++counts.Renderers;
        }
    return body;
}

// Lays tiles one unit wide from `from` up to `to`, at the height from.y; to.y is not used. A last
// tile that would reach past the edge is cut: with to.x = 2.5, the tile at x = 2 is 0.5 wide.
// Every other tile is slightly darker. The remainder is tested for non-zero, not for 1, so the
// pattern holds below zero too: x + z = -9 leaves -1 and gets the full colour, -10 leaves 0 and
// gets 0.96.
void Floor(engine::World& world, Vec3 from, Vec3 to, std::uint32_t colour) {
    content::kit::MeshBuilder b;
    for (float x = from.x; x < to.x; x += 1)
        for (float z = from.z; z < to.z; z += 1)
            content::kit::Flat(
                b, x, z, std::min(1.0f, to.x - x), std::min(1.0f, to.z - z), from.y,
                content::kit::Shade(content::kit::Rgb(colour), (static_cast<int>(x + z) % 2) ? 1 : 0.96f));
    auto& floor = world.CreateObject("Floor");
    floor.Add<engine::MeshRenderer>(engine::Mesh::Create(b.Take()), engine::Material::Create("Diffuse"));
}

engine::Camera& Camera(engine::World& world, Vec3 eye, Vec3 target, float fov) {
    // Has to come first: the lookup by tag below relies on a main camera being in the world.
    LookAt(world, eye, target);
    auto& camera = *world.FindWithTag("MainCamera")->Get<engine::Camera>();
    camera.FieldOfView = fov;
    auto& sun = world.CreateObject("Sun");
    // The vector points towards the sun, so it is negated to give the way the light travels. Its
    // +z part lights the fronts of people who face +z.
    sun.SetForward(-glm::normalize(Vec3(-0.56f, 0.58f, 0.63f)));
    sun.Add<engine::Light>();
    return camera;
}

StreetCounts Figures(engine::World& world) {
    StreetCounts counts;
    Floor(world, {-7, 0, -3}, {7, 0, 4}, 0xD2C2AA);
    const auto idle = people::PeopleClip("Idle");
    struct Placed {
        people::FigureLook Look;
        float X, Z, Yaw, Time;
    };
    std::vector<Placed> placed = {{people::HeroLook(), -2.6f, 0.6f, 20, 0.4f},
                                  {people::HeroLook(), -1.5f, 0.6f, 200, 1.2f},
                                  {people::HeroLook(), -0.4f, 0.6f, 90, 2.0f},
                                  {people::DummyLook(), 0.7f, 0.6f, -20, 2.8f}};
    // Ten passers-by, one unit apart, behind the front four. The remainder spreads their yaws
    // between -30 and 29: i = 2 gives 74 % 60 - 30 = -16. The times differ too, so no two stand in
    // the same moment of the clip.
    for (int i = 0; i < 10; ++i)
        placed.push_back({people::PedestrianLook(static_cast<std::uint32_t>(i + 1)), -4.5f + static_cast<float>(i),
                          -1.6f, static_cast<float>((i * 37) % 60) - 30, 0.3f * static_cast<float>(i)});
    for (const Placed& p : placed) {
        auto& body = Person(world, p.Look, {p.X, 0, p.Z}, p.Yaw, counts);
        Pose(body, *idle, p.Time);
    }
    Camera(world, {-0.6f, 1.6f, 7.8f}, {-0.6f, 0.95f, -0.4f}, 34);
    return counts;
}

// The hero close, from the front, the back and the side, as the look sheet shows him.
StreetCounts Hero(engine::World& world) {
    StreetCounts counts;
    Floor(world, {-4, 0, -3}, {4, 0, 3}, 0xD2C2AA);
    const auto idle = people::PeopleClip("Idle");
    const float yaws[] = {20, 200, 100};
    // x falls as i grows because +x lies on the left for a camera looking from +z, so the views
    // read front, back, side from left to right.
    for (int i = 0; i < 3; ++i) {
        auto& body = Person(world, people::HeroLook(), {1.1f - 1.1f * static_cast<float>(i), 0, 0}, yaws[i], counts);
        Pose(body, *idle, 0.7f * static_cast<float>(i));
    }
    Camera(world, {0, 1.45f, 4.6f}, {0, 0.95f, 0}, 32);
    return counts;
}

// Heads and shoulders of eight passers-by and the hero: faces, hair and hats differ.
StreetCounts Faces(engine::World& world) {
    StreetCounts counts;
    const auto idle = people::PeopleClip("Idle");
    for (int i = 0; i < 9; ++i) {
        // The hero takes the middle place, where x is 0. The others use numbers from 20 up, clear
        // of the 1 to 10 used in Figures, so the two sheets don't ask for the same looks.
        const auto look = i == 4 ? people::HeroLook() : people::PedestrianLook(static_cast<std::uint32_t>(i + 20));
        auto& body = Person(world, look, {1.6f - 0.4f * static_cast<float>(i), 0, 0}, 0, counts);
        Pose(body, *idle, 0.4f * static_cast<float>(i));
    }
    Camera(world, {0, 1.62f, 2.6f}, {0, 1.5f, 0}, 40);
    return counts;
}

// The twelve civilians of the city in two rows, walking and standing.
StreetCounts Civilians(engine::World& world) {
    StreetCounts counts;
    Floor(world, {-5, 0, -3}, {5, 0, 3}, 0xD2C2AA);
    const auto idle = people::PeopleClip("Idle");
    const auto walk = people::PeopleClip("Walk");
    const int count = people::npc::CivilianLookCount;
    for (int i = 0; i < count; ++i) {
        // Six to a row. The second row stands nearer the camera and is shifted by 0.65, half a
        // column, so its people fill the gaps of the row behind: i = 7 is row 1, column 1, at x =
        // -3.4 + 1.3 + 0.65 = -1.45.
        const int row = i / 6, column = i % 6;
        const float x = -3.4f + 1.3f * static_cast<float>(column) + 0.65f * static_cast<float>(row);
        const float z = row == 0 ? -1.4f : 1.0f;
        auto& body =
            Person(world, people::npc::CivilianLook(i), {x, 0, z}, static_cast<float>((i * 29) % 50) - 25, counts);
        if (i % 2 == 0)
            Pose(body, *idle, 0.35f * static_cast<float>(i));
        else
            Pose(body, *walk, walk->Length * 0.13f * static_cast<float>(i));
    }
    Camera(world, {0.3f, 3.2f, 9.5f}, {0.3f, 0.8f, -0.2f}, 36);
    return counts;
}

// Sets how many clips share a sheet. PeopleSheets derives the number of sheets from it and Strip
// the framing, so both follow a change.
constexpr int RowsPerStrip = 4;
constexpr int FramesPerRow = 8;

// `sheet` counts from 0, while the printed and file names count from 1. The clip names are printed
// in row order, top to bottom, because the picture carries no labels.
StreetCounts Strip(engine::World& world, int sheet) {
    StreetCounts counts;
    const auto clips = people::PeopleClips();
    const people::FigureLook hero = people::HeroLook();
    const float rowHeight = 2.3f, column = 1.25f;
    std::printf("people-strips-%d:", sheet + 1);
    for (int r = 0; r < RowsPerStrip; ++r) {
        const std::size_t index = static_cast<std::size_t>(sheet) * RowsPerStrip + static_cast<std::size_t>(r);
        // The last sheet may have fewer clips than rows. Its lower rows stay empty and the framing
        // remains that of a full sheet.
        if (index >= clips.size()) break;
        const auto& clip = *clips[index];
        std::printf(" %s", clip.Name.c_str());
        const float y = -static_cast<float>(r) * rowHeight;
        Floor(world, {-1.0f, y, -1.0f}, {1.0f, y, FramesPerRow * column}, 0xD2C2AA);
        // A looping clip ends where it begins, so its length is divided by 8 and the repeated pose
        // left out: 1.6 s gives 0, 0.2 and so on to 1.4. Other clips are divided by 7, so the
        // eighth frame shows the very end.
        for (int f = 0; f < FramesPerRow; ++f) {
            const float t =
                clip.Length * static_cast<float>(f) / static_cast<float>(clip.Loop ? FramesPerRow : FramesPerRow - 1);
            // Facing +z, seen from the right side: time runs left to right.
            auto& body = Person(world, hero, {0, y, static_cast<float>(f) * column}, 0, counts);
            Pose(body, clip, t);
        }
    }
    std::printf("\n");
    // Rows run down from y = 0 to -6.9, so their middle is -3.45; adding 0.9 moves the aim from
    // the feet to about the waist.
    const Vec3 middle(0, -rowHeight * (RowsPerStrip - 1) * 0.5f + 0.9f, FramesPerRow * column * 0.5f - 0.75f);
    // From the right and a little above, so the floor under the feet shows.
    auto& camera = Camera(world, middle + Vec3(30, 4, 0), middle, 30);
    // Without perspective each frame is seen from the same angle and drawn at the same size, so
    // poses can be compared along a row. The size is half the height of four rows, 4.6.
    camera.Orthographic = true;
    camera.OrthographicSize = rowHeight * RowsPerStrip * 0.5f;
    camera.Fog = false;
    return counts;
}

}  // namespace

std::vector<PeopleSheet> PeopleSheets() {
    std::vector<PeopleSheet> sheets = {
        {"people-figures", Figures}, {"people-hero", Hero}, {"people-faces", Faces}, {"people-civilians", Civilians}};
    // Rounds up, so leftover clips get a sheet of their own: 8 clips make 2 sheets, 9 make 3.
    const int strips = static_cast<int>((people::PeopleClips().size() + RowsPerStrip - 1) / RowsPerStrip);
    for (int i = 0; i < strips; ++i)
        sheets.push_back(
            {"people-strips-" + std::to_string(i + 1), [i](engine::World& world) { return Strip(world, i); }});
    return sheets;
}

}  // namespace gallery
