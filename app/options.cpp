/*
 * Turns the command line into an Options value or an exit code. CLI11 writes straight into the
 * result's fields, so an option that is not given keeps its default from the header; only the
 * window size goes through a local string and is taken apart after the parse. Help, version and
 * bad input all leave the parse as exceptions, which the handlers here turn into printed text and
 * a code.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace app {

ParseResult ParseOptions(int argc, char** argv) {
    ParseResult result;
    Options& o = result.Values;
    CLI::App cli{"Kestrel Bay (红隼湾): a third-person open-world action game.", "kestrel"};
    std::string size;
    cli.add_option("--data-dir", o.DataDir, "Folder for the save, the log and screenshots");
    cli.add_option("--size", size, "Window size as WIDTHxHEIGHT (default 1280x720)");
    cli.add_flag("--fullscreen", o.Fullscreen, "Start in full screen");
    cli.add_option("--scene", o.Scene, "Start in this scene instead of the start scene");
    cli.add_option("--publisher", o.Publisher, "Publisher stand-in: quiet, full or absent")
        ->check(CLI::IsMember({"quiet", "full", "absent"}));
    cli.add_option("--seed", o.Seed, "Seed of the random source");
    cli.add_flag("--development", o.Development, "Developer overlays and tools");
    cli.set_version_flag("--version", std::string("kestrel ") + KESTREL_VERSION);
    try {
        cli.parse(argc, argv);
        if (!size.empty()) {
            int w = 0, h = 0;
            char x = 0, extra = 0;
            // The trailing %c detects leftovers: "1280x720" converts three items and passes,
            // "1280x720p" converts four and "1280" only one, so both are refused. The count is
            // tested first, so the range checks see only numbers that were really read.
            if (std::sscanf(size.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 320 ||
                h < 240 || w > 16384 || h > 16384)
                throw CLI::ValidationError("--size", "must be WIDTHxHEIGHT, at least 320x240, for example 1280x720");
            o.Width = w;
            o.Height = h;
        }
    } catch (const CLI::CallForHelp&) {
        std::fputs(cli.help().c_str(), stdout);
        result.ExitCode = 0;
    } catch (const CLI::CallForVersion&) {
        std::printf("%s\n", cli.version().c_str());
        result.ExitCode = 0;
    } catch (const CLI::ParseError& error) {
        // The help and version exceptions derive from ParseError too, so this handler must stay
        // last. It also receives the size error thrown above.
        std::fprintf(stderr, "kestrel: %s (see --help)\n", error.what());
        result.ExitCode = 2;
    }
    return result;
}

}  // namespace app
