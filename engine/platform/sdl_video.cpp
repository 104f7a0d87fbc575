#include "engine/platform/sdl_video.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace engine::detail {
namespace {
int videoUsers = 0;
}  // namespace

bool AcquireVideo() {
    if (videoUsers == 0) {
        // Touches and the mouse stay apart: the input layer makes the mouse a finger itself.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            log::Warn("no video: {}", SDL_GetError());
            return false;
        }
        // One reference to the GL library that is never given back: destroying the last window
        // would otherwise unload the driver (see ReleaseVideo).
        static bool glLoaded = false;
        if (!glLoaded && SDL_GL_LoadLibrary(nullptr) == 0) glLoaded = true;
        // A missing controller subsystem (no udev in a container) costs only the controller.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) log::Info("no game controllers: {}", SDL_GetError());
    }
    ++videoUsers;
    return true;
}

void ReleaseVideo() {
    if (videoUsers == 0) return;
    --videoUsers;
    if (videoUsers > 0) return;
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    // Video stays up until the process ends: quitting it unloads the GL driver, whose caches the
    // leak checker then reports as lost, and a later window (a second game in the same process,
    // a test) would pay for loading the driver again.
}

}  // namespace engine::detail
