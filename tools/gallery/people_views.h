#pragma once
// Sheets of the people: "people-figures" (the hero from the front, the back and the side, the
// shop's dummy and passers-by), "people-hero" (the hero close up, as the look sheet shows him),
// "people-faces" (heads of passers-by),
// and "people-strips-N", eight
// frames of each clip from the side, a clip a row, to judge weight, sliding feet, limbs through
// the body and the rest pose.

#include <functional>
#include <string>
#include <vector>

#include "street_scene.h"

namespace engine {
class World;
}

namespace gallery {

struct PeopleSheet {
    std::string Name;
    std::function<StreetCounts(engine::World&)> Build;
};

std::vector<PeopleSheet> PeopleSheets();

}  // namespace gallery
