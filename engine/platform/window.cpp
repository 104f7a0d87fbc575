/*
 * Creates an SDL window with an OpenGL ES 3.0 context and ties both to the life of one object.
 * Creation takes a video reference, sets the context attributes, then makes the window and the
 * context; a failure on the way undoes the earlier steps and throws. Once the object exists, its
 * destructor does that cleanup instead. Size queries, swapping and full screen then go straight to
 * SDL through the stored handles.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/platform/platform_info.h"
#include "engine/platform/sdl_video.h"

namespace engine {

// Plain handles without a destructor: until a Window owns this, whoever created them must free
// them by hand.
struct Window::State {
    SDL_Window* Window = nullptr;
    SDL_GLContext Context = nullptr;
    bool Fullscreen = false;
};

namespace {
// The window built last. Destroying an older one leaves this alone; destroying the newest sets it
// to null and does not fall back to an older one.
Window* mainWindow = nullptr;

constexpr unsigned GlVersionName = 0x1F02;  // GL_VERSION; the GL headers belong to the renderer
using GetStringFn = const unsigned char* (*)(unsigned);

// Must run before SDL_CreateWindow, because SDL uses these attributes to choose the window's pixel
// format. The reset drops whatever an earlier caller had set.
void RequestContext() {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // The near plane goes down to 0.01, which needs 24 depth bits.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}
}  // namespace

Window::Window(std::unique_ptr<State> s) : state(std::move(s)) { mainWindow = this; }

// The context goes before the window it was made for, and the video reference last, as both
// deletions still need SDL video.
Window::~Window() {
    if (mainWindow == this) mainWindow = nullptr;
    if (state->Context) SDL_GL_DeleteContext(state->Context);
    if (state->Window) SDL_DestroyWindow(state->Window);
    detail::ReleaseVideo();
}

Window* Window::Main() { return mainWindow; }

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    if (!detail::AcquireVideo()) throw Error(fmt::format("no window system: {}", SDL_GetError()));
    auto s = std::make_unique<State>();
    RequestContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
    if (options.Resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.HighDensity) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    s->Fullscreen = options.Fullscreen;
    s->Window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 std::max(1, options.Width), std::max(1, options.Height), flags);
    if (!s->Window) {
        // Copied before the cleanup, whose own SDL calls could replace the error text.
        std::string why = SDL_GetError();
        detail::ReleaseVideo();
        throw Error(fmt::format("no window: {}", why));
    }
    s->Context = SDL_GL_CreateContext(s->Window);
    if (!s->Context) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(s->Window);
        detail::ReleaseVideo();
        throw Error(fmt::format("no OpenGL ES 3.0 context: {}", why));
    }
    SDL_GL_MakeCurrent(s->Window, s->Context);
    // Only a refused request for vsync is logged; failing to turn it off passes silently.
    if (SDL_GL_SetSwapInterval(options.VSync ? 1 : 0) != 0 && options.VSync) log::Info("no vsync: {}", SDL_GetError());
    // Looks redundant but is not: a wish made before video ran was only stored, and this hands it
    // to SDL.
    Platform::SetKeepAwake(Platform::KeepAwake());
    std::unique_ptr<Window> window(new Window(std::move(s)));
    log::Info("window {}x{} ({}), {}", static_cast<int>(window->DrawableSize().x),
              static_cast<int>(window->DrawableSize().y), SDL_GetCurrentVideoDriver(), window->GlVersion());
    return window;
}

void Window::Swap() { SDL_GL_SwapWindow(state->Window); }

void Window::MakeCurrent() { SDL_GL_MakeCurrent(state->Window, state->Context); }

Vec2 Window::Size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(state->Window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(state->Window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

float Window::PixelRatio() const {
    Vec2 points = Size();
    // A drawable 2560 wide in a window 1280 wide gives 2; a width of zero gives 1 instead of
    // dividing by it.
    return points.x > 0 ? DrawableSize().x / points.x : 1.0f;
}

void Window::SetFullscreen(bool on) {
    // The stored flag changes only after SDL accepts, so a refused switch leaves Fullscreen() at
    // its former answer.
    if (SDL_SetWindowFullscreen(state->Window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::Warn("full screen {}: {}", on ? "refused" : "stuck", SDL_GetError());
        return;
    }
    state->Fullscreen = on;
}

bool Window::Fullscreen() const { return state->Fullscreen; }

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(state->Window, title.c_str()); }

std::string Window::GlVersion() const {
    // Looked up at run time, which spares a link to GL. The lookup and the query both need a
    // current context; a null from either gives an empty string.
    auto getString = reinterpret_cast<GetStringFn>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(GlVersionName) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

void* Window::NativeWindow() const { return state->Window; }
void* Window::NativeContext() const { return state->Context; }

}  // namespace engine
