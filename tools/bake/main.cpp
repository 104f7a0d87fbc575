// kestrel-bake: the build's own steps of turning sources into resources. The bake script calls it
// for what no installed program does: scores to MIDI, effect recipes to WAV, icon lists to an SVG
// sheet. Errors name file and line and end with a non-zero exit, which fails the build.

#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "tools/bake/atlas.h"
#include "tools/bake/fail.h"
#include "tools/bake/score.h"
#include "tools/bake/synth.h"
#include "tools/bake/wav_file.h"

namespace {

constexpr int sampleRate = 44100;

int Usage() {
    std::fputs(
        "usage: kestrel-bake score IN.score OUT.mid\n"
        "       kestrel-bake synth IN.synth OUT.wav VARIANT\n"
        "       kestrel-bake atlas IN.atlas OUT.svg OUT.json ICON_FOLDER\n",
        stderr);
    return 2;
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) bake::Fail(path, ": cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string command = argv[1];
    try {
        if (command == "score" && argc == 4) {
            auto midi = bake::ToMidi(bake::ReadScore(argv[2]));
            WriteText(argv[3], std::string(midi.begin(), midi.end()));
        } else if (command == "synth" && argc == 5) {
            auto samples = bake::Render(bake::ReadRecipe(argv[2]), std::stoi(argv[4]), sampleRate);
            if (!bake::WriteWav(argv[3], samples, 1, sampleRate))
                bake::Fail(std::string(argv[3]), ": cannot be written");
        } else if (command == "atlas" && argc == 6) {
            auto atlas = bake::BuildAtlas(argv[2], argv[5]);
            WriteText(argv[3], atlas.Svg);
            WriteText(argv[4], atlas.Index);
        } else {
            return Usage();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrel-bake: %s\n", error.what());
        return 1;
    }
    return 0;
}
