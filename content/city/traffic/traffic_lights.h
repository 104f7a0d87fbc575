#pragma once
// The traffic of the city: the lights at the main junctions named in resources/city/traffic.json
// (pairs of the plan's streets), and the small traffic starter of the Game scene that lends a
// handful of cars on the car graph around Old Town until the population director exists.
//
// A junction gets one light pair: the light of the road along z shows red first, the one along x
// green first (equal red and green times), each with the lamps of its approaches and stop boxes on
// "TrafficPseudoObstacles" across the waiting lanes, shown on red and yellow. Every approach has a
// pole on the right-hand corner before the crossing with an arm over its lanes and a head of three
// lamps facing the drivers.

#include <string>
#include <utility>
#include <vector>

#include "engine/math/types.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace content::city {

struct CityPlan;

struct TrafficSettings {
    float Red = 16, Yellow = 3, Green = 16;  ///< Seconds of each colour.
    std::vector<std::pair<std::string, std::string>> Junctions;
    std::vector<std::string> Cars;  ///< Templates of the starter's cars, one car each.
    engine::Vec2 Around{-270, 0};   ///< (x, z) the starter's cars are lent around.
    float Radius = 120;             ///< Metres from Around.
    float KeepAway = 12;            ///< Metres from the camera a car is never lent at.
};

/// Reads the settings; throws engine::Error naming the file, entry and field.
TrafficSettings ParseTrafficSettings(std::string_view text, const std::string& file);
/// resources/city/traffic.json, or the defaults (logged) when it is missing or faulty.
TrafficSettings LoadTrafficSettings();

/// Builds the light pairs under `city`'s "Traffic Lights"; a junction whose streets do not cross
/// is logged and left out.
void BuildTrafficLights(engine::SceneObject& city, const CityPlan& plan, const TrafficSettings& settings);

/// The Game scene's traffic starter on `services`: once the scene stands it lends the settings'
/// cars with a traffic driver each on lanes around Old Town, keeps near cars physical, and lends a
/// new car for every one handed back.
void InstallTrafficStarter(engine::SceneObject& services);

/// Keeps the starter's cars out of the circle of `radius` metres round `centre` (x, z): those in it
/// go back to their pools, now and whenever one drives in, and none is lent near it. For play
/// tests and scripted scenes that need a still street; a radius of 0 ends it.
void QuietTraffic(engine::World& world, engine::Vec3 centre, float radius);

}  // namespace content::city
