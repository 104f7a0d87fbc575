#include <cmath>

#include "content/city/places/places.h"
#include "content/city/props/street_props.h"
#include "content/kit/colour.h"
#include "content/kit/shapes.h"
#include "engine/physics/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace content::city {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using kit::Rgb;
using kit::Shade;

namespace {

bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// The stair well of a station runs south 10.2 m from 3 m north of its origin: 12 steps of 0.3 m
// down to a landing 3.45 m under the street, where the trigger begins.
constexpr int MetroSteps = 12;
constexpr float MetroRise = 0.3f, MetroTread = 0.6f, MetroWellStart = 3.0f, MetroLanding = 3.0f;

PlanRect MetroWell(Vec2 at) {
    const float length = static_cast<float>(MetroSteps) * MetroTread + MetroLanding;
    return {at.x - 1.5f, at.y + MetroWellStart - length, at.x + 1.5f, at.y + MetroWellStart};
}

// A metro entrance: a green canopy over stairs going down, with its lit sign. The station's
// origin is at street level; its trigger begins down the stairs and the exit point stands clear
// of it on the sidewalk.
void MetroEntrance(CityContext& city, engine::SceneObject& station, Vec3 at, float yaw) {
    Site s;
    auto scope = s[Plain].At(kit::Translate(at) * kit::RotateY(yaw));
    auto glow = s[Glow].At(kit::Translate(at) * kit::RotateY(yaw));
    const Vec4 green = Rgb(0x2A7F80), iron = Rgb(0x35504F), stone = Rgb(0xC8BCA8);
    for (float x : {-1.6f, 1.6f}) {
        kit::Box(s[Plain], {x, 0.55f, 0}, {0.2f, 1.1f, 6}, stone);
        kit::Box(s[Plain], {x, 1.15f, 0}, {0.08f, 0.08f, 6}, iron);
    }
    for (float x : {-1.7f, 1.7f})
        for (float z : {-2.8f, 2.8f}) kit::Box(s[Plain], {x, 1.5f, z}, {0.12f, 3.0f, 0.12f}, iron);
    kit::Box(s[Plain], {0, 3.05f, 0}, {3.8f, 0.15f, 6.4f}, green);
    kit::Box(s[Glow], {0, 3.5f, 3.0f}, {1.2f, 0.8f, 0.12f}, Rgb(0xC2473A));
    for (float side : {-1.0f, 1.0f})
        s.Signs.push_back(SignIn(s[Glow].Transform(), {0, 3.5f, 3.0f + side * 0.065f}, {0, 0, side}, "地铁", 0.42f,
                                 Rgb(0xF6EEDC), false, true));
    // Steps down into the dark, each solid, and the landing at the foot.
    for (int i = 0; i < MetroSteps; ++i) {
        const float top = -MetroRise * static_cast<float>(i + 1) + KerbHeight;
        const float z = MetroWellStart - MetroTread * (static_cast<float>(i) + 0.5f);
        const Vec4 tone = kit::Mix(stone, Rgb(0x3A3A40), static_cast<float>(i) / MetroSteps);
        kit::Box(s[Plain], {0, top - 0.15f, z}, {3.0f, 0.3f, MetroTread}, Shade(tone, 0.9f), tone,
                 kit::FaceTop | kit::FaceFront);
        city.Solid(station.Name() + " step", at + Vec3(0, top - 0.15f - KerbHeight, z), {3.0f, 0.3f, MetroTread},
                   "Terrain");
    }
    const float landing = KerbHeight - MetroRise * MetroSteps;
    const float landingZ = MetroWellStart - MetroTread * MetroSteps - MetroLanding / 2;
    kit::Flat(s[Plain], -1.5f, landingZ - MetroLanding / 2, 3, MetroLanding, landing, Rgb(0x3A3A40));
    // The well's walls, in the palette's tiles.
    for (float x : {-1.5f, 1.5f})
        s[Plain].QuadFacing({x, landing, MetroWellStart}, {x, landing, landingZ - MetroLanding / 2},
                            {x, KerbHeight, landingZ - MetroLanding / 2}, {x, KerbHeight, MetroWellStart},
                            Shade(Rgb(0x3F7F7C), 0.6f), Rgb(0x3F7F7C), {-x, 0, 0});
    city.Mesh.Commit(s, {at.x, at.z});
    city.Solid(station.Name() + " landing", at + Vec3(0, landing - 0.5f - KerbHeight, landingZ), {3, 1, MetroLanding},
               "Terrain");
    // Its top stays over 2 m under the origin: a body enters it only at the foot of the stairs.
    city.Trigger(station, station.Name() + " trigger", at + Vec3(0, landing - KerbHeight + 0.6f, landingZ),
                 {3, 1.2f, MetroLanding}, "Interaction");
    auto& enter = city.World.CreateObject("EnterPoint");
    enter.SetParent(&station, false);
    enter.SetLocalPosition({0, 0, 6});
    auto& mark = city.World.CreateObject("MapMark");
    mark.SetParent(&station, false);
    mark.SetLayer(engine::Layers::NameToLayer("MiniMap"));
}

}  // namespace

void ReserveMetroWells(CityContext& city) {
    for (const PlanPlace& place : city.Plan.Places)
        if (StartsWith(place.Name, "Metro")) city.Holes.push_back(MetroWell(place.At));
}

void BuildNamedPlaces(CityContext& city) {
    for (const PlanPlace& place : city.Plan.Places) {
        const bool atSea = StartsWith(place.Name, "Ship") && place.Name != "ShipBerth";
        const float y = place.Name == "SeaLevel" || atSea ? SeaLevel : KerbHeight;
        auto& object = city.World.CreateObject(place.Name);
        object.SetParent(&city.Places, false);
        object.SetPose({place.At.x, y, place.At.y}, engine::Euler({0, place.Yaw, 0}));
        // Wells run south from the station's origin, as their holes were cut.
        if (StartsWith(place.Name, "Metro")) MetroEntrance(city, object, {place.At.x, KerbHeight, place.At.y}, 0);
        if (place.Name == "HeroFlatDoor") {
            city.Trigger(object, "Door zone", {place.At.x, 1.2f, place.At.y}, {1.6f, 2.4f, 1.6f}, "Zone");
            auto& checker = city.World.CreateObject("DoorCheckerPoint");
            checker.SetParent(&object, false);
            checker.SetLocalPosition({0, 0, 1.5f});
        }
        if (place.Name == "Garage")
            city.Trigger(object, "GarageSensor", {place.At.x, 1.5f, place.At.y}, {5, 3, 7}, "Zone");
        if (place.Name == "QuestStartOutside") {
            Site s;
            kit::Lathe(s[Glow], {place.At.x, KerbHeight + 0.01f, place.At.y}, {{1.2f, 0}, {1.2f, 0.02f}}, 16,
                       Rgb(0xF6CC54), 0);
            city.Mesh.Commit(s, place.At);
        }
    }
}

void BuildAmbience(CityContext& city) {
    for (const PlanDistrict& d : city.Plan.Districts) {
        const Vec2 c = d.Area.Centre();
        auto& area = city.Trigger(city.Markers, "Ambience " + d.Name, {c.x, 20, c.y},
                                  {d.Area.X1 - d.Area.X0, 40, d.Area.Z1 - d.Area.Z0}, "AmbiantSound");
        area.SetTag("Ambience");
    }
    auto& sea = city.Trigger(city.Markers, "Ambience Sea", {0, 10, 0}, {1400, 30, 1400}, "AmbiantSound");
    sea.SetTag("Ambience");
}

}  // namespace content::city
