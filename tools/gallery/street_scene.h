#pragma once
// The street corner of the picture sheets and the drawing benchmark: an old-town street with shops,
// awnings, signs, trees and lanterns, a crossing, parked and passing cars, people and the hero.

#include <cstddef>

namespace engine {
class World;
class Camera;
}  // namespace engine

namespace gallery {

struct StreetCounts {
    std::size_t Triangles = 0;  ///< Everything built, seen or not.
    std::size_t Vertices = 0;
    int Renderers = 0;
};

/// Builds the street into the world's active scene with its camera (tagged "MainCamera") and sun.
StreetCounts BuildStreet(engine::World& world);

/// The models on the seafront for the model sheet: hero front and back, two people, three cars.
StreetCounts BuildModelLineUp(engine::World& world);

}  // namespace gallery
