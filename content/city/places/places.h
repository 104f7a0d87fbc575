#pragma once
// Landmarks (what each street ends on) and the named places later systems look up: the hero's
// flat and its door, the garage, the metro stations, the hospital, the police station, the ports,
// the ship's berth and route, the locked warehouse, the hideouts, the base and the boss's yard.

#include "content/city/build/city_context.h"

namespace content::city {

/// The metro stair wells as holes in the ground, so that the ground's solids go round them; call
/// before any ground is laid.
void ReserveMetroWells(CityContext& city);
/// Builds every landmark of the plan by its kind (gate, clocktower, spire, lighthouse, pagoda,
/// wheel, tower, chimneys); an unknown kind throws engine::Error naming the landmark.
void BuildLandmarks(CityContext& city);
/// An object per named place under "City/Places", at street level and facing its yaw; metro
/// stations, doors and the garage get their stairs, triggers and marks.
void BuildNamedPlaces(CityContext& city);
/// The ship's deck: half its beam and length and its height over the waterline, in metres.
inline constexpr float ShipDeckHalfBeam = 4.5f, ShipDeckHalfLength = 17, ShipDeckHeight = 2.2f;
/// The harbour's ship at its mooring ("ShipMooring"), its solids and boarding area its children, and
/// the gangway to it from the pier; nothing when the plan has no "ShipMooring".
void BuildShip(CityContext& city);
/// Ambience areas (one per district, on "AmbiantSound") and the sea-level marker.
void BuildAmbience(CityContext& city);

}  // namespace content::city
