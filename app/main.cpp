// kestrel: the game's entry point.

#include <cstdio>

#include "app/options.h"
#include "content/session/game_session.h"
#include "engine/base/error.h"

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::ParseOptions(argc, argv);
    // The optional is tested for presence, not value, so the 0 of --help or --version also ends
    // the program here, before a session exists.
    if (parsed.ExitCode) return *parsed.ExitCode;
    const app::Options& o = parsed.Values;
    content::SessionOptions session;
    session.DataDir = o.DataDir;
    session.Width = o.Width;
    session.Height = o.Height;
    session.Fullscreen = o.Fullscreen;
    session.Scene = o.Scene;
    session.Publisher = o.Publisher;
    session.Seed = o.Seed;
    session.Development = o.Development;
    try {
        // Built inside the try, so a failure while the game is being constructed is reported and
        // turned into exit code 1 just like one thrown by Run.
        content::GameSession game(session);
        return game.Run();
    } catch (const engine::Error& error) {
        std::fprintf(stderr, "kestrel: %s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrel: unexpected failure: %s\n", error.what());
        return 1;
    }
}
