/*
 * Answers questions about the device from sysconf and SDL, and holds one process-wide keep-awake
 * wish. The display queries first check that SDL video runs and give zeros if it does not or if
 * SDL fails. The wish is stored even without video, so that window creation can apply it later.
 */
#include "engine/platform/platform_info.h"

#include <SDL.h>
#include <unistd.h>

#include "engine/base/process_state.h"

namespace engine {
namespace {
bool keepAwake = false;
bool VideoRuns() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

int Platform::MemoryMb() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying, since the byte count can exceed a 32-bit long: 1048576 pages of
    // 4096 bytes give 4096.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

Vec2 Platform::ScreenSize() {
    SDL_DisplayMode mode;
    if (!VideoRuns() || SDL_GetDesktopDisplayMode(0, &mode) != 0) return {0, 0};
    return {static_cast<float>(mode.w), static_cast<float>(mode.h)};
}

float Platform::Density() {
    float diagonal = 0;
    if (!VideoRuns() || SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) != 0) return 0;
    return diagonal;
}

void Platform::SetKeepAwake(bool on) {
    // A fresh game in the same process starts with the screen saver allowed again.
    static const bool registered = [] {
        RegisterProcessState([] { SetKeepAwake(false); });
        return true;
    }();
    (void)registered;
    keepAwake = on;
    if (!VideoRuns()) return;
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool Platform::KeepAwake() { return keepAwake; }

}  // namespace engine
