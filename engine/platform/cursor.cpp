/*
 * Applies a wanted pointer state to the main window through SDL, or does nothing without a window
 * or video.
 */
#include "engine/platform/cursor.h"

#include <SDL.h>

#include "engine/platform/window.h"

namespace engine {

void ApplyCursor(const CursorState& state) {
    Window* window = Window::Main();
    if (!window || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    auto* native = static_cast<SDL_Window*>(window->NativeWindow());
    SDL_SetRelativeMouseMode(state.Locked ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowGrab(native, state.Confined || state.Locked ? SDL_TRUE : SDL_FALSE);
    // Locked wins over Visible: with both set the pointer stays hidden.
    SDL_ShowCursor(state.Visible && !state.Locked ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace engine
