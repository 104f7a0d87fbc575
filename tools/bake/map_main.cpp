// kestrel-bake-map PLAN OUT.png: builds the city from its plan as the game does, draws the map
// picture from above and writes it with its frame (OUT.json beside it: how world x/z land on the
// picture's pixels). A plan the city cannot be built from fails the build, naming the place.
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "content/city/build_city.h"
#include "content/city/map/city_map.h"
#include "engine/base/clock.h"
#include "engine/scene/world.h"
#include "tools/bake/png_file.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: kestrel-bake-map PLAN.txt OUT.png\n", stderr);
        return 2;
    }
    const std::string planPath = argv[1], out = argv[2];
    try {
        std::ifstream in(planPath, std::ios::binary);
        if (!in) throw std::runtime_error(planPath + ": cannot be read");
        std::stringstream text;
        text << in.rdbuf();
        const content::city::CityPlan plan = content::city::ParseCityPlan(text.str(), planPath);
        engine::SimulatedClock clock;
        engine::World world(clock);
        content::city::BuildCity(world, plan);
        const content::city::MapFrame frame = content::city::CityMapFrame(plan);
        const content::city::MapPicture picture = content::city::DrawCityMap(*world.Find("City"), plan, frame);
        if (!bake::WritePng(out, picture.Width, picture.Height, picture.Rgba))
            throw std::runtime_error(out + ": cannot be written");
        const std::string header = out.substr(0, out.size() - 4) + ".json";
        const std::string pictureName = out.substr(out.find_last_of('/') + 1);
        std::ofstream json(header, std::ios::binary);
        json << content::city::MapHeaderText(frame, pictureName);
        if (!json) throw std::runtime_error(header + ": cannot be written");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrel-bake-map: %s\n", error.what());
        return 1;
    }
    return 0;
}
