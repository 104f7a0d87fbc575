#pragma once
// The vehicles' handling and build table, resources/vehicles/vehicles.json: one entry per model
// (its template's name), with mass, top speed and push, the wheels' places and springs, the
// seat, door and exit points, the body, substrate and smoke parts, and the look (body shape,
// livery, paints). Every point, wheel and part must be there: a missing one fails the load with the
// file, the entry and the name of what is missing.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"
#include "game/vehicles/vehicle_kinds.h"

namespace content::vehicles {

/// The side view and plan of a car body (metres; z from the tail at −Length/2 to the nose).
struct CarShape {
    float Length = 4.4f, Width = 1.8f;
    float Floor = 0.22f;                        ///< sill height
    float Belt = 0.86f;                         ///< waist line
    float Roof = 0.57f;                         ///< roof above the belt
    float NoseDrop = 0.1f;                      ///< bonnet falling toward the nose
    float ScreenBase = 1.0f, ScreenTop = 0.4f;  ///< windscreen foot and head (z)
    float RearBase = -1.5f, RearTop = -0.85f;   ///< rear window foot and head (z)
    float Taper = 0.78f;                        ///< cabin width share
    float Squeeze = 0.18f;                      ///< rounding of nose and tail in plan
    float Boxy = 6;                             ///< higher is squarer ends
};

/// Taxi: lower body in the second colour, a check band and a roof sign. Police: a band of the second
/// colour along the doors, a door mark and a light bar. Ambulance: a stripe of the second colour
/// all round and a light bar.
enum class CarLivery { Plain, Taxi, Police, Ambulance };

struct BoxPart {
    engine::Vec3 Center{0};
    engine::Vec3 Size{1};
};

struct VehicleSpec {
    std::string Name;  ///< the template's name
    game::vehicles::VehicleList Model = game::vehicles::VehicleList::None;
    float Mass = 1500, MaxSpeed = 100, Acceleration = 1, Drag = 0.05f, Health = 100;
    engine::Vec3 CenterOfMass{0, 0.45f, 0};
    float WheelRadius = 0.35f, Suspension = 0.3f, Spring = 30000, Damper = 4000, ForwardGrip = 1, SidewaysGrip = 1;
    /// The rear tyres' sideways grip as a share of the front's: above 1 keeps the tail behind in a turn.
    float RearGripShare = 1;
    /// FrontLeft, FrontRight, RearLeft, RearRight: the tops of the wheels' travel.
    std::vector<engine::Vec3> Wheels;
    engine::Vec3 Driver{0}, TrafficDriver{0}, JumpOut{0};
    /// Left door, right door, driver pulled out, carjacker, dead driver.
    std::vector<engine::Vec3> EnterFrom;
    BoxPart Body, Substrate;
    engine::Vec3 SmokePoint{0};
    float ExitLeft = 1, ExitRight = 1, ExitUp = 3;
    CarShape Shape;
    CarLivery Livery = CarLivery::Plain;
    std::uint32_t Paint = 0xB8403A;     ///< the authored paint
    std::uint32_t Lower = 0;            ///< the livery's second colour
    std::vector<std::uint32_t> Paints;  ///< paints to choose from; empty keeps the authored one
    float PitchOffset = 0;
};

/// Throws engine::Error "<file>: <entry>: ..." on a bad or incomplete entry.
std::vector<VehicleSpec> ParseVehicleTable(std::string_view text, std::string_view file);
/// The table of the resources, read once. A faulty table is logged and gives no vehicles.
const std::vector<VehicleSpec>& VehicleTable();
/// The entry of that template name; throws when there is none.
const VehicleSpec& VehicleSpecOf(std::string_view name);

}  // namespace content::vehicles
