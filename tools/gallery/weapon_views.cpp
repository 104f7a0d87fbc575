/*
 * Lays out the entries of the weapon table in three ways: held by posed figures, as bare models,
 * and as icons blended into a PNG. The two scene builders fill a world with a grid in table order,
 * then add camera and sun, and are handed out as named functions to be run later. The icon sheet
 * needs no world and works straight on a pixel buffer.
 */
#include "weapon_views.h"

#include <cstdio>
#include <string>

#include "city_views.h"
#include "content/kit/colour.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "content/people/clip_library.h"
#include "content/people/figure.h"
#include "content/people/skeleton.h"
#include "content/weapons/weapon_models.h"
#include "content/weapons/weapon_templates.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/sprite.h"
#include "game/weapons/core/weapon_table.h"
#include "tools/bake/png_file.h"

namespace gallery {

using engine::Vec3;
namespace people = content::people;

namespace {

// Clips can be layered by calling this repeatedly: a bone without a track, or a track without keys
// for rotation or position, keeps what the previous call left. Tracks whose path isn't found in
// the body are skipped.
void Pose(engine::SceneObject& body, const engine::AnimationClip& clip, float time) {
    for (const engine::PoseTrack& track : clip.Tracks) {
        engine::SceneObject* bone = body.Find(track.Path);
        if (!bone) continue;
        if (!track.Rotations.empty())
            bone->SetLocalRotation(engine::SampleKeys(track.Rotations, time, bone->LocalRotation()));
        if (!track.Positions.empty())
            bone->SetLocalPosition(engine::SampleKeys(track.Positions, time, bone->LocalPosition()));
    }
}

// Searches depth first and tests a child before its own children, so the first match in that order
// wins. The starting object itself is not tested, and null means no match.
engine::SceneObject* FindDescendant(engine::SceneObject& from, std::string_view name) {
    for (auto* child : from.Children()) {
        if (child->Name() == name) return child;
        if (auto* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

// The floor is level at the height of from; the height in to is not used.
void Ground(engine::World& world, Vec3 from, Vec3 to) {
    content::kit::MeshBuilder b;
    content::kit::Flat(b, from.x, from.z, to.x - from.x, to.z - from.z, from.y, content::kit::Rgb(0xD2C2AA));
    auto& floor = world.CreateObject("Floor");
    floor.Add<engine::MeshRenderer>(engine::Mesh::Create(b.Take()), engine::Material::Create("Diffuse"));
}

void Sun(engine::World& world) {
    auto& sun = world.CreateObject("Sun");
    sun.SetForward(-glm::normalize(Vec3(-0.56f, 0.58f, 0.63f)));
    sun.Add<engine::Light>();
}

// The pose a weapon is shown in: its aim for a gun, the middle of its first move for a melee weapon.
const engine::AnimationClip* HoldPose(const game::weapons::WeaponEntry& entry, float& time) {
    // The caller gets a bare pointer that owns nothing, so the clip must stay alive elsewhere
    // while it is sampled. The time is set together with the clip because the two belong together.
    if (entry.IsRanged()) {
        time = 0.3f;
        const std::string family(people::RangedFamilyOf(entry.Family));
        return people::PeopleClip("Aim." + family).get();
    }
    // An entry that isn't ranged gets the very start of the idle clip.
    time = 0;
    return people::PeopleClip("Idle").get();
}

StreetCounts Held(engine::World& world) {
    StreetCounts counts;
    const auto& table = game::weapons::WeaponTable::Game();
    constexpr int Columns = 7;
    const float dx = 1.35f, dy = 2.3f;
    Ground(world, {-Columns * dx, -4 * dy, -1.5f}, {1, 0.01f, 1.5f});
    for (std::size_t i = 0; i < table.Entries.size(); ++i) {
        const auto& entry = table.Entries[i];
        // Entry 9 falls in column 2 of row 1, which puts its figure at x -2.7, y -2.3.
        const int column = static_cast<int>(i) % Columns, row = static_cast<int>(i) / Columns;
        auto& body = world.CreateObject("Hero");
        // The axes are left-handed: the table's order runs left to right with x falling.
        body.SetPosition({-static_cast<float>(column) * dx, -static_cast<float>(row) * dy, 0});
        // Three quarters from the right: the weapon hand towards the camera.
        body.SetLocalEulerAngles({0, 60, 0});
        people::BuildFigure(body, people::HeroLook());
        float time = 0;
        // Idle goes on first as a base for the whole body; the hold pose then replaces just the
        // bones it has tracks for.
        Pose(body, *people::PeopleClip("Idle"), 0.4f);
        if (const auto* clip = HoldPose(entry, time)) Pose(body, *clip, time);
        // The weapon hangs below the hand and so follows the pose. A figure without this
        // placeholder still stands in the grid, empty-handed.
        if (auto* hand = FindDescendant(body, people::WeaponsPlaceholder)) {
            auto& weapon = hand->AddChild(entry.ModelName);
            // Build before looking for "Hold", as the weapon object is new and has no children
            // until then. The barrel is turned after posing and in world space, so the arm's own
            // rotation doesn't carry into it.
            content::weapons::BuildWeapon(weapon, entry);
            // As in play: a gun's barrel points where the body looks.
            if (entry.IsRanged())
                if (auto* hold = weapon.FindChild("Hold")) hold->SetRotation(engine::LookRotation(body.Forward()));
        }
        ++counts.Renderers;
    }
    // Halfway between the first column at 0 and the last at -8.1, that is -4.05.
    const float middle = -(Columns - 1) * dx / 2;
    // LookAt has to come before the lookup by tag, whose result is used without a check. Distance
    // and height are fixed numbers, so a table with more rows needs them changed.
    LookAt(world, {middle, -1.4f * dy, 14.5f}, {middle, -1.4f * dy + 0.2f, 0});
    world.FindWithTag("MainCamera")->Get<engine::Camera>()->FieldOfView = 36;
    Sun(world);
    std::printf("weapons-held: %zu weapons\n", table.Entries.size());
    return counts;
}

StreetCounts Models(engine::World& world) {
    StreetCounts counts;
    const auto& table = game::weapons::WeaponTable::Game();
    constexpr int Columns = 5;
    const float dx = 1.3f, dy = 0.55f;
    // Static, so all models share one material, also across repeated calls.
    static const auto material = engine::Material::Create("Diffuse");
    for (std::size_t i = 0; i < table.Entries.size(); ++i) {
        const int column = static_cast<int>(i) % Columns, row = static_cast<int>(i) / Columns;
        auto& model = world.CreateObject(table.Entries[i].ModelName);
        model.SetPosition({-static_cast<float>(column) * dx, -static_cast<float>(row) * dy, 0});
        // Barrel to the right.
        model.SetLocalEulerAngles({0, -90, 0});
        auto mesh = content::weapons::WeaponModelMesh(table.Entries[i].Model);
        // Count before the mesh is moved into the renderer.
        counts.Triangles += mesh.TriangleCount();
        model.Add<engine::MeshRenderer>(engine::Mesh::Create(std::move(mesh)), material);
    }
    // Aims at row 2.5, the middle of rows 0 to 5 that 26 weapons fill at five a row.
    LookAt(world, {-2 * dx + 0.3f, -2.5f * dy, 9.5f}, {-2 * dx + 0.3f, -2.5f * dy, 0});
    world.FindWithTag("MainCamera")->Get<engine::Camera>()->FieldOfView = 34;
    Sun(world);
    return counts;
}

}  // namespace

int DrawWeaponIcons(const std::string& path) {
    const auto& table = game::weapons::WeaponTable::Game();
    constexpr int Columns = 7, TileW = 144, TileH = 80;
    // Rounds up so that a part-filled last row gets its space: 26 entries give 32 / 7 = 4 rows, an
    // image of 1008 by 320.
    const int rows = static_cast<int>((table.Entries.size() + Columns - 1) / Columns);
    const int width = Columns * TileW, height = rows * TileH;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4));
    for (std::size_t p = 0; p < rgba.size(); p += 4) {  // the HUD's panel, #18232F
        rgba[p] = 0x18;
        rgba[p + 1] = 0x23;
        rgba[p + 2] = 0x2F;
        rgba[p + 3] = 255;
    }
    for (std::size_t i = 0; i < table.Entries.size(); ++i) {
        const auto icon = content::weapons::WeaponIcon(table.Entries[i].Model);
        // Centres the icon in its tile. This relies on icons no larger than 144 by 80, since the
        // copy below doesn't clip.
        const int x0 = static_cast<int>(i % Columns) * TileW + (TileW - icon->Width) / 2;
        const int y0 = static_cast<int>(i / Columns) * TileH + (TileH - icon->Height) / 2;
        for (int y = 0; y < icon->Height; ++y)
            for (int x = 0; x < icon->Width; ++x) {
                // Each index uses its own row length: the icon's width for reading, the whole
                // sheet's for writing.
                const std::size_t from = (static_cast<std::size_t>(y) * icon->Width + x) * 4;
                const std::size_t to = (static_cast<std::size_t>(y0 + y) * width + (x0 + x)) * 4;
                // Plain alpha blending over the panel: red 255 at alpha 128 over 24 gives 139
                // after the fraction is cut. The sheet's own alpha isn't touched and stays 255.
                const float a = icon->Rgba[from + 3] / 255.0f;
                for (int k = 0; k < 3; ++k)
                    rgba[to + k] = static_cast<std::uint8_t>(rgba[to + k] * (1 - a) + icon->Rgba[from + k] * a);
            }
    }
    // A failed write returns 1 and skips the summary line.
    if (!bake::WritePng(path, width, height, rgba)) return 1;
    std::printf("%s: %zu icons\n", path.c_str(), table.Entries.size());
    return 0;
}

// Nothing is built here; each name is paired with the function that fills a world.
std::vector<PeopleSheet> WeaponSheets() { return {{"weapons-held", Held}, {"weapons-models", Models}}; }

}  // namespace gallery
