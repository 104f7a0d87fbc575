#pragma once
// The kestrel program's command line.

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    std::string DataDir;  ///< Empty: $XDG_DATA_HOME/kestrel.
    int Width = 1280;
    int Height = 720;
    bool Fullscreen = false;
    std::string Scene;                ///< Empty: the start scene.
    std::string Publisher = "quiet";  ///< quiet, full or absent.
    std::uint64_t Seed = 1;
    bool Development = false;
};

/// Parses the arguments. On --help or --version it prints and returns an exit code of 0; on a bad
/// option it prints one plain line on standard error and returns a non-zero code. Otherwise the
/// options and no code.
struct ParseResult {
    Options Values;
    std::optional<int> ExitCode;
};
ParseResult ParseOptions(int argc, char** argv);

}  // namespace app
