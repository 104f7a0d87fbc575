/*
 * Reads light times, street pairs and car starter values from JSON and builds signals where the
 * paired streets cross. LoadTrafficSettings fetches the text, ParseTrafficSettings checks it and
 * throws on a bad entry, and BuildTrafficLights matches the names to the plan's roads. Each
 * junction has two TrafficLight components, one per road, and the approaches of a road hang their
 * lamps and stop boxes on the same one. Those objects are filed by the colour's enum value, so a
 * light's entries must be in place, in that order, before its approaches are built.
 */
#include "content/city/traffic/traffic_lights.h"

#include <algorithm>
#include <cmath>

#include "content/city/plan/city_plan.h"
#include "content/kit/colour.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/store/json_value.h"
#include "engine/store/resources.h"
#include "game/city/traffic/traffic_light.h"

namespace content::city {
namespace {

using engine::Vec3;
using engine::Vec4;
using engine::json::Value;
using game::city::traffic::TrafficLight;
using Colour = TrafficLight::TrafficLightColor;

// The path as the resource store knows it; the "resources/" folder is put in front for messages
// only.
constexpr const char* SettingsFile = "city/traffic.json";

// Checks values and words the errors as file, entry and reason. It holds the file name by
// reference, so the string must outlive it.
struct Reader {
    const std::string& File;
    [[noreturn]] void Fail(const std::string& entry, const std::string& what) const {
        throw engine::Error(File + ": " + entry + ": " + what);
    }
    float Seconds(const Value& group, const char* name, float fallback) const {
        const Value* value = group.Find(name);
        // A missing time keeps the default, while one that is present but wrong throws. The test
        // is written as "not above 0" so that it refuses a NaN as well as zero.
        if (!value) return fallback;
        if (!value->IsNumber() || !(value->AsDouble() > 0))
            Fail("Lights", std::string("\"") + name + "\" must be a number above 0");
        return static_cast<float>(value->AsDouble());
    }
};

// --- The look: a dark green pole and arm, a black head with a hood over each of three lamps.

std::shared_ptr<engine::Material> PlainMaterial() {
    // Made on the first call and shared by every pole, so a change to it shows on all of them.
    static auto material = engine::Material::Create("Diffuse");
    return material;
}

// One glowing material serves all three lamps, since their colour is built into the mesh.
std::shared_ptr<engine::Material> GlowMaterial() {
    static auto material = [] {
        auto m = engine::Material::Create("Diffuse");
        m->SetFloat("_Emission", 1.6f);
        return m;
    }();
    return material;
}

const Vec4& LampColour(Colour colour) {
    static const Vec4 red = kit::Rgb(0xff2a1a), yellow = kit::Rgb(0xffb020), green = kit::Rgb(0x20f070);
    return colour == Colour::Red ? red : colour == Colour::Yellow ? yellow : green;
}

// Height of a lamp from the middle of its head. The red one is 0.26 m high and so ends 0.49 m up,
// inside the head's half height of 0.56 m. PoleMesh and GlowMesh both use this, which keeps each
// glow on its lamp.
float LampHeight(Colour colour) { return colour == Colour::Red ? 0.36f : colour == Colour::Yellow ? 0.0f : -0.36f; }

/// The pole at the origin, the arm along -x for `reach` metres, the head at its end facing -z.
std::shared_ptr<engine::Mesh> PoleMesh(float reach) {
    kit::MeshBuilder b;
    const Vec4 pole = kit::Rgb(0x2e3d33), dark = kit::Rgb(0x141414), off = kit::Rgb(0x2a2a26);
    kit::Box(b, Vec3(0, 2.6f, 0), Vec3(0.16f, 5.2f, 0.16f), pole);
    kit::Box(b, Vec3(0, 0.08f, 0), Vec3(0.34f, 0.16f, 0.34f), pole);
    kit::Box(b, Vec3(-reach * 0.5f, 5.1f, 0), Vec3(reach, 0.12f, 0.12f), pole);
    // A head low on the pole for the first car and one over the lanes.
    for (const float x : {0.0f, -reach}) {
        // x is either the literal 0 or -reach, and BuildApproach passes a reach of at least 2, so
        // the exact comparison tells the two heads apart. The low head moves 0.2 m towards the
        // drivers to hang on the pole's front.
        const float y = x == 0 ? 3.0f : 4.45f;
        const float z = x == 0 ? -0.2f : 0.0f;
        kit::Box(b, Vec3(x, y, z), Vec3(0.42f, 1.12f, 0.26f), dark);
        kit::Box(b, Vec3(x, y, z + 0.16f), Vec3(0.56f, 1.26f, 0.05f), dark);  // back plate
        for (const Colour c : {Colour::Red, Colour::Yellow, Colour::Green}) {
            kit::Box(b, Vec3(x, y + LampHeight(c), z - 0.14f), Vec3(0.26f, 0.26f, 0.03f), off);
            kit::Box(b, Vec3(x, y + LampHeight(c) + 0.16f, z - 0.2f), Vec3(0.32f, 0.04f, 0.14f), dark);  // hood
        }
        // The far head ends at 5.01 m and the arm starts at 5.04 m; this short piece from 4.9 to
        // 5.1 m joins them.
        if (x != 0) kit::Box(b, Vec3(x, 5.0f, 0), Vec3(0.06f, 0.2f, 0.06f), pole);
    }
    return engine::Mesh::Create(b.Take());
}

// The lit lamps of one colour for both heads in one mesh, so a single object stands for that
// colour on the whole pole. The head positions repeat those in PoleMesh and must change together
// with them.
std::shared_ptr<engine::Mesh> GlowMesh(Colour colour, float reach) {
    kit::MeshBuilder b;
    for (const float x : {0.0f, -reach}) {
        const float y = x == 0 ? 3.0f : 4.45f;
        const float z = x == 0 ? -0.2f : 0.0f;
        // The front lies 0.18 m before the head's middle, against 0.155 m for the unlit lamp, so
        // the glow covers it without flicker.
        kit::Box(b, Vec3(x, y + LampHeight(colour), z - 0.165f), Vec3(0.24f, 0.24f, 0.03f), LampColour(colour));
    }
    return engine::Mesh::Create(b.Take());
}

// One direction from which cars reach a junction, with the measures that place its pole and stop
// box.
struct Approach {
    Vec3 Travel;      ///< Direction of the waiting cars.
    float RoadWidth;  ///< Kerb to kerb of their road.
    // Width of the strip between the two directions; the waiting lanes begin half of it to the
    // right of the centre line.
    float Median;
    float CrossHalf;  ///< Half the width of the road they cross.
    // Chooses the light the approach belongs to and the axis on which its road's extent is tested.
    bool AlongZ;
};

// A quarter turn in the ground plane: travel along +z gives +x, and travel along +x gives -z.
Vec3 RightOf(Vec3 d) { return Vec3(d.z, 0, -d.x); }

/// One approach's pole with its glows (under `light`'s entries) and stop box.
void BuildApproach(engine::SceneObject& parent, Vec3 crossing, const Approach& a, TrafficLight& light) {
    const Vec3 right = RightOf(a.Travel);
    const float half = a.RoadWidth * 0.5f;
    const float m = a.Median * 0.5f;
    // The pole on the right-hand corner before the crossing, 0.6 m in from the kerb.
    auto& pole = parent.AddChild("Pole");
    const Vec3 base = crossing - a.Travel * (a.CrossHalf + 1.2f) + right * (half + 0.6f);
    pole.SetPosition(Vec3(base.x, 0.15f, base.z));
    // Local -z faces the drivers; local -x runs over their lanes.
    pole.SetRotation(engine::LookRotation(a.Travel));
    // The pole stands 0.6 m outside the kerb, so the far head hangs 1.6 m past the median's edge.
    // For a road 14 m wide with a 2 m median the reach is 7 - 1 - 1 = 5 m. Narrow roads get 2 m.
    const float reach = std::max(2.0f, half - m - 1.0f);
    auto& frame = pole.AddChild("Frame");
    frame.Add<engine::MeshRenderer>(PoleMesh(reach), PlainMaterial());
    auto& post = pole.AddChild("Post");
    // Only the pole is solid; the arm and the heads have no collider.
    post.SetLayer(engine::Layers::NameToLayer("SimpleStaticObject"));
    post.Add<engine::BoxCollider>(Vec3(0.2f, 5.2f, 0.2f)).SetCenter(Vec3(0, 2.6f, 0));
    for (const Colour c : {Colour::Red, Colour::Yellow, Colour::Green}) {
        auto& glow = pole.AddChild(c == Colour::Red ? "RedLamp" : c == Colour::Yellow ? "YellowLamp" : "GreenLamp");
        auto& r = glow.Add<engine::MeshRenderer>(GlowMesh(c, reach), GlowMaterial());
        r.CastShadows = false;
        // The enum value is the index, which holds because BuildJunction lists the entries as Red,
        // Yellow, Green.
        light.LightAndObjects[static_cast<std::size_t>(c)].Objects.emplace_back(glow);
    }
    // The stop box across the waiting lanes, just before the crossing.
    auto& stop = parent.AddChild("StopBox");
    stop.SetLayer(engine::Layers::NameToLayer(TrafficLight::TrafficObstaclesLayerName));
    const float width = half - m;
    // With the same 14 m road the box is 6 m wide and centred 4 m right of the centre line, so it
    // covers 1 to 7 m and stays out of the oncoming lanes. Along the road it covers 0.5 to 1.5 m
    // before the crossed road's edge.
    const Vec3 at = crossing - a.Travel * (a.CrossHalf + 1.0f) + right * (m + width * 0.5f);
    stop.SetPosition(Vec3(at.x, 1.5f, at.z));
    stop.SetRotation(engine::LookRotation(a.Travel));
    stop.Add<engine::BoxCollider>(Vec3(width, 3, 1.0f)).SetTrigger(true);
    // The same box is filed under red and yellow but not under green, so yellow counts as a stop
    // too.
    light.LightAndObjects[static_cast<std::size_t>(Colour::Red)].Objects.emplace_back(stop);
    light.LightAndObjects[static_cast<std::size_t>(Colour::Yellow)].Objects.emplace_back(stop);
}

// Names must match exactly; the first road of that name is taken, and nullptr means there is none.
const PlanRoad* RoadNamed(const CityPlan& plan, const std::string& name) {
    for (const PlanRoad& road : plan.Roads)
        if (road.Name == name) return &road;
    return nullptr;
}

// Takes the two roads in either order, but one must run along z and the other along x, which
// BuildTrafficLights checks first.
void BuildJunction(engine::SceneObject& container, const PlanRoad& a, const PlanRoad& b, const TrafficSettings& s) {
    const PlanRoad& alongZ = a.AlongZ() ? a : b;
    const PlanRoad& alongX = a.AlongZ() ? b : a;
    // A road along z has one x throughout and a road along x has one z, so either end will do. The
    // plan's y is the world's z.
    const Vec3 crossing(alongZ.From.x, 0, alongX.From.y);
    // A road may be drawn in either direction, so its ends are sorted before the range test.
    const float z0 = std::min(alongZ.From.y, alongZ.To.y), z1 = std::max(alongZ.From.y, alongZ.To.y);
    const float x0 = std::min(alongX.From.x, alongX.To.x), x1 = std::max(alongX.From.x, alongX.To.x);
    auto& junction = container.AddChild(alongZ.Name + "_" + alongX.Name);
    // One light per road: red first along z, green first along x; entries ordered Red, Yellow, Green.
    TrafficLight* lights[2];
    for (int i = 0; i < 2; ++i) {
        auto& object = junction.AddChild(i == 0 ? "LightAlongZ" : "LightAlongX");
        auto& light = object.Add<TrafficLight>();
        light.RedFirst = i == 0;
        light.LightAndObjects = {
            {Colour::Red, s.Red, {}}, {Colour::Yellow, s.Yellow, {}}, {Colour::Green, s.Green, {}}};
        lights[i] = &light;
    }
    // A road must reach this many metres back from the crossing to get a pole on that side. If it
    // runs from z = -100 to 0 and crosses at 0, cars travelling +z come from -20 and get one;
    // those travelling -z would come from +20 and get none.
    const float margin = 20;
    const Approach approaches[] = {
        {Vec3(0, 0, 1), alongZ.Width, alongZ.Median, alongX.Width * 0.5f, true},
        {Vec3(0, 0, -1), alongZ.Width, alongZ.Median, alongX.Width * 0.5f, true},
        {Vec3(1, 0, 0), alongX.Width, alongX.Median, alongZ.Width * 0.5f, false},
        {Vec3(-1, 0, 0), alongX.Width, alongX.Median, alongZ.Width * 0.5f, false},
    };
    for (const Approach& approach : approaches) {
        // Only where the road comes in from that side.
        const Vec3 from = crossing - approach.Travel * margin;
        const bool exists = approach.AlongZ ? from.z >= z0 && from.z <= z1 : from.x >= x0 && from.x <= x1;
        if (!exists) continue;
        BuildApproach(junction, crossing, approach, *lights[approach.AlongZ ? 0 : 1]);
    }
}

}  // namespace

// Starts from the default settings and replaces only what the document names, so every section may
// be left out. The first entry of a wrong type or range throws, and names it does not know are
// ignored.
TrafficSettings ParseTrafficSettings(std::string_view text, const std::string& file) {
    const Reader r{file};
    const Value document = engine::json::Parse(text, file);
    if (!document.IsObject()) r.Fail("document", "must be an object");
    TrafficSettings s;
    if (const Value* lights = document.Find("Lights")) {
        if (!lights->IsObject()) r.Fail("Lights", "must be an object");
        s.Red = r.Seconds(*lights, "Red", s.Red);
        s.Yellow = r.Seconds(*lights, "Yellow", s.Yellow);
        s.Green = r.Seconds(*lights, "Green", s.Green);
    }
    if (const Value* junctions = document.Find("Junctions")) {
        if (!junctions->IsArray()) r.Fail("Junctions", "must be a list");
        int index = 0;
        for (const Value& pair : junctions->Items()) {
            // Counted before the checks and from zero, so a message about the first pair says
            // Junctions[0].
            const std::string entry = "Junctions[" + std::to_string(index++) + "]";
            if (!pair.IsArray() || pair.Size() != 2 || !pair.Items()[0].IsString() || !pair.Items()[1].IsString())
                r.Fail(entry, "must be two street names");
            // Only the form is checked here; whether the streets exist and cross is settled in
            // BuildTrafficLights.
            s.Junctions.emplace_back(pair.Items()[0].AsString(), pair.Items()[1].AsString());
        }
    }
    if (const Value* starter = document.Find("Starter")) {
        if (!starter->IsObject()) r.Fail("Starter", "must be an object");
        if (const Value* cars = starter->Find("Cars")) {
            if (!cars->IsArray()) r.Fail("Starter", "\"Cars\" must be a list of car names");
            for (const Value& car : cars->Items()) {
                if (!car.IsString()) r.Fail("Starter", "\"Cars\" must be a list of car names");
                s.Cars.push_back(car.AsString());
            }
        }
        if (const Value* around = starter->Find("Around")) {
            if (!around->IsArray() || around->Size() != 2 || !around->Items()[0].IsNumber() ||
                !around->Items()[1].IsNumber())
                r.Fail("Starter", "\"Around\" must be two numbers (x, z)");
            s.Around = engine::Vec2(around->Items()[0].AsDouble(), around->Items()[1].AsDouble());
        }
        // The pairs hold pointers into the settings, so writing through one sets the field itself.
        // Zero is accepted here, unlike for the light times.
        for (auto [name, field] : {std::pair{"Radius", &s.Radius}, std::pair{"KeepAway", &s.KeepAway}}) {
            const Value* value = starter->Find(name);
            if (!value) continue;
            if (!value->IsNumber() || value->AsDouble() < 0)
                r.Fail("Starter", std::string("\"") + name + "\" must be a number of metres");
            *field = static_cast<float>(value->AsDouble());
        }
    }
    return s;
}

TrafficSettings LoadTrafficSettings() {
    const std::string file = std::string("resources/") + SettingsFile;
    const std::string* text = engine::resources::Text(SettingsFile);
    if (!text) {
        engine::log::Error("{} is missing; the city has no traffic lights and no traffic", file);
        return {};
    }
    // The settings are taken whole or not at all: a bad "Starter" also discards the light times
    // and junctions read before it.
    try {
        return ParseTrafficSettings(*text, file);
    } catch (const std::exception& error) {
        engine::log::Error("{}; the traffic keeps its defaults", error.what());
        return {};
    }
}

void BuildTrafficLights(engine::SceneObject& city, const CityPlan& plan, const TrafficSettings& settings) {
    // An existing container is used again, and the new junctions are added to what it holds.
    engine::SceneObject* container = city.FindChild("Traffic Lights");
    if (!container) container = &city.AddChild("Traffic Lights");
    for (const auto& [first, second] : settings.Junctions) {
        const PlanRoad* a = RoadNamed(plan, first);
        const PlanRoad* b = RoadNamed(plan, second);
        // Refuses an unknown name and two roads of the same direction, which includes one street
        // named twice. The pair is skipped with a warning and the rest are still built.
        if (!a || !b || a->AlongZ() == b->AlongZ()) {
            engine::log::Warn("Traffic lights: {} and {} do not cross; no lights there", first, second);
            continue;
        }
        BuildJunction(*container, *a, *b, settings);
    }
}

}  // namespace content::city
