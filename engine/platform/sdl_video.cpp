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
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace engine::detail
