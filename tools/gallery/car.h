#pragma once
// A saloon built from one loft of 18 sections (body, cabin and glass share it), wheels, lights and
// plates, for picture sheets and the drawing benchmark.

#include <cstdint>
#include <vector>

#include "engine/math/mesh_data.h"

namespace gallery {

enum class CarLivery { Plain, Taxi, Police };

struct CarLook {
    std::uint32_t Paint = 0xB8403A;
    std::uint32_t Lower = 0;  ///< Second colour below the belt (taxi green, police blue); 0 for none.
    CarLivery Livery = CarLivery::Plain;
};

/// Three parts: painted body and glass (glossy), wheels and trim (matte), lights (glowing).
/// The car stands on y = 0, nose towards +z, 4.4 m long and 1.8 m wide.
std::vector<engine::MeshData> CarParts(const CarLook& look);

}  // namespace gallery
