// kestrel-bake-quests SOURCE.quests PLAN.txt OUT.json [CATALOGUE.json...]: reads the story's quest
// tree, checks it against the city's named places and the item catalogue, and writes the quest
// list the game reads. A duplicate quest name, a link to a missing task, an unknown item, mark or
// vehicle, or a point that cannot be reached fails the build, naming the quest.
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "game/missions/authoring/quest_source.h"

namespace {
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: kestrel-bake-quests SOURCE.quests PLAN.txt OUT.json [CATALOGUE.json...]\n", stderr);
        return 2;
    }
    const std::string source = argv[1], plan = argv[2], out = argv[3];
    try {
        using namespace game::missions::authoring;
        AuthoringWorld world = ReadPlanPlaces(ReadFile(plan));
        for (int i = 4; i < argc; ++i) AddCatalogueIds(ReadFile(argv[i]), argv[i], world);
        const std::string list = BakeQuestList(ReadFile(source), source, world);
        std::ofstream json(out, std::ios::binary);
        json << list;
        if (!json) throw std::runtime_error(out + ": cannot be written");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrel-bake-quests: %s\n", error.what());
        return 1;
    }
    return 0;
}
