#pragma once
// Views of the city for the picture sheets and the benchmark: for each district a view from the
// street (eye 1.8 m up, looking along a street at its landmark) and one from 80 m up; Old Town's
// shop lettering close by and the harbour's ship from its pier.

#include <string>
#include <vector>

#include "engine/math/types.h"

namespace engine {
class World;
}

namespace gallery {

struct CityView {
    std::string Name;  ///< "oldtown-street", "oldtown-air", ...
    engine::Vec3 Eye{0};
    engine::Vec3 Target{0};
};

const std::vector<CityView>& CityViews();

/// Puts the world's main camera (made on first call, tagged "MainCamera") at the view.
void LookAt(engine::World& world, engine::Vec3 eye, engine::Vec3 target);

}  // namespace gallery
