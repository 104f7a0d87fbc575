/*
 * Turns the vehicle JSON into VehicleSpec records and keeps the result for the rest of the run.
 * ParseVehicleTable walks the document's members and hands each one to ReadEntry, which pulls
 * values through a Reader that knows the file and entry for its error messages. Errors travel as
 * exceptions up to VehicleTable, which logs them and settles for an empty table. VehicleSpecOf
 * searches that table, so the first call to either one triggers the load.
 */
#include "content/vehicles/vehicle_table.h"

#include <boost/describe/enum_from_string.hpp>
#include <string>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/store/json_value.h"
#include "engine/store/resources.h"

namespace content::vehicles {
namespace {

constexpr const char* TableFile = "vehicles/vehicles.json";
using engine::json::Value;

// Typed access to one entry's values. File is only a view, so the text behind it must outlive the
// Reader; ParseVehicleTable makes one per entry as a temporary, which keeps within that.
struct Reader {
    std::string_view File;
    std::string Entry;

    // Being noreturn lets the callers use a pointer right after the null check that calls this,
    // and lets Colour end in its catch block without a return value.
    [[noreturn]] void Fail(const std::string& what) const {
        throw engine::Error(std::string(File) + ": " + Entry + ": " + what);
    }
    const Value& Group(const Value& from, const char* name) const {
        const Value* value = from.Find(name);
        if (!value) Fail(std::string("missing \"") + name + "\"");
        if (!value->IsObject()) Fail(std::string("\"") + name + "\" must be an object");
        return *value;
    }
    // Only an absent value takes the fallback; one of the wrong type fails. A Radius of 0.05 with
    // the minimum 0.1 stops the load with "Radius" must be at least 0.100000.
    float Number(const Value& from, const char* name, float fallback, float minimum = -1e9f) const {
        const Value* value = from.Find(name);
        if (!value) return fallback;
        if (!value->IsNumber()) Fail(std::string("\"") + name + "\" must be a number");
        const auto number = static_cast<float>(value->AsDouble());
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // refused too.
        if (!(number >= minimum)) Fail(std::string("\"") + name + "\" must be at least " + std::to_string(minimum));
        return number;
    }
    // For required points. The kind only words the message, as in: missing wheel "FrontLeft".
    engine::Vec3 Point(const Value& from, const char* name, const char* kind) const {
        const Value* value = from.Find(name);
        if (!value) Fail(std::string("missing ") + kind + " \"" + name + "\"");
        return Vector(*value, name);
    }
    engine::Vec3 Vector(const Value& value, const char* name) const {
        if (!value.IsArray() || value.Size() != 3) Fail(std::string("\"") + name + "\" must be three numbers");
        engine::Vec3 v{0};
        for (int i = 0; i < 3; ++i) {
            const Value& item = value.Items()[static_cast<std::size_t>(i)];
            if (!item.IsNumber()) Fail(std::string("\"") + name + "\" must be three numbers");
            v[i] = static_cast<float>(item.AsDouble());
        }
        return v;
    }
    BoxPart Box(const Value& parts, const char* name) const {
        const Value* value = parts.Find(name);
        if (!value) Fail(std::string("missing part \"") + name + "\"");
        if (!value->IsObject()) Fail(std::string("part \"") + name + "\" must be an object");
        // BoxPart's own defaults never survive here, since Center and Size are both required.
        BoxPart box;
        box.Center = Point(*value, "Center", (std::string("part ") + name + "'s").c_str());
        box.Size = Point(*value, "Size", (std::string("part ") + name + "'s").c_str());
        if (box.Size.x <= 0 || box.Size.y <= 0 || box.Size.z <= 0)
            Fail(std::string("part \"") + name + "\" needs a size above 0");
        return box;
    }
    // Six hex digits become one number with red in the high byte: "B8403A" gives 0xB8403A.
    std::uint32_t Colour(const Value& value, const char* name) const {
        if (!value.IsString() || value.AsString().size() != 6) Fail(std::string("\"") + name + "\" must be RRGGBB");
        try {
            return static_cast<std::uint32_t>(std::stoul(value.AsString(), nullptr, 16));
        } catch (const std::exception&) {
            // stoul throws when it finds no digits to convert; this turns that into the usual
            // message with file and entry.
            Fail(std::string("\"") + name + "\" must be RRGGBB");
        }
    }
};

// Each field is its own fallback, so a shape lists only what differs from CarShape's defaults:
// without "Width" the car stays 1.8 wide.
void ReadShape(const Reader& r, const Value& shape, CarShape& s) {
    s.Length = r.Number(shape, "Length", s.Length, 2);
    s.Width = r.Number(shape, "Width", s.Width, 1);
    s.Floor = r.Number(shape, "Floor", s.Floor, 0);
    s.Belt = r.Number(shape, "Belt", s.Belt, 0.3f);
    s.Roof = r.Number(shape, "Roof", s.Roof, 0.1f);
    s.NoseDrop = r.Number(shape, "NoseDrop", s.NoseDrop, 0);
    // These four are positions along z, negative toward the tail, so they carry no lower limit of
    // their own.
    s.ScreenBase = r.Number(shape, "ScreenBase", s.ScreenBase);
    s.ScreenTop = r.Number(shape, "ScreenTop", s.ScreenTop);
    s.RearBase = r.Number(shape, "RearBase", s.RearBase);
    s.RearTop = r.Number(shape, "RearTop", s.RearTop);
    s.Taper = r.Number(shape, "Taper", s.Taper, 0.3f);
    s.Squeeze = r.Number(shape, "Squeeze", s.Squeeze, 0);
    s.Boxy = r.Number(shape, "Boxy", s.Boxy, 1);
}

VehicleSpec ReadEntry(const Reader& r, const std::string& name, const Value& entry) {
    if (!entry.IsObject()) r.Fail("must be an object");
    VehicleSpec spec;
    spec.Name = name;
    const Value* model = entry.Find("Model");
    if (!model || !model->IsString()) r.Fail("missing \"Model\"");
    // A model that parses to None is refused as well, because None is also the spec's default and
    // would pass for a vehicle without a kind.
    if (!boost::describe::enum_from_string(model->AsString().c_str(), spec.Model) ||
        spec.Model == game::vehicles::VehicleList::None)
        r.Fail("unknown model \"" + model->AsString() + "\"");
    spec.Mass = r.Number(entry, "Mass", spec.Mass, 50);
    spec.MaxSpeed = r.Number(entry, "MaxSpeed", spec.MaxSpeed, 1);
    spec.Acceleration = r.Number(entry, "Acceleration", spec.Acceleration, 0);
    spec.Drag = r.Number(entry, "Drag", spec.Drag, 0);
    spec.Health = r.Number(entry, "Health", spec.Health, 1);
    if (const Value* com = entry.Find("CenterOfMass")) spec.CenterOfMass = r.Vector(*com, "CenterOfMass");

    // The group itself is required but the numbers in it are not: an empty object is accepted and
    // keeps every default.
    const Value& wheel = r.Group(entry, "Wheel");
    spec.WheelRadius = r.Number(wheel, "Radius", spec.WheelRadius, 0.1f);
    spec.Suspension = r.Number(wheel, "Suspension", spec.Suspension, 0.05f);
    spec.Spring = r.Number(wheel, "Spring", spec.Spring, 1);
    spec.Damper = r.Number(wheel, "Damper", spec.Damper, 0);
    spec.ForwardGrip = r.Number(wheel, "ForwardGrip", spec.ForwardGrip, 0);
    spec.SidewaysGrip = r.Number(wheel, "SidewaysGrip", spec.SidewaysGrip, 0);
    spec.RearGripShare = r.Number(wheel, "RearGripShare", spec.RearGripShare, 0.1f);

    const Value& wheels = r.Group(entry, "Wheels");
    // The names are dropped here and only the position in the list tells the wheels apart, so this
    // order must stay as VehicleSpec documents it.
    for (const char* w : {"FrontLeft", "FrontRight", "RearLeft", "RearRight"})
        spec.Wheels.push_back(r.Point(wheels, w, "wheel"));

    const Value& points = r.Group(entry, "Points");
    spec.Driver = r.Point(points, "Driver", "point");
    spec.TrafficDriver = r.Point(points, "TrafficDriver", "point");
    // The same holds for EnterFrom: index 0 is the left door and index 4 the dead driver.
    for (const char* p : {"LeftDoor", "RightDoor", "PulledOut", "Carjacker", "DeadDriver"})
        spec.EnterFrom.push_back(r.Point(points, p, "point"));
    spec.JumpOut = r.Point(points, "JumpOut", "point");

    const Value& parts = r.Group(entry, "Parts");
    spec.Body = r.Box(parts, "Body");
    spec.Substrate = r.Box(parts, "Substrate");
    spec.SmokePoint = r.Point(parts, "SmokePoint", "part");

    if (const Value* exit = entry.Find("Exit")) {
        spec.ExitLeft = r.Number(*exit, "Left", spec.ExitLeft, 0);
        spec.ExitRight = r.Number(*exit, "Right", spec.ExitRight, 0);
        spec.ExitUp = r.Number(*exit, "Up", spec.ExitUp, 0);
    }

    const Value& look = r.Group(entry, "Look");
    if (const Value* shape = look.Find("Shape")) ReadShape(r, *shape, spec.Shape);
    if (const Value* livery = look.Find("Livery")) {
        if (!livery->IsString()) r.Fail("\"Livery\" must be a name");
        const std::string& l = livery->AsString();
        if (l == "Plain")
            spec.Livery = CarLivery::Plain;
        else if (l == "Taxi")
            spec.Livery = CarLivery::Taxi;
        else if (l == "Police")
            spec.Livery = CarLivery::Police;
        else if (l == "Ambulance")
            spec.Livery = CarLivery::Ambulance;
        else
            r.Fail("unknown livery \"" + l + "\"");
    }
    if (const Value* paints = look.Find("Paints")) {
        if (!paints->IsArray()) r.Fail("\"Paints\" must be a list");
        for (const Value& paint : paints->Items()) spec.Paints.push_back(r.Colour(paint, "Paints"));
    }
    // The first of the paints stands in for the authored one, and an explicit "Paint" then
    // overrides it. Paints of FFFFFF and 101010 alone give 0xFFFFFF; adding a "Paint" of 202020
    // gives 0x202020 and leaves the list as it was.
    spec.Paint = spec.Paints.empty() ? spec.Paint : spec.Paints.front();
    if (const Value* paint = look.Find("Paint")) spec.Paint = r.Colour(*paint, "Paint");
    if (const Value* lower = look.Find("Lower")) spec.Lower = r.Colour(*lower, "Lower");
    spec.PitchOffset = r.Number(look, "PitchOffset", 0);
    return spec;
}

}  // namespace

// All or nothing: the first bad entry throws and the entries already read are lost with it.
std::vector<VehicleSpec> ParseVehicleTable(std::string_view text, std::string_view file) {
    const Value document = engine::json::Parse(text, file);
    if (!document.IsObject()) throw engine::Error(std::string(file) + ": must be an object of models");
    std::vector<VehicleSpec> table;
    for (const auto& [name, entry] : document.Members()) table.push_back(ReadEntry(Reader{file, name}, name, entry));
    return table;
}

const std::vector<VehicleSpec>& VehicleTable() {
    // The lambda runs once, on the first call, and a failed load is kept as an empty table too. An
    // exception leaving it would leave the static uninitialised, and the next call would load
    // again.
    static const std::vector<VehicleSpec> table = [] {
        const std::string* text = engine::resources::Text(TableFile);
        if (!text) {
            engine::log::Error("resources/{} is missing; there are no vehicles", TableFile);
            return std::vector<VehicleSpec>{};
        }
        try {
            return ParseVehicleTable(*text, std::string("resources/") + TableFile);
        } catch (const std::exception& error) {
            engine::log::Error("{}; there are no vehicles", error.what());
            return std::vector<VehicleSpec>{};
        }
    }();
    return table;
}

// Exact, case-sensitive match; the first entry of that name wins. The reference points into the
// static table and so stays valid. After a failed load the table is empty and every name throws.
const VehicleSpec& VehicleSpecOf(std::string_view name) {
    for (const auto& spec : VehicleTable())
        if (spec.Name == name) return spec;
    throw engine::Error("resources/" + std::string(TableFile) + " has no vehicle \"" + std::string(name) + "\"");
}

}  // namespace content::vehicles
